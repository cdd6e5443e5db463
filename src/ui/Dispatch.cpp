#include "Dispatch.h"

namespace ui {

bool Deliver(TComponent& target, const UserEvent& event) {
  bool accepted = false;
  Guarded(&target, [&] { accepted = target.Deliver(event); });
  return accepted;
}

}  // namespace ui
