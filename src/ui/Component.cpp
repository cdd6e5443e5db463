#include "Component.h"

namespace marqel::ui {

TComponent::TComponent(TComponent* owner) : owner_(owner) {}

// Owned components go in the reverse order of their creation.
TComponent::~TComponent() { DestroyOwnedComponents(); }

void TComponent::DestroyOwnedComponents() {
  while (!owned_.empty()) owned_.pop_back();
}

bool TComponent::Deliver(const UserEvent&) { return false; }

void TComponent::Realize(WidgetSet& widgets) {
  widgets_ = &widgets;
  for (auto& component : owned_) component->Realize(widgets);
}

void TComponent::Adopt(std::unique_ptr<TComponent> component) {
  TComponent* raw = component.get();
  owned_.push_back(std::move(component));
  // Otherwise the component gets its turn when this one's Realize walks owned_.
  if (widgets_ != nullptr) raw->Realize(*widgets_);
}

}  // namespace marqel::ui
