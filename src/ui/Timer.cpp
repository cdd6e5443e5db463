/*
 * Passes changes of interval or enabled state on to the peer, once Realize has created one, and
 * turns timer events into OnTimer calls.
 */
#include "Timer.h"

namespace marqel::ui {

void TTimer::SetInterval(unsigned milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  if (peer_) peer_->Changed();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (peer_) peer_->Changed();
}

bool TTimer::Deliver(const UserEvent& event) {
  // A tick that arrives after the timer was disabled is dropped.
  if (!std::holds_alternative<TimerEvent>(event) || !enabled_) return false;
  if (OnTimer) OnTimer(this);
  return true;
}

void TTimer::Realize(WidgetSet& widgets) {
  if (!peer_) peer_ = widgets.CreateTimerPeer(*this);
  TComponent::Realize(widgets);
}

}  // namespace marqel::ui
