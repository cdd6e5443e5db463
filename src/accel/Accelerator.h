// Tivrel, the pointer accelerator: the first work of the strip's tick while it is switched on.
#pragma once

#include <cstdint>
#include <string>

#include "shell/Host.h"
#include "ui/Component.h"

namespace marqel {

// What the accelerator keeps from one run to the next, for the whole run of the program.
struct AcceleratorState {
  TPoint LastPointerPos{};
  std::int32_t SensitivityValue = 0;
  std::string ShiftValue;
};

// One run inside the tick. `strip` holds the position-saved flag in its Tag. `sample` is the
// tick's pointer sample; afterwards it holds the position read after the pushes.
void AcceleratorStep(Host& host, AcceleratorState& state, ui::TComponent& strip, std::int32_t sensitivity,
                     const std::string& shiftText, TPoint& sample);

// The tick's call on every tick on which the accelerator is switched off.
void AcceleratorOff(AcceleratorState& state, ui::TComponent& strip);

}  // namespace marqel
