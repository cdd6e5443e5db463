#include "Accelerator.h"

namespace marqel {

void AcceleratorStep(Host&, AcceleratorState&, ui::TComponent&, std::int32_t, const std::string&, TPoint&) {}

void AcceleratorOff(AcceleratorState&, ui::TComponent&) {}

}  // namespace marqel
