#include "GtkButtonPeers.h"

#include "GtkText.h"
#include "ui/Dispatch.h"
#include "ui/KeyNavigation.h"

#include <gdk/gdkkeysyms.h>

namespace marqel::ui::gtk {
namespace {

void SetFocusable(GtkWidget* widget, const TControl& control) {
  gtk_widget_set_can_focus(widget, control.TabStop());
  gtk_widget_set_focus_on_click(widget, control.TabStop());
}

void SetCaption(GtkWidget* button, const std::string& caption) {
  gtk_button_set_label(GTK_BUTTON(button), ToGtkText(caption).c_str());
  // A caption wider than its designed box is cut, not a reason to grow the box.
  if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(button)); label != nullptr && GTK_IS_LABEL(label)) {
    gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
    gtk_label_set_xalign(GTK_LABEL(label), GTK_IS_CHECK_BUTTON(button) ? 0.0f : 0.5f);
  }
}

}  // namespace

GtkButtonPeer::GtkButtonPeer(TButton& button) : GtkControlPeer(button, gtk_button_new()) {
  g_signal_connect(Widget(), "clicked", G_CALLBACK(+[](GtkButton*, gpointer control) {
                     Deliver(*static_cast<TButton*>(control), ClickEvent{});
                   }),
                   &button);
  ApplyAll();
}

void GtkButtonPeer::ApplyText() { SetCaption(Widget(), control_.Caption()); }

void GtkButtonPeer::ApplyStyle() {
  GtkControlPeer::ApplyStyle();
  SetFocusable(Widget(), control_);
}

GtkTogglePeer::GtkTogglePeer(TControl& control, bool round)
    : GtkControlPeer(control, gtk_check_button_new()), round_(round) {
  if (round) {
    gtk_style_context_add_class(gtk_widget_get_style_context(Widget()), "marqel-round");
    // The arrow keys move to the next radio button of the group and check it.
    g_signal_connect(Widget(), "key-press-event", G_CALLBACK(+[](GtkWidget*, GdkEventKey* event, gpointer data) -> gboolean {
                       const guint key = event->keyval;
                       const bool forward = key == GDK_KEY_Down || key == GDK_KEY_Right;
                       if (!forward && key != GDK_KEY_Up && key != GDK_KEY_Left) return FALSE;
                       ArrowFrom(*static_cast<TRadioButton*>(data), forward, [](TControl& next) {
                         if (auto* peer = dynamic_cast<GtkControlPeer*>(next.Peer())) gtk_widget_grab_focus(peer->Widget());
                       });
                       return TRUE;
                     }),
                     &control);
  }
  g_signal_connect(Widget(), "toggled", G_CALLBACK(OnToggled), this);
}

void GtkTogglePeer::OnToggled(GtkToggleButton*, gpointer self) {
  auto* peer = static_cast<GtkTogglePeer*>(self);
  if (peer->applying_) return;
  Deliver(peer->control_, ClickEvent{});
  peer->ApplyChecked();
}

void GtkTogglePeer::ApplyText() { SetCaption(Widget(), control_.Caption()); }

void GtkTogglePeer::ApplyChecked() {
  applying_ = true;
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(Widget()), ModelChecked());
  applying_ = false;
}

void GtkTogglePeer::ApplyStyle() {
  GtkControlPeer::ApplyStyle();
  // Tab enters a group of radio buttons at the chosen one and the arrow keys go on to the next,
  // whatever their own TabStop says (it only keeps them out of Tab's order); GTK refuses the
  // focus to a widget that cannot take it.
  gtk_widget_set_can_focus(Widget(), round_ || control_.TabStop());
  gtk_widget_set_focus_on_click(Widget(), control_.TabStop());
}

}  // namespace marqel::ui::gtk
