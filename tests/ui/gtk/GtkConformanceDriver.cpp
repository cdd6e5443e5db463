// The conformance cases' driver for the GTK peers, on a headless Wayland compositor with
// layer-shell (tests/ui/gtk/conformance.sh starts one): real layer surfaces and widgets, user
// actions as the events GTK would get from the compositor, handed to the windows they are for.
#include <gtk-layer-shell.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "ui/conformance/PeerDriver.h"
#include "ui/gtk/GtkControlPeer.h"
#include "ui/gtk/GtkFormPeer.h"
#include "ui/gtk/GtkText.h"
#include "ui/gtk/GtkWidgetSet.h"

#include <gdk/gdkkeysyms.h>

namespace marqel::test {
namespace {

using ui::gtk::GtkControlPeer;

void StartGtk() {
  static const bool started = gtk_init_check(nullptr, nullptr);
  if (!started) {
    std::fprintf(stderr, "GTK could not open the Wayland display (WAYLAND_DISPLAY unset?)\n");
    std::exit(1);
  }
}

GtkControlPeer& PeerOf(const ui::TControl& control) { return *dynamic_cast<GtkControlPeer*>(control.Peer()); }
GtkWidget* Native(const ui::TControl& control) { return PeerOf(control).Widget(); }

// Runs what is waiting in GTK's main loop, as the loop would, without blocking.
void Pump() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

// A key pressed and released on a window, as the compositor would send it to the window that has
// the keyboard.
void SendKey(GtkWidget* window, guint keyval, guint state = 0) {
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    event->key.state = state;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval, &keys,
                                          &count)) {
      event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
      g_free(keys);
    }
    const gunichar character = gdk_keyval_to_unicode(keyval);
    char text[8] = {};
    if (character != 0 && !g_unichar_iscntrl(character)) g_unichar_to_utf8(character, text);
    if (GdkDevice* keyboard = gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default()))) {
      gdk_event_set_device(event, keyboard);
    }
    event->key.string = g_strdup(text);
    event->key.length = static_cast<gint>(std::char_traits<char>::length(text));
    gtk_widget_event(window, event);
    gdk_event_free(event);
  }
  Pump();
}

// A press and release of the first button at a point of a widget with a window of its own.
void SendClick(GtkWidget* widget, double x, double y) {
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.button = 1;
    event->button.x = x;
    event->button.y = y;
    gtk_widget_event(widget, event);
    gdk_event_free(event);
  }
  Pump();
}

GtkWidget* ErrorBoxOnScreen() {
  GtkWidget* found = nullptr;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item != nullptr; item = item->next) {
    auto* window = static_cast<GtkWidget*>(item->data);
    if (GTK_IS_MESSAGE_DIALOG(window) && gtk_widget_get_visible(window)) found = window;
  }
  g_list_free(toplevels);
  return found;
}

class GtkDriver : public PeerDriver {
 public:
  ui::TApplication& Application() override { return application_; }

  // A form's outer bounds are its surface's margins from the output's corner and its size; a
  // control's are where it lies on its parent's client area, at the size GTK gave it.
  ui::TRect NativeBounds(const ui::TControl& control) override {
    Settle();
    GtkWidget* widget = Native(control);
    if (control.Parent() == nullptr) {
      GtkWindow* window = GTK_WINDOW(widget);
      int width = 0, height = 0;
      gtk_window_get_size(window, &width, &height);
      return {gtk_layer_get_margin(window, GTK_LAYER_SHELL_EDGE_LEFT),
              gtk_layer_get_margin(window, GTK_LAYER_SHELL_EDGE_TOP), width, height};
    }
    GtkWidget* client = dynamic_cast<ui::gtk::PeerContainer*>(control.Parent()->Peer())->Fixed();
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(widget, client, 0, 0, &x, &y);
    GtkAllocation allocation{};
    gtk_widget_get_allocation(widget, &allocation);
    return {x, y, allocation.width, allocation.height};
  }

  bool NativeShown(const ui::TControl& control) override {
    GtkWidget* widget = Native(control);
    return control.Parent() == nullptr ? gtk_widget_get_visible(widget) != FALSE : gtk_widget_is_visible(widget) != FALSE;
  }

  bool NativeChecked(const ui::TControl& control) override {
    GtkWidget* widget = Native(control);
    return GTK_IS_TOGGLE_BUTTON(widget) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget));
  }

  bool NativeEnabled(const ui::TControl& control) override {
    return gtk_widget_is_sensitive(PeerOf(control).FocusWidget()) != FALSE;
  }

  std::string NativeText(const ui::TControl& control) override {
    GtkWidget* widget = PeerOf(control).FocusWidget();
    const char* text = nullptr;
    if (GTK_IS_WINDOW(widget)) {
      text = gtk_window_get_title(GTK_WINDOW(widget));
    } else if (GTK_IS_ENTRY(widget)) {
      text = gtk_entry_get_text(GTK_ENTRY(widget));
    } else if (GTK_IS_BUTTON(widget)) {
      text = gtk_button_get_label(GTK_BUTTON(widget));
    }
    return text == nullptr ? std::string() : ui::gtk::Latin1FromUtf8(text);
  }

  const ui::TControl* Focused(ui::TForm& form) override {
    GtkControlPeer* focused = GtkControlPeer::Holding(gtk_window_get_focus(GTK_WINDOW(Native(form))));
    return focused == nullptr || &focused->Control() == &form ? nullptr : &focused->Control();
  }

  void Click(ui::TControl& control) override {
    gtk_button_clicked(GTK_BUTTON(Native(control)));
    Pump();
  }

  void TypeAtEnd(ui::TControl& control, const std::string& keys) override {
    Focus(control);
    gtk_editable_set_position(GTK_EDITABLE(PeerOf(control).FocusWidget()), -1);
    for (char key : keys) SendKey(Toplevel(control), gdk_unicode_to_keyval(static_cast<unsigned char>(key)));
  }

  // A surface of the GTK set has no title bar of the compositor's: a tool window's close box is
  // drawn and clicked on the surface itself.
  void RequestClose(ui::TForm& form) override {
    GtkWidget* frame = gtk_bin_get_child(GTK_BIN(Native(form)));
    const int right = form.Width() - ui::gtk::GtkFormPeer::kFrameSide - 2;
    SendClick(frame, right - ui::gtk::GtkFormPeer::kCaptionButtonHeight / 2.0, 6);
  }

  void Focus(ui::TControl& control) override {
    gtk_widget_grab_focus(PeerOf(control).FocusWidget());
    Pump();
  }

  void PressKey(ui::TForm& form, Key key) override {
    switch (key) {
      case Key::Tab: SendKey(Native(form), GDK_KEY_Tab); break;
      case Key::BackTab: SendKey(Native(form), GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK); break;
      case Key::Up: SendKey(Native(form), GDK_KEY_Up); break;
      case Key::Down: SendKey(Native(form), GDK_KEY_Down); break;
    }
  }

  bool TakesInput(ui::TForm& form) override {
    GtkWidget* grab = gtk_grab_get_current();
    return grab == nullptr || gtk_widget_get_toplevel(grab) == Native(form);
  }

  bool ErrorBoxShown() override { return ErrorBoxOnScreen() != nullptr; }

  void DismissErrorBox() override {
    if (GtkWidget* box = ErrorBoxOnScreen()) gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
  }

  bool RunUntil(const std::function<bool()>& done, int milliseconds) override {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

 private:
  static GtkWidget* Toplevel(const ui::TControl& control) { return gtk_widget_get_toplevel(Native(control)); }

  // GTK lays its widgets out at the frame clock's next tick, which the compositor paces.
  void Settle() { RunUntil([] { return false; }, 60); }

  struct Gtk {
    Gtk() { StartGtk(); }
  } gtk_;
  ui::gtk::GtkWidgetSet widgets_;
  ui::TApplication application_{widgets_};
};

}  // namespace

std::unique_ptr<PeerDriver> MakePeerDriver() { return std::make_unique<GtkDriver>(); }

}  // namespace marqel::test
