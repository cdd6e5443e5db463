/*
 * Carries text, keys and steps from GTK entries to the edit and spin edit models, and text back.
 * An edit makes a round trip: GTK's changed signal delivers the entry's whole text, and whatever
 * text the model then holds is written into the entry, so a refused or corrected edit shows at
 * once. SetTextQuietly flags the entry while it writes, which keeps that write from coming round
 * again as another edit.
 */
#include "GtkFieldPeers.h"

#include <gdk/gdkkeysyms.h>

#include "GtkLook.h"
#include "GtkText.h"
#include "ui/Dispatch.h"

namespace marqel::ui::gtk {
namespace {

// The flag sits on the entry because the handler in ConnectEdits is given the entry and the
// control, but no peer.
constexpr const char* kQuietKey = "marqel-quiet";

bool Quiet(GtkWidget* entry) { return g_object_get_data(G_OBJECT(entry), kQuietKey) != nullptr; }

// Sets the entry's text without reporting it as an edit.
void SetTextQuietly(GtkWidget* entry, const std::string& text) {
  const std::string wanted = ToGtkText(text);
  // Leaving equal text alone spares the cursor and the selection during ordinary typing.
  if (wanted == gtk_entry_get_text(GTK_ENTRY(entry))) return;
  g_object_set_data(G_OBJECT(entry), kQuietKey, GINT_TO_POINTER(1));
  const int position = gtk_editable_get_position(GTK_EDITABLE(entry));
  gtk_entry_set_text(GTK_ENTRY(entry), wanted.c_str());
  // Setting the text moves the cursor to the start, so its earlier position is put back; one past
  // the end of a shorter text lands at the end.
  gtk_editable_set_position(GTK_EDITABLE(entry), position);
  g_object_set_data(G_OBJECT(entry), kQuietKey, nullptr);
}

// The edit reaches the model as the field's whole new text; the model's text is then set back.
void ConnectEdits(GtkWidget* entry, TControl& control) {
  g_signal_connect(entry, "changed", G_CALLBACK(+[](GtkEditable* editable, gpointer data) {
                     auto* entryWidget = GTK_WIDGET(editable);
                     if (Quiet(entryWidget)) return;
                     auto& target = *static_cast<TControl*>(data);
                     Deliver(target, TextEditedEvent{Latin1FromUtf8(gtk_entry_get_text(GTK_ENTRY(entryWidget)))});
                     SetTextQuietly(entryWidget, target.Text());
                   }),
                   &control);
}

}  // namespace

GtkEditPeer::GtkEditPeer(TEdit& edit) : GtkControlPeer(edit, gtk_entry_new()), edit_(edit) {
  // Drops the default minimum width of a GTK entry, which would keep a narrow field wider than its
  // bounds.
  gtk_entry_set_width_chars(GTK_ENTRY(Widget()), 0);
  ConnectEdits(Widget(), edit);
  // Called here and not in the base constructor, from which these overrides could not be reached
  // yet.
  ApplyAll();
}

void GtkEditPeer::ApplyText() { SetTextQuietly(Widget(), edit_.Text()); }

void GtkEditPeer::ApplyStyle() {
  GtkControlPeer::ApplyStyle();
  GtkEntry* entry = GTK_ENTRY(Widget());
  gtk_editable_set_editable(GTK_EDITABLE(entry), !edit_.ReadOnly());
  gtk_entry_set_has_frame(entry, edit_.Border());
  GtkStyleContext* context = gtk_widget_get_style_context(Widget());
  if (edit_.Border()) {
    gtk_style_context_remove_class(context, "flat");
  } else {
    gtk_style_context_add_class(context, "flat");
  }
  // An editable field can be clicked into even with TabStop off; a read-only one then takes no
  // focus at all.
  gtk_widget_set_can_focus(Widget(), edit_.TabStop() || !edit_.ReadOnly());
}

GtkSpinEditPeer::GtkSpinEditPeer(TSpinEdit& spin)
    : GtkControlPeer(spin, gtk_fixed_new()), spin_(spin), entry_(gtk_entry_new()), buttons_(gtk_drawing_area_new()) {
  gtk_entry_set_width_chars(GTK_ENTRY(entry_), 0);
  gtk_fixed_put(GTK_FIXED(Widget()), entry_, 0, 0);
  gtk_fixed_put(GTK_FIXED(Widget()), buttons_, 0, 0);
  // A drawing area gets no button presses unless it asks for them.
  gtk_widget_add_events(buttons_, GDK_BUTTON_PRESS_MASK);
  // The two children are shown once; from then on they appear and vanish with the outer fixed,
  // which is the widget ApplyVisible acts on.
  gtk_widget_show(entry_);
  gtk_widget_show(buttons_);
  ConnectEdits(entry_, spin);
  g_signal_connect(entry_, "key-press-event", G_CALLBACK(+[](GtkWidget*, GdkEventKey* event, gpointer data) -> gboolean {
                     auto& target = *static_cast<TSpinEdit*>(data);
                     if (event->keyval == GDK_KEY_Up || event->keyval == GDK_KEY_KP_Up) {
                       Deliver(target, StepEvent{1});
                       // TRUE ends the handling here, so the entry does not act on the arrow key
                       // as well.
                       return TRUE;
                     }
                     if (event->keyval == GDK_KEY_Down || event->keyval == GDK_KEY_KP_Down) {
                       Deliver(target, StepEvent{-1});
                       return TRUE;
                     }
                     const guint32 character = gdk_keyval_to_unicode(event->keyval);
                     const bool withCtrlOrAlt = (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0;
                     if (TSpinEdit::OffersKey(character, withCtrlOrAlt)) {
                       // A key the model refuses is swallowed before it becomes text. One it
                       // accepts goes on to the entry and returns through the changed signal.
                       if (!Deliver(target, KeyCharEvent{static_cast<char32_t>(character)})) return TRUE;
                     }
                     return FALSE;
                   }),
                   &spin);
  g_signal_connect(entry_, "focus-out-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
                     Deliver(*static_cast<TSpinEdit*>(data), FocusLostEvent{});
                     return FALSE;
                   }),
                   &spin);
  g_signal_connect(buttons_, "draw", G_CALLBACK(OnDrawButtons), this);
  g_signal_connect(buttons_, "button-press-event", G_CALLBACK(OnPressButtons), this);
  ApplyAll();
}

void GtkSpinEditPeer::ApplyText() { SetTextQuietly(entry_, spin_.Text()); }

void GtkSpinEditPeer::ApplyBounds() {
  GtkControlPeer::ApplyBounds();
  const TRect& r = spin_.BoundsRect();
  // A width of 50 gives the entry 50 - 13 = 37 pixels and puts the buttons at x 37; a width of 10
  // still leaves the entry 1 pixel.
  const int entryWidth = std::max(1, r.Width - kButtonsWidth);
  gtk_widget_set_size_request(entry_, entryWidth, std::max(1, r.Height));
  gtk_fixed_move(GTK_FIXED(Widget()), buttons_, entryWidth, 0);
  gtk_widget_set_size_request(buttons_, kButtonsWidth, std::max(1, r.Height));
}

void GtkSpinEditPeer::ApplyFont() {
  const TColor background = TColor::clWindow;
  // The style goes on the inner entry, which shows the text, and not on the outer fixed.
  SetWidgetCss(entry_, WidgetCss(spin_.Font(), &background));
}

void GtkSpinEditPeer::ApplyStyle() {
  GtkControlPeer::ApplyStyle();
  gtk_widget_set_can_focus(entry_, TRUE);
}

gboolean GtkSpinEditPeer::OnDrawButtons(GtkWidget* widget, cairo_t* cr, gpointer) {
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  const int half = height / 2;
  for (int row = 0; row < 2; ++row) {
    const int top = row == 0 ? 0 : half;
    // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
    const int h = row == 0 ? half : height - half;
    FillRect(cr, 0, top, width, h, TColor::clBtnFace);
    DrawBox(cr, 0, top, width, h, true);
    const double cx = width / 2.0;
    const double cy = top + h / 2.0;
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (row == 0) {
      cairo_move_to(cr, cx - 3, cy + 1.5);
      cairo_line_to(cr, cx + 3, cy + 1.5);
      cairo_line_to(cr, cx, cy - 1.5);
    } else {
      cairo_move_to(cr, cx - 3, cy - 1.5);
      cairo_line_to(cr, cx + 3, cy - 1.5);
      cairo_line_to(cr, cx, cy + 1.5);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  return FALSE;
}

gboolean GtkSpinEditPeer::OnPressButtons(GtkWidget* widget, GdkEventButton* event, gpointer self) {
  // GDK reports a double click as an extra event besides the two presses; ignoring it makes two
  // quick clicks two steps.
  if (event->button != 1 || event->type != GDK_BUTTON_PRESS) return FALSE;
  auto* peer = static_cast<GtkSpinEditPeer*>(self);
  // The same integer half as in OnDrawButtons, so the press matches the picture: at height 21, y
  // 9.5 steps up and y 10 steps down.
  const bool up = event->y < gtk_widget_get_allocated_height(widget) / 2;
  Deliver(peer->spin_, StepEvent{up ? 1 : -1});
  return TRUE;
}

}  // namespace marqel::ui::gtk
