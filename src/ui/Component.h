// A named part of a window that owns the components created on it and can receive user events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Event.h"
#include "Object.h"

namespace marqel::ui {

class WidgetSet;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // A free integer slot for the program's own use.
  std::intptr_t Tag() const { return tag_; }
  void SetTag(std::intptr_t tag) { tag_ = tag; }

  TComponent* Owner() const { return owner_; }

  // A user event reported by the peer. Returns false when the component refuses it (a
  // keystroke a field does not take). Called only through ui::Deliver, which reports errors.
  virtual bool Deliver(const UserEvent& event);

  // Gives this component and every component it owns their native peers.
  virtual void Realize(WidgetSet& widgets);

  bool Realized() const { return widgets_ != nullptr; }

 protected:
  WidgetSet* Widgets() const { return widgets_; }

  // Takes ownership of a component built with this one as its owner, and realises it when this
  // one is realised already.
  void Adopt(std::unique_ptr<TComponent> component);
  // Destroys the owned components, the last created first.
  void DestroyOwnedComponents();

 private:
  template <class T, class... Args>
  friend T* Create(TComponent& owner, std::string name, Args&&... args);

  TComponent* owner_;
  std::string name_;
  std::intptr_t tag_ = 0;
  WidgetSet* widgets_ = nullptr;
  std::vector<std::unique_ptr<TComponent>> owned_;  // in creation order
};

// Creates a component owned by `owner` (and, for a control, placed on it), as the designer does.
template <class T, class... Args>
T* Create(TComponent& owner, std::string name, Args&&... args) {
  auto component = std::make_unique<T>(&owner, std::forward<Args>(args)...);
  T* raw = component.get();
  raw->SetName(std::move(name));
  owner.Adopt(std::move(component));
  return raw;
}

}  // namespace marqel::ui
