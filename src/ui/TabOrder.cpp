/*
 * Flattens a tree of controls into the list of places where Tab stops, and steps through that list
 * or through one parent's radio buttons. Collect walks the tree depth first and asks GroupStop for
 * the one button that represents a set of radio siblings; NextInTabOrder asks for the same button
 * through StopOf, so a radio button that is not in the list still has a position in it. Nothing is
 * cached: a call sorts and walks the controls afresh, so a changed order or checked state counts
 * at once.
 */
#include "TabOrder.h"

#include <algorithm>

#include "RadioGroup.h"

namespace marqel::ui {
namespace {

std::vector<TControl*> InTabOrder(const TControl& parent) {
  std::vector<TControl*> children = parent.Controls();
  // The sort is stable, so equal orders keep their sequence: children with orders 1, 0, 1 come out
  // as second, first, third.
  std::stable_sort(children.begin(), children.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  return children;
}

std::vector<TRadioButton*> RadioSiblings(const TControl& parent) {
  std::vector<TRadioButton*> radios;
  for (TControl* child : InTabOrder(parent)) {
    auto* radio = dynamic_cast<TRadioButton*>(child);
    if (radio != nullptr && radio->Visible()) radios.push_back(radio);
  }
  return radios;
}

// The one radio button of a group that Tab stops at.
TRadioButton* GroupStop(const TControl& parent) {
  const std::vector<TRadioButton*> radios = RadioSiblings(parent);
  for (TRadioButton* radio : radios) {
    if (radio->Checked()) return radio;
  }
  for (TRadioButton* radio : radios) {
    if (radio->TabStop()) return radio;
  }
  // Collect then adds nothing for the group, and StopOf falls back to the control it was given.
  return nullptr;
}

bool IsStop(const TControl& control) {
  if (!control.TabStop()) return false;
  if (const auto* frame = dynamic_cast<const TRadioGroup*>(&control)) return !frame->Items().empty();
  return true;
}

void Collect(const TControl& parent, std::vector<TControl*>& stops) {
  bool groupDone = false;
  for (TControl* child : InTabOrder(parent)) {
    // This passes over the child's whole subtree too, since the recursion below is not reached.
    if (!child->Visible() || !child->Enabled()) continue;
    if (dynamic_cast<TRadioButton*>(child) != nullptr) {
      // The group takes the place of its first radio button in the order.
      if (groupDone) continue;
      groupDone = true;
      if (TRadioButton* stop = GroupStop(parent)) stops.push_back(stop);
      continue;
    }
    if (IsStop(*child)) stops.push_back(child);
    // Runs even when the child itself is no stop, as a plain container may still hold some.
    Collect(*child, stops);
  }
}

// The stop that stands for `control`: its group's for a radio button.
const TControl* StopOf(const TControl* control) {
  const auto* radio = dynamic_cast<const TRadioButton*>(control);
  if (radio == nullptr || radio->Parent() == nullptr) return control;
  const TRadioButton* stop = GroupStop(*radio->Parent());
  return stop == nullptr ? control : stop;
}

}  // namespace

std::vector<TControl*> TabStops(TControl& form) {
  std::vector<TControl*> stops;
  Collect(form, stops);
  return stops;
}

TControl* NextInTabOrder(TControl& form, const TControl* current, bool forward) {
  const std::vector<TControl*> stops = TabStops(form);
  if (stops.empty()) return nullptr;
  const auto found = std::find(stops.begin(), stops.end(), StopOf(current));
  if (found == stops.end()) return forward ? stops.front() : stops.back();
  const auto index = static_cast<std::size_t>(found - stops.begin());
  const std::size_t count = stops.size();
  // Adding count first keeps the unsigned index from going below zero: with 3 stops, back from 0
  // gives (0 + 3 - 1) % 3 = 2.
  return stops[forward ? (index + 1) % count : (index + count - 1) % count];
}

TRadioButton* NextInRadioGroup(const TRadioButton& current, bool forward) {
  if (current.Parent() == nullptr) return nullptr;
  const std::vector<TRadioButton*> radios = RadioSiblings(*current.Parent());
  const auto found = std::find(radios.begin(), radios.end(), &current);
  // A hidden `current` is not among the siblings, so it has no neighbour either.
  if (found == radios.end() || radios.size() < 2) return nullptr;
  const auto index = static_cast<std::size_t>(found - radios.begin());
  const std::size_t count = radios.size();
  return radios[forward ? (index + 1) % count : (index + count - 1) % count];
}

}  // namespace marqel::ui
