#include "Control.h"

#include <algorithm>

namespace ui {

TControl::TControl(TComponent* owner) : TComponent(owner), parent_(dynamic_cast<TControl*>(owner)) {
  if (parent_ != nullptr) {
    parent_->controls_.push_back(this);
    font_ = parent_->font_;
  }
}

TControl::~TControl() {
  // Children and their peers go first, then this control's peer, while the model is whole.
  DestroyOwnedComponents();
  peer_.reset();
  if (parent_ != nullptr) std::erase(parent_->controls_, this);
}

void TControl::SetBounds(const TRect& bounds) {
  if (bounds == bounds_) return;
  bounds_ = bounds;
  Notify(Aspect::Bounds);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Notify(Aspect::Visible);
}

void TControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Notify(Aspect::Text);
}

void TControl::SetFont(const TFont& font) {
  if (font == font_) return;
  font_ = font;
  Notify(Aspect::Font);
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Notify(Aspect::Color);
}

void TControl::SetTabStop(bool stop) {
  if (stop == tabStop_) return;
  tabStop_ = stop;
  Notify(Aspect::Style);
}

// The peer is made before the children's, so a child's peer always finds its parent's.
void TControl::Realize(WidgetSet& widgets) {
  if (!peer_) peer_ = widgets.CreatePeer(*this);
  TComponent::Realize(widgets);
}

void TControl::Notify(Aspect aspect) {
  if (peer_) peer_->Changed(aspect);
}

}  // namespace ui
