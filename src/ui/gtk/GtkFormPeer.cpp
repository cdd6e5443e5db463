#include "GtkFormPeer.h"

#include <gtk-layer-shell.h>

#include <algorithm>

#include "GtkLook.h"
#include "GtkText.h"
#include "GtkLeftOutputAnchor.h"
#include "GtkSurfacePointer.h"
#include "ui/Dispatch.h"
#include "ui/KeyNavigation.h"

#include <gdk/gdkkeysyms.h>

namespace marqel::ui::gtk {
namespace {

constexpr int kCloseBox = GtkFormPeer::kCaptionButtonHeight;

bool Docked(const TForm& form) { return form.BorderStyle() == TBorderStyle::bsNone && !form.ActivateOnShow(); }

// A docked strip hides by where the pointer is, and its right and bottom edges count as inside:
// the pointer at X = Width or at Y = Top + Height, one pixel past its last column or row, keeps
// it shown. A client hears of the pointer only over its own surfaces, so a docked strip's surface
// reaches one transparent pixel further right and down, where the pointer is still seen.
int ReachPastEdges(const TForm& form) { return Docked(form) ? 1 : 0; }

// What the frame leaves of the surface is transparent.
gboolean OnDrawSurface(GtkWidget*, cairo_t* cr, gpointer) {
  cairo_save(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
  return FALSE;
}

}  // namespace

GtkFormPeer::GtkFormPeer(TForm& form)
    : GtkControlPeer(form, gtk_window_new(GTK_WINDOW_TOPLEVEL)), form_(form), frame_(gtk_fixed_new()),
      client_(gtk_fixed_new()) {
  GtkWindow* window = GTK_WINDOW(Widget());
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_resizable(window, FALSE);
  gtk_layer_init_for_window(window);
  gtk_layer_set_namespace(window, "marqel");
  gtk_layer_set_anchor(window, GTK_LAYER_SHELL_EDGE_LEFT, TRUE);
  gtk_layer_set_anchor(window, GTK_LAYER_SHELL_EDGE_TOP, TRUE);
  gtk_layer_set_exclusive_zone(window, -1);
  gtk_layer_set_layer(window, GTK_LAYER_SHELL_LAYER_TOP);
  KeepOnLeftOutput(window);
  gtk_widget_set_app_paintable(Widget(), TRUE);
  g_signal_connect(Widget(), "draw", G_CALLBACK(OnDrawSurface), nullptr);
  gtk_widget_add_events(Widget(), GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);

  gtk_widget_set_has_window(frame_, TRUE);  // a window of its own, for the title bar's events
  gtk_widget_add_events(frame_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                    GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
  gtk_widget_set_halign(frame_, GTK_ALIGN_START);  // the form's size, at the surface's top-left corner
  gtk_widget_set_valign(frame_, GTK_ALIGN_START);
  gtk_container_add(GTK_CONTAINER(window), frame_);
  gtk_fixed_put(GTK_FIXED(frame_), client_, 0, 0);
  gtk_widget_show(frame_);
  gtk_widget_show(client_);
  g_signal_connect(frame_, "draw", G_CALLBACK(OnDrawFrame), this);
  g_signal_connect(client_, "draw", G_CALLBACK(OnDrawClient), this);
  g_signal_connect(frame_, "button-press-event", G_CALLBACK(OnPress), this);
  g_signal_connect(frame_, "button-release-event", G_CALLBACK(OnRelease), this);
  g_signal_connect(frame_, "motion-notify-event", G_CALLBACK(OnMotion), this);
  g_signal_connect(Widget(), "key-press-event", G_CALLBACK(OnKey), this);

  GtkSurfacePointer::Track(Widget(), [this] { return ScreenPoint{form_.Left(), form_.Top()}; });
  ApplyAll();
}

namespace {

// A window that takes the focus when shown takes the keyboard when the compositor gives it (a
// click); one that was asked for the focus holds the keyboard until it is hidden.
GtkLayerShellKeyboardMode KeyboardModeFor(const TForm& form) {
  if (form.ActivateOnShow()) return GTK_LAYER_SHELL_KEYBOARD_MODE_ON_DEMAND;
  return form.RequestedFocus() != nullptr ? GTK_LAYER_SHELL_KEYBOARD_MODE_EXCLUSIVE
                                          : GTK_LAYER_SHELL_KEYBOARD_MODE_NONE;
}

}  // namespace

bool GtkFormPeer::Framed() const { return form_.BorderStyle() == TBorderStyle::bsToolWindow; }

void GtkFormPeer::ApplyWindowKind() {
  GtkWindow* window = GTK_WINDOW(Widget());
  gtk_layer_set_keyboard_mode(window, KeyboardModeFor(form_));
  ApplyBounds();
}

// A focus the user asked for takes the keyboard while the window is shown, also for one that
// takes none when shown; hiding gives it back.
void GtkFormPeer::ApplyFocus() {
  GtkWindow* window = GTK_WINDOW(Widget());
  gtk_layer_set_keyboard_mode(window, KeyboardModeFor(form_));
  const TControl* control = form_.RequestedFocus();
  if (control == nullptr) return;
  gtk_window_present(window);
  if (auto* peer = dynamic_cast<GtkControlPeer*>(control->Peer())) gtk_widget_grab_focus(peer->FocusWidget());
}

void GtkFormPeer::ApplyText() { gtk_window_set_title(GTK_WINDOW(Widget()), ToGtkText(form_.Caption()).c_str()); }

void GtkFormPeer::ApplyBounds() {
  GtkWindow* window = GTK_WINDOW(Widget());
  const TRect& r = form_.BoundsRect();
  gtk_layer_set_margin(window, GTK_LAYER_SHELL_EDGE_LEFT, r.Left);
  gtk_layer_set_margin(window, GTK_LAYER_SHELL_EDGE_TOP, r.Top);
  const int width = std::max(1, r.Width);
  const int height = std::max(1, r.Height);
  const int side = Framed() ? kFrameSide : 0;
  const int top = Framed() ? kFrameTop : 0;
  const int bottom = Framed() ? kFrameBottom : 0;
  gtk_fixed_move(GTK_FIXED(frame_), client_, side, top);
  gtk_widget_set_size_request(client_, std::max(1, width - 2 * side), std::max(1, height - top - bottom));
  gtk_widget_set_size_request(frame_, width, height);
  const int reach = ReachPastEdges(form_);
  gtk_widget_set_size_request(Widget(), width + reach, height + reach);
  gtk_window_resize(window, width + reach, height + reach);
  gtk_widget_queue_draw(frame_);
  ApplyVisible();
}

void GtkFormPeer::ApplyVisible() {
  const bool mapped = form_.Showing();
  if (mapped == static_cast<bool>(gtk_widget_get_visible(Widget()))) return;
  if (mapped) {
    // Before GTK's own pick at the show, the first widget of its chain.
    if (form_.ActivateOnShow()) FocusFirstStop();
    gtk_widget_show(Widget());
  } else {
    dragging_ = false;
    gtk_widget_hide(Widget());
  }
}

void GtkFormPeer::ApplyColor() {
  gtk_widget_queue_draw(frame_);
}

bool GtkFormPeer::InCloseBox(double x, double y) const {
  // In the frame's coordinates. For a form 200 wide the box takes x from 186 up to 196, and y from
  // 2 up to 13, a little below its drawn edge. OnDrawFrame computes the same right edge, so the
  // two must change together.
  const int right = form_.Width() - kFrameSide - 2;
  return Framed() && x >= right - kCloseBox && x < right && y >= 2 && y < 2 + kCloseBox + 1;
}

gboolean GtkFormPeer::OnDrawFrame(GtkWidget*, cairo_t* cr, gpointer self) {
  auto* peer = static_cast<GtkFormPeer*>(self);
  const TForm& form = peer->form_;
  FillRect(cr, 0, 0, form.Width(), form.Height(), form.Color());
  // FALSE lets GTK go on to draw the client area over this fill.
  if (!peer->Framed()) return FALSE;
  const double w = form.Width();
  const double h = form.Height();
  DrawBox(cr, 0, 0, w, h, true);
  // The title bar: a blank caption strip and the close box at its right end.
  cairo_set_source_rgb(cr, 0x3c / 255.0, 0x5a / 255.0, 0x8c / 255.0);
  // The strip runs from y 2 to 13, which leaves one row of the form's colour above the client area
  // at 14.
  cairo_rectangle(cr, kFrameSide, 2, w - 2 * kFrameSide, kFrameTop - 3);
  cairo_fill(cr);
  const double right = w - kFrameSide - 2;
  FillRect(cr, right - kCloseBox, 2, kCloseBox, kCloseBox - 1, TColor::clBtnFace);
  DrawBox(cr, right - kCloseBox, 2, kCloseBox, kCloseBox - 1, true);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, right - kCloseBox + 2.5, 4.5);
  cairo_line_to(cr, right - 2.5, kCloseBox - 1.5);
  cairo_move_to(cr, right - 2.5, 4.5);
  cairo_line_to(cr, right - kCloseBox + 2.5, kCloseBox - 1.5);
  cairo_stroke(cr);
  return FALSE;
}

gboolean GtkFormPeer::OnDrawClient(GtkWidget* widget, cairo_t* cr, gpointer self) {
  auto* peer = static_cast<GtkFormPeer*>(self);
  FillRect(cr, 0, 0, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget),
           peer->form_.Color());
  // Comes after the fill, which would otherwise cover it.
  peer->DrawPainted(cr);
  return FALSE;
}

// A press on the title bar starts a drag, or a click of the close box. The compositor gives the
// drag's positions relative to where the surface stood at the press.
gboolean GtkFormPeer::OnPress(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto* peer = static_cast<GtkFormPeer*>(self);
  if (!peer->Framed() || event->button != 1 || event->type != GDK_BUTTON_PRESS) return FALSE;
  // The client area has no window of its own, so presses on its blank parts arrive here too; from
  // y 14 down they are not the title bar's.
  if (event->y >= kFrameTop) return FALSE;
  // Tested before the drag, since the box lies within the title bar.
  if (peer->InCloseBox(event->x, event->y)) {
    peer->pressedClose_ = true;
    return TRUE;
  }
  peer->dragging_ = true;
  peer->pressLeft_ = peer->form_.Left();
  peer->pressTop_ = peer->form_.Top();
  peer->pressX_ = event->x;
  peer->pressY_ = event->y;
  return TRUE;
}

gboolean GtkFormPeer::OnMotion(GtkWidget*, GdkEventMotion* event, gpointer self) {
  auto* peer = static_cast<GtkFormPeer*>(self);
  if (!peer->dragging_) return FALSE;
  // Reckoned from the press and not from the form's present position: pressed at x 30 with Left at
  // 100, a motion to 45 gives 115 and a later one to 50 gives 120. Fractions of a pixel are cut
  // off.
  const int left = peer->pressLeft_ + static_cast<int>(event->x - peer->pressX_);
  const int top = peer->pressTop_ + static_cast<int>(event->y - peer->pressY_);
  if (left != peer->form_.Left() || top != peer->form_.Top()) Deliver(peer->form_, MovedEvent{left, top});
  return TRUE;
}

gboolean GtkFormPeer::OnRelease(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto* peer = static_cast<GtkFormPeer*>(self);
  if (event->button != 1) return FALSE;
  // Press and release must both fall in the box; sliding off before letting go cancels the close.
  const bool close = peer->pressedClose_ && peer->InCloseBox(event->x, event->y);
  peer->pressedClose_ = false;
  peer->dragging_ = false;
  // Delivered last, when the press state is already cleared, so the model's reaction finds no drag
  // or press under way.
  if (close) Deliver(peer->form_, CloseRequestEvent{});
  return TRUE;
}

namespace {

void Focus(TControl& control) {
  if (auto* peer = dynamic_cast<GtkControlPeer*>(control.Peer())) gtk_widget_grab_focus(peer->FocusWidget());
}

}  // namespace

const TControl* GtkFormPeer::FocusedControl() const {
  const GtkControlPeer* focused = Holding(gtk_window_get_focus(GTK_WINDOW(Widget())));
  return focused == nullptr ? nullptr : &focused->Control();
}

void GtkFormPeer::Tab(bool forward) { TabFrom(form_, FocusedControl(), forward, Focus); }

void GtkFormPeer::FocusFirstStop() { ui::FocusFirstStop(form_, FocusedControl(), Focus); }

gboolean GtkFormPeer::OnKey(GtkWidget*, GdkEventKey* event, gpointer self) {
  auto* peer = static_cast<GtkFormPeer*>(self);
  if (event->keyval == GDK_KEY_Tab || event->keyval == GDK_KEY_KP_Tab) {
    peer->Tab((event->state & GDK_SHIFT_MASK) == 0);
    return TRUE;
  }
  if (event->keyval == GDK_KEY_ISO_Left_Tab) {
    peer->Tab(false);
    return TRUE;
  }
  if (event->keyval == GDK_KEY_Escape) {
    Deliver(peer->form_, EscapeEvent{});
    return TRUE;
  }
  return FALSE;
}

}  // namespace marqel::ui::gtk
