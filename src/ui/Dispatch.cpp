#include "Dispatch.h"

#include <exception>

#include "Application.h"
#include "Control.h"

namespace marqel::ui {
namespace {

// What the report says of a failure that carries no message of its own.
constexpr const char* kUnknownFailure = "An unexpected error occurred";

}  // namespace

bool Guarded(const TObject* source, const std::function<void()>& step, ErrorOrigin origin) {
  try {
    step();
    if (Application != nullptr) Application->Errors().HandlerCompleted(source);
    return true;
  } catch (const std::exception& error) {
    if (Application == nullptr) throw;
    Application->HandleException(error.what(), source, origin);
  } catch (...) {
    if (Application == nullptr) throw;
    Application->HandleException(kUnknownFailure, source, origin);
  }
  return false;
}

bool Deliver(TComponent& target, const UserEvent& event) noexcept {
  bool accepted = false;
  const ErrorOrigin origin =
      std::holds_alternative<TimerEvent>(event) ? ErrorOrigin::Timer : ErrorOrigin::UserAction;
  if (const auto* control = dynamic_cast<const TControl*>(&target); control != nullptr && !control->Enabled()) {
    return false;  // what the user does to a disabled control does nothing
  }
  try {
    Guarded(&target, [&] { accepted = target.Deliver(event); }, origin);
  } catch (...) {
    // The last resort: no application to report to, or the report itself failed. The event is
    // dropped and the loop goes on.
    return false;
  }
  return accepted;
}

}  // namespace marqel::ui
