// The one funnel through which every native event reaches the model: a peer, or a test standing
// in for the user, calls Deliver. An error escaping the handler ends it and goes to the
// application's error report.
#pragma once

#include "Component.h"
#include "ErrorReport.h"
#include "Event.h"

namespace ui {

bool Deliver(TComponent& target, const UserEvent& event);

// Runs one handler-like step under the same error rule (the creation and show handlers).
template <class Step>
void Guarded(const TObject* source, Step&& step, ErrorOrigin origin = ErrorOrigin::UserAction);

}  // namespace ui

#include "Application.h"

namespace ui {

template <class Step>
void Guarded(const TObject* source, Step&& step, ErrorOrigin origin) {
  try {
    step();
    if (Application != nullptr) Application->Errors().HandlerCompleted(source);
  } catch (const std::exception& error) {
    if (Application == nullptr) throw;
    Application->HandleException(error, source, origin);
  }
}

}  // namespace ui
