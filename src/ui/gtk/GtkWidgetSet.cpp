/*
 * Connects the program's controls, timers and error report to GTK's main loop. CreatePeer sends a
 * factory through the control's Accept, and the Visit overload chosen there builds the matching
 * peer; timers become GLib sources that deliver their ticks from within the loop. RunLoop and Quit
 * share quit_, so a Quit that comes first still counts. ShowErrorBox returns at once and reports
 * the closing later through its callback.
 */
#include "GtkWidgetSet.h"

#include "GtkButtonPeers.h"
#include "GtkFieldPeers.h"
#include "GtkFormPeer.h"
#include "GtkGroupPeer.h"
#include "GtkLook.h"
#include "GtkMemoPeer.h"
#include "GtkPaintedPeers.h"
#include "GtkText.h"
#include "GtkSurfacePointer.h"
#include "ui/ControlVisitor.h"
#include "ui/Dispatch.h"
#include "ui/GroupBox.h"
#include "ui/RadioGroup.h"
#include "ui/Timer.h"

namespace marqel::ui::gtk {
namespace {

// Holds at most one GLib source, whose callback carries a bare pointer to this peer; the
// destructor must remove it, or a later tick would reach a dead object.
class GtkTimerPeer : public TimerPeer {
 public:
  explicit GtkTimerPeer(TTimer& timer) : timer_(timer) { Changed(); }
  ~GtkTimerPeer() override { Stop(); }

  void Changed() override {
    // Stopping first keeps a second source from running beside the old one. It also restarts the
    // wait: a change 400 ms into a 1000 ms interval puts the next tick 1000 ms from the change.
    Stop();
    if (timer_.Running()) {
      source_ = g_timeout_add(timer_.Interval(), OnTick, this);
    }
  }

 private:
  static gboolean OnTick(gpointer self) {
    Deliver(static_cast<GtkTimerPeer*>(self)->timer_, TimerEvent{});
    return G_SOURCE_CONTINUE;
  }
  void Stop() {
    if (source_ != 0) g_source_remove(source_);
    source_ = 0;
  }

  TTimer& timer_;
  guint source_ = 0;
};

// The peer of each kind of control: leaving a kind out makes this class abstract, and the
// build fails below.
class GtkPeerFactory final : public ControlVisitor {
 public:
  std::unique_ptr<ControlPeer> peer;

  void Visit(TForm& form) override { peer = std::make_unique<GtkFormPeer>(form); }
  void Visit(TLabel& label) override { peer = std::make_unique<GtkLabelPeer>(label); }
  void Visit(TBevel& bevel) override { peer = std::make_unique<GtkBevelPeer>(bevel); }
  void Visit(TButton& button) override { peer = std::make_unique<GtkButtonPeer>(button); }
  void Visit(TCheckBox& box) override { peer = std::make_unique<GtkCheckBoxPeer>(box); }
  void Visit(TRadioButton& radio) override { peer = std::make_unique<GtkRadioButtonPeer>(radio); }
  void Visit(TEdit& edit) override { peer = std::make_unique<GtkEditPeer>(edit); }
  void Visit(TMemo& memo) override { peer = std::make_unique<GtkMemoPeer>(memo); }
  void Visit(TSpinEdit& spin) override { peer = std::make_unique<GtkSpinEditPeer>(spin); }
  void Visit(TGroupBox& group) override { peer = std::make_unique<GtkGroupPeer>(group); }
  void Visit(TRadioGroup& group) override { peer = std::make_unique<GtkGroupPeer>(group); }
};

}  // namespace

GtkWidgetSet::GtkWidgetSet() {
  InstallStyleSheet();
  GtkSurfacePointer::Install();
}

GtkWidgetSet::~GtkWidgetSet() {
  // Destroying the box emits no response, so onClosed is not called here.
  if (errorBox_ != nullptr) gtk_widget_destroy(errorBox_);
}

std::unique_ptr<ControlPeer> GtkWidgetSet::CreatePeer(TControl& control) {
  GtkPeerFactory factory;
  control.Accept(factory);
  return std::move(factory.peer);
}

std::unique_ptr<TimerPeer> GtkWidgetSet::CreateTimerPeer(TTimer& timer) { return std::make_unique<GtkTimerPeer>(timer); }

void GtkWidgetSet::RunLoop() {
  if (!quit_) gtk_main();
}

// GTK leaves its loop once control returns to it, after the running handler.
void GtkWidgetSet::Quit() {
  quit_ = true;
  // gtk_main_quit may be called only while a loop runs; before that, quit_ alone makes RunLoop
  // return without entering one.
  if (gtk_main_level() > 0) gtk_main_quit();
}

void GtkWidgetSet::ShowErrorBox(const std::string& text, const std::string& caption, std::function<void()> onClosed) {
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                          ToGtkText(text).c_str());
  gtk_window_set_title(GTK_WINDOW(box), ToGtkText(caption).c_str());
  gtk_window_set_keep_above(GTK_WINDOW(box), TRUE);
  // The callback lives on the heap because this method returns before the box closes. GLib holds
  // the closure while its handler runs, so destroying the dialog first does not free the function
  // before it is called; the notifier deletes it afterwards.
  auto* closed = new std::function<void()>(std::move(onClosed));
  g_signal_connect_data(box, "response", G_CALLBACK(+[](GtkDialog* dialog, gint, gpointer data) {
                          gtk_widget_destroy(GTK_WIDGET(dialog));
                          (*static_cast<std::function<void()>*>(data))();
                        }),
                        closed, [](gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); },
                        GConnectFlags(0));
  // The comparison leaves errorBox_ alone when an older box closes after a newer one has taken its
  // place.
  g_signal_connect(box, "destroy", G_CALLBACK(+[](GtkWidget* widget, gpointer self) {
                     auto* set = static_cast<GtkWidgetSet*>(self);
                     if (set->errorBox_ == widget) set->errorBox_ = nullptr;
                   }),
                   this);
  errorBox_ = box;
  gtk_widget_show(box);
}

void GtkWidgetSet::Beep() {
  if (GdkDisplay* display = gdk_display_get_default()) gdk_display_beep(display);
}

int GtkWidgetSet::TextWidth(const TFont& font, const std::string& text) {
  // GDK's default context needs no cairo_t, so a text can be measured outside any drawing.
  PangoContext* context = gdk_pango_context_get();
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* description = ToPangoFont(font);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, ToGtkText(text).c_str(), -1);
  int width = 0;
  pango_layout_get_pixel_size(layout, &width, nullptr);
  g_object_unref(layout);
  g_object_unref(context);
  return width;
}

}  // namespace marqel::ui::gtk
