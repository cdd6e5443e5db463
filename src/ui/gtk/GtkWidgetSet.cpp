#include "GtkWidgetSet.h"

#include "GtkButtonPeers.h"
#include "GtkFieldPeers.h"
#include "GtkFormPeer.h"
#include "GtkGroupPeer.h"
#include "GtkLook.h"
#include "GtkMemoPeer.h"
#include "GtkPaintedPeers.h"
#include "GtkText.h"
#include "SurfacePointer.h"
#include "ui/Dispatch.h"
#include "ui/GroupBox.h"
#include "ui/RadioGroup.h"
#include "ui/Timer.h"

namespace ui::gtk {
namespace {

class GtkTimerPeer : public TimerPeer {
 public:
  explicit GtkTimerPeer(TTimer& timer) : timer_(timer) { Changed(); }
  ~GtkTimerPeer() override { Stop(); }

  void Changed() override {
    Stop();
    if (timer_.Enabled() && timer_.Interval() > 0) {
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

template <class Peer, class Control>
std::unique_ptr<ControlPeer> Make(TControl& control) {
  auto* typed = dynamic_cast<Control*>(&control);
  if (typed == nullptr) return nullptr;
  return std::make_unique<Peer>(*typed);
}

}  // namespace

GtkWidgetSet::GtkWidgetSet() {
  InstallStyleSheet();
  SurfacePointer::Install();
}

GtkWidgetSet::~GtkWidgetSet() {
  if (errorBox_ != nullptr) gtk_widget_destroy(errorBox_);
}

std::unique_ptr<ControlPeer> GtkWidgetSet::CreatePeer(TControl& control) {
  using Factory = std::unique_ptr<ControlPeer> (*)(TControl&);
  // The most derived kinds come first.
  static const Factory factories[] = {
      Make<GtkFormPeer, TForm>,         Make<GtkSpinEditPeer, TSpinEdit>, Make<GtkEditPeer, TEdit>,
      Make<GtkMemoPeer, TMemo>,         Make<GtkCheckBoxPeer, TCheckBox>, Make<GtkRadioButtonPeer, TRadioButton>,
      Make<GtkButtonPeer, TButton>,     Make<GtkLabelPeer, TLabel>,       Make<GtkBevelPeer, TBevel>,
      Make<GtkGroupPeer, TGroupBox>,    Make<GtkGroupPeer, TRadioGroup>,
  };
  for (Factory factory : factories) {
    if (auto peer = factory(control)) return peer;
  }
  return nullptr;
}

std::unique_ptr<TimerPeer> GtkWidgetSet::CreateTimerPeer(TTimer& timer) { return std::make_unique<GtkTimerPeer>(timer); }

void GtkWidgetSet::RunLoop() {
  if (!quit_) gtk_main();
}

// GTK leaves its loop once control returns to it, after the running handler.
void GtkWidgetSet::Quit() {
  quit_ = true;
  if (gtk_main_level() > 0) gtk_main_quit();
}

void GtkWidgetSet::ShowErrorBox(const std::string& text, const std::string& caption, std::function<void()> onClosed) {
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                          Utf8FromLatin1(text).c_str());
  gtk_window_set_title(GTK_WINDOW(box), Utf8FromLatin1(caption).c_str());
  gtk_window_set_keep_above(GTK_WINDOW(box), TRUE);
  auto* closed = new std::function<void()>(std::move(onClosed));
  g_signal_connect_data(box, "response", G_CALLBACK(+[](GtkDialog* dialog, gint, gpointer data) {
                          gtk_widget_destroy(GTK_WIDGET(dialog));
                          (*static_cast<std::function<void()>*>(data))();
                        }),
                        closed, [](gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); },
                        GConnectFlags(0));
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
  PangoContext* context = gdk_pango_context_get();
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* description = ToPangoFont(font);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, Utf8FromLatin1(text).c_str(), -1);
  int width = 0;
  pango_layout_get_pixel_size(layout, &width, nullptr);
  g_object_unref(layout);
  g_object_unref(context);
  return width;
}

}  // namespace ui::gtk
