#include "Accelerator.h"

#include <cstdlib>

#include "NudgePointer.h"
#include "VariantConversion.h"
#include "ui/Application.h"
#include "ui/Dispatch.h"

namespace marqel {
namespace {

// The strict threshold test on one axis, in a width that a signed 32-bit difference cannot
// overflow.
bool MovedFurtherThan(std::int32_t current, std::int32_t saved, std::int32_t threshold) {
  return std::llabs(std::int64_t{current} - saved) > threshold;
}

// A Shift text other than the one that failed last is a new condition: its failure, if it fails,
// is reported even when the message is the same.
void NoteShiftText(AcceleratorState& state) {
  if (!state.FailedShiftValue || *state.FailedShiftValue == state.ShiftValue) return;
  state.FailedShiftValue.reset();
  if (ui::Application != nullptr) ui::Application->Errors().ConditionChanged();
}

void PushAxes(Host& host, const AcceleratorState& state, const TPoint& sample) {
  const TPoint& saved = state.LastPointerPos;
  if (MovedFurtherThan(sample.X, saved.X, state.SensitivityValue)) {
    NudgePointer(host, state.ShiftValue, sample.X, saved.X, Axis::x);
  }
  if (MovedFurtherThan(sample.Y, saved.Y, state.SensitivityValue)) {
    NudgePointer(host, state.ShiftValue, sample.Y, saved.Y, Axis::y);
  }
}

// What the error report knows the accelerator's failures by: apart from the tick's timer, so that
// a tick that completes does not count as the failure cleared.
const ui::TObject& ReportSource() {
  static const ui::TObject source;
  return source;
}

}  // namespace

void AcceleratorStep(Host& host, AcceleratorState& state, ui::TComponent& strip, std::int32_t sensitivity,
                     const std::string& shiftText, TPoint& sample) {
  state.SensitivityValue = sensitivity;
  state.ShiftValue = shiftText;
  NoteShiftText(state);
  if (strip.Tag() == 0) {
    state.LastPointerPos = sample;
    strip.SetTag(1);
  }
  try {
    PushAxes(host, state, sample);
  } catch (const EVariantError&) {
    state.FailedShiftValue = state.ShiftValue;
    throw;
  }
  // A failed read keeps the tick's own sample.
  if (const std::optional<TPoint> ended = host.GetCursorPos()) sample = *ended;
  state.LastPointerPos = sample;
}

void ReportingAcceleratorStep(Host& host, AcceleratorState& state, ui::TComponent& strip, std::int32_t sensitivity,
                              const std::string& shiftText, TPoint& sample) {
  ui::Guarded(
      &ReportSource(), [&] { AcceleratorStep(host, state, strip, sensitivity, shiftText, sample); },
      ui::ErrorOrigin::Timer);
}

void AcceleratorOff(AcceleratorState&, ui::TComponent& strip) { strip.SetTag(0); }

}  // namespace marqel
