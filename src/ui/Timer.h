// A periodic timer. The event loop delivers its ticks one at a time on the one thread; a test
// fires them by hand.
#pragma once

#include <functional>
#include <memory>

#include "Component.h"
#include "Peer.h"

namespace marqel::ui {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner) : TComponent(owner) {}
  ~TTimer() override { peer_.reset(); }

  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Whether the timer ticks: it is enabled and has an interval to tick at. A peer runs its native
  // timer exactly while this holds.
  bool Running() const { return enabled_ && interval_ > 0; }

  std::function<void(TObject*)> OnTimer;

  bool Deliver(const UserEvent& event) override;
  void Realize(WidgetSet& widgets) override;

 private:
  unsigned interval_ = 1000;
  bool enabled_ = true;
  std::unique_ptr<TimerPeer> peer_;
};

}  // namespace marqel::ui
