#include "Control.h"

#include <algorithm>

namespace marqel::ui {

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

void TControl::SetBounds(const TRect& bounds) { Change(bounds_, bounds, Aspect::Bounds); }

void TControl::SetVisible(bool visible) { Change(visible_, visible, Aspect::Visible); }

bool TControl::Showing() const {
  for (const TControl* control = this; control != nullptr; control = control->parent_) {
    if (!control->visible_) return false;
  }
  return bounds_.Width > 0 && bounds_.Height > 0;
}

void TControl::SetText(const std::string& text) { Change(text_, text, Aspect::Text); }

void TControl::SetFont(const TFont& font) { Change(font_, font, Aspect::Font); }

void TControl::SetColor(TColor color) { Change(color_, color, Aspect::Color); }

void TControl::SetTabStop(bool stop) { Change(tabStop_, stop, Aspect::Style); }

// The peer is made before the children's, so a child's peer always finds its parent's.
void TControl::Realize(WidgetSet& widgets) {
  if (!peer_) peer_ = widgets.CreatePeer(*this);
  TComponent::Realize(widgets);
}

void TControl::Notify(Aspect aspect) {
  if (peer_) peer_->Changed(aspect);
}

}  // namespace marqel::ui
