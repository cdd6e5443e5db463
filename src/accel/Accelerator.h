// Tivrel, the pointer accelerator: the first work of the strip's tick while it is switched on.
// On each axis on which the pointer moved further than the Sensitivity threshold since the
// previous run, the pointer is carried on by half that motion plus the Shift amount
// (NudgePointer). The position read after the pushes is the reference for the next run, so a
// push never counts as the user's motion.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/Host.h"
#include "ui/Component.h"

namespace marqel {

// What the accelerator keeps from one run to the next, for the whole run of the program.
struct AcceleratorState {
  TPoint LastPointerPos{};
  std::int32_t SensitivityValue = 0;
  std::string ShiftValue;
  // The Shift text of the last push that failed, until a run sees a different one: a changed
  // text lets the same error be reported again.
  std::optional<std::string> FailedShiftValue;
};

// One run inside the tick. `strip` holds the position-saved flag in its Tag: the first run with
// the flag clear takes the sample as its reference and pushes nothing. `sample` is the tick's
// pointer sample; afterwards it holds the position read after the pushes. A Shift text that holds
// no number throws EVariantError from the first push that needs it; the run then ends there with
// the reference and the sample unchanged.
void AcceleratorStep(Host& host, AcceleratorState& state, ui::TComponent& strip, std::int32_t sensitivity,
                     const std::string& shiftText, TPoint& sample);

// The step as the tick runs it: an error from it goes to the application's error report and
// goes no further, so the rest of the tick still runs with its own sample. The report holds a
// repeat back until a step completes without an error or the Shift text changes, so a failure
// that comes back tick after tick is shown once.
void ReportingAcceleratorStep(Host& host, AcceleratorState& state, ui::TComponent& strip, std::int32_t sensitivity,
                              const std::string& shiftText, TPoint& sample);

// The tick's call on every tick on which the accelerator is switched off. It clears the
// position-saved flag, so that the pointer's travel while the accelerator was off is never
// taken for a motion when it is switched on again.
void AcceleratorOff(AcceleratorState& state, ui::TComponent& strip);

}  // namespace marqel
