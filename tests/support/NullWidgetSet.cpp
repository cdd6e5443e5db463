/*
 * Stands in for native widgets by keeping records: peers count their controls' changes and follow
 * their bounds in device pixels, and the set remembers the peers, timers and boxes it was asked
 * for. Posted events run one by one in RunLoop, and a box keeps its callback until a test
 * dismisses it.
 */
#include "NullWidgetSet.h"

#include "ui/Control.h"
#include "ui/Timer.h"

namespace marqel::test {

NullPeer::NullPeer(ui::TControl& control, const ui::DeviceScale& scale)
    : deviceBounds(scale.ToDevice(control.BoundsRect())), control_(control), scale_(scale) {}

bool NullPeer::Mapped() const { return control_.Showing(); }

void NullPeer::Changed(ui::Aspect aspect) {
  ++changes[aspect];
  if (aspect == ui::Aspect::Bounds) deviceBounds = scale_.ToDevice(control_.BoundsRect());
}

std::unique_ptr<ui::ControlPeer> NullWidgetSet::CreatePeer(ui::TControl& control) {
  auto peer = std::make_unique<NullPeer>(control, scale);
  // The caller owns the peer; this map only borrows it.
  peers_[&control] = peer.get();
  return peer;
}

std::unique_ptr<ui::TimerPeer> NullWidgetSet::CreateTimerPeer(ui::TTimer& timer) {
  timers.push_back(&timer);
  return std::make_unique<NullTimerPeer>();
}

void NullWidgetSet::RunLoop() {
  ++loopsRun;
  quitRequested = false;
  while (!quitRequested && !queue.empty()) {
    auto event = std::move(queue.front());
    // Removed before it runs, so an event may post others for this same loop.
    queue.pop_front();
    ++eventsRun;
    event();
  }
}

void NullWidgetSet::ShowErrorBox(const std::string& text, const std::string& caption,
                                 std::function<void()> onClosed) {
  boxes.push_back({text, caption});
  boxClosed_ = std::move(onClosed);
}

void NullWidgetSet::DismissBox() {
  if (!boxClosed_) return;
  auto closed = std::move(boxClosed_);
  // Cleared first, so the callback may show another box.
  boxClosed_ = nullptr;
  closed();
}

NullPeer* NullWidgetSet::PeerOf(const ui::TControl& control) const {
  const auto it = peers_.find(&control);
  return it == peers_.end() ? nullptr : it->second;
}

}  // namespace marqel::test
