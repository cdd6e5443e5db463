/*
 * Ties a control to what shows it in GTK: a widget placed on the parent's GtkFixed, or an entry in
 * the parent's list of painted peers. Either way the parent's container is looked up in the
 * constructor, so the parent's peer has to exist by then, or the control is attached to nothing.
 * After that the Apply methods copy the model's state to the widget, while a painted peer asks its
 * parent to redraw.
 */
#include "GtkControlPeer.h"

#include <algorithm>

#include "GtkLook.h"

namespace marqel::ui::gtk {

void PeerContainer::RemovePainted(GtkPaintedPeer* peer) {
  painted_.erase(std::remove(painted_.begin(), painted_.end(), peer), painted_.end());
}

void PeerContainer::DrawPainted(cairo_t* cr) const {
  for (const GtkPaintedPeer* peer : painted_) {
    cairo_save(cr);
    peer->Paint(cr);
    cairo_restore(cr);
  }
}

void PeerContainer::Redraw() const {
  if (Fixed() != nullptr) gtk_widget_queue_draw(Fixed());
}

PeerContainer* ContainerOf(const TControl* control) {
  if (control == nullptr) return nullptr;
  return dynamic_cast<PeerContainer*>(control->Peer());
}

namespace {
constexpr const char* kPeerKey = "marqel-peer";
}

GtkControlPeer* GtkControlPeer::Holding(GtkWidget* widget) {
  // Climbs to the nearest ancestor that carries the key, so an inner widget leads to the peer of
  // the control around it; a null widget gives nullptr.
  for (; widget != nullptr; widget = gtk_widget_get_parent(widget)) {
    if (auto* peer = static_cast<GtkControlPeer*>(g_object_get_data(G_OBJECT(widget), kPeerKey))) return peer;
  }
  return nullptr;
}

GtkControlPeer::GtkControlPeer(TControl& control, GtkWidget* widget) : control_(control), widget_(widget) {
  // Turns the floating reference into one the peer owns, so widget_ stays a valid pointer until
  // the destructor's unref, even if the parent's widget is destroyed first.
  g_object_ref_sink(widget_);
  g_object_set_data(G_OBJECT(widget_), kPeerKey, this);
  if (PeerContainer* parent = ContainerOf(control.Parent())) {
    gtk_fixed_put(GTK_FIXED(parent->Fixed()), widget_, control.Left(), control.Top());
  }
}

GtkControlPeer::~GtkControlPeer() {
  gtk_widget_destroy(widget_);
  g_object_unref(widget_);
}

void GtkControlPeer::ApplyBounds() {
  const TRect& r = control_.BoundsRect();
  GtkWidget* parent = gtk_widget_get_parent(widget_);
  if (parent != nullptr && GTK_IS_FIXED(parent)) gtk_fixed_move(GTK_FIXED(parent), widget_, r.Left, r.Top);
  // A GTK size request of -1 means the natural size, so negative sizes are held at 0.
  gtk_widget_set_size_request(widget_, std::max(0, r.Width), std::max(0, r.Height));
}

void GtkControlPeer::ApplyStyle() { gtk_widget_set_sensitive(widget_, control_.Enabled()); }

// GTK keeps a hidden widget's old size in its layout's cache when its size request changes (it
// asks for a new layout only for a shown one), so a column resized while hidden would come back
// at its old size: a widget being shown asks for its layout afresh.
void GtkControlPeer::ApplyVisible() {
  gtk_widget_set_visible(widget_, control_.Visible());
  if (control_.Visible()) gtk_widget_queue_resize(widget_);
}

void GtkControlPeer::ApplyFont() {
  const TColor background = control_.Color();
  SetWidgetCss(widget_, WidgetCss(control_.Font(), PaintsBackground() ? &background : nullptr));
}

// Font and background are set in one SetWidgetCss call, so a new colour applies both again.
void GtkControlPeer::ApplyColor() { ApplyFont(); }

GtkPaintedPeer::GtkPaintedPeer(TControl& control) : control_(control), parent_(ContainerOf(control.Parent())) {
  if (parent_ != nullptr) parent_->AddPainted(this);
}

GtkPaintedPeer::~GtkPaintedPeer() {
  if (parent_ != nullptr) {
    // The list holds plain pointers, so the peer has to leave it before it is gone; the redraw
    // then removes its picture.
    parent_->RemovePainted(this);
    parent_->Redraw();
  }
}

void GtkPaintedPeer::Redraw() const {
  if (parent_ != nullptr) parent_->Redraw();
}

}  // namespace marqel::ui::gtk
