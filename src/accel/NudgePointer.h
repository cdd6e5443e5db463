// One extra move of the pointer along one axis: half the motion the tick saw (from `saved` to
// `current`, halved toward zero) plus the Shift amount in the direction of the motion, rounded
// to the nearest pixel with halves to even. The pointer is read once and moved once; the other
// coordinate stays where the read found it.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/Host.h"

namespace marqel {

enum class Axis { x, y };

// `shiftValue` is read only when there is a push to make, and throws EVariantError when it holds
// no number; nothing moves then. A half motion of 0 has no direction and gives no push, and
// neither does a push that would leave the signed 32-bit range.
void NudgePointer(Host& host, std::string_view shiftValue, std::int32_t current, std::int32_t saved, Axis axis);

}  // namespace marqel
