/*
 * Flattens the control tree into a fresh list of focus stops on every call, then finds a control's
 * neighbour in that list by index.
 */
#include "Win32TabOrder.h"

#include <algorithm>

#include "Win32WindowPeer.h"

namespace ui::win32 {
namespace {

bool IsStop(const TControl& control) {
  const auto* peer = dynamic_cast<const Win32WindowPeer*>(control.Peer());
  return peer != nullptr && peer->TakesFocus();
}

void Collect(const TControl& parent, std::vector<TControl*>& stops) {
  std::vector<TControl*> children = parent.Controls();
  std::stable_sort(children.begin(), children.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TControl* child : children) {
    // A hidden control takes its whole subtree with it, since the recursion below is skipped too.
    if (!child->Visible()) continue;
    if (IsStop(*child)) stops.push_back(child);
    Collect(*child, stops);
  }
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
  const auto found = std::find(stops.begin(), stops.end(), current);
  if (found == stops.end()) return forward ? stops.front() : stops.back();
  const auto index = static_cast<std::size_t>(found - stops.begin());
  const std::size_t count = stops.size();
  // Adding count before subtracting keeps the unsigned index from wrapping: with three stops,
  // backwards from index 0 gives (0 + 3 - 1) % 3 = 2.
  return stops[forward ? (index + 1) % count : (index + count - 1) % count];
}

}  // namespace ui::win32
