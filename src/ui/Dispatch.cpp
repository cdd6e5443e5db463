#include "Dispatch.h"

namespace ui {

bool Deliver(TComponent& target, const UserEvent& event) {
  bool accepted = false;
  const ErrorOrigin origin =
      std::holds_alternative<TimerEvent>(event) ? ErrorOrigin::Timer : ErrorOrigin::UserAction;
  Guarded(&target, [&] { accepted = target.Deliver(event); }, origin);
  return accepted;
}

}  // namespace ui
