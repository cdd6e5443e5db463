// The one funnel through which every native event reaches the model: a peer, or a test standing
// in for the user, calls Deliver. An error escaping the handler ends it and goes to the
// application's error report. Nothing leaves the funnel: whatever a handler throws stops here,
// so no exception ever unwinds through the toolkit's or the system's own code.
//
// The funnel belongs to the application level of the layer (it reports to the application), so
// peers include it, and the controls and forms never do.
#pragma once

#include <functional>

#include "Component.h"
#include "ErrorReport.h"
#include "Event.h"

namespace marqel::ui {

// Returns whether the target took the event (false for a refused keystroke, or when its
// handler failed).
bool Deliver(TComponent& target, const UserEvent& event) noexcept;

// Runs one handler-like step under the same error rule (the creation and show handlers).
// Returns false when the step failed. With no application to report to, the error goes on to
// the caller.
bool Guarded(const TObject* source, const std::function<void()>& step,
             ErrorOrigin origin = ErrorOrigin::UserAction);

}  // namespace marqel::ui
