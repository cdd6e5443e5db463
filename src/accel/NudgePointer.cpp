#include "NudgePointer.h"

#include <cmath>
#include <limits>
#include <optional>

#include "VariantConversion.h"

namespace marqel {
namespace {

// To the nearest integer, an exact half to the even neighbour, whatever the floating-point
// rounding mode is.
double RoundHalfEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction > 0.5) return lower + 1;
  if (fraction < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1;
}

// Where the push takes the coordinate; nothing when the push or its result leaves the signed
// 32-bit range (or the push is not a number at all).
std::optional<std::int32_t> PushedCoordinate(std::int32_t current, double push) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  if (!(push >= static_cast<double>(lowest) && push <= static_cast<double>(highest))) return std::nullopt;
  const std::int64_t target = std::int64_t{current} + static_cast<std::int64_t>(push);
  if (target < lowest || target > highest) return std::nullopt;
  return static_cast<std::int32_t>(target);
}

}  // namespace

void NudgePointer(Host& host, std::string_view shiftValue, std::int32_t current, std::int32_t saved, Axis axis) {
  // A failed read leaves the point as it was before the read: (0, 0).
  const TPoint now = host.GetCursorPos().value_or(TPoint{});
  const std::int64_t half = (std::int64_t{current} - saved) / 2;
  if (half == 0) return;
  const double direction = half > 0 ? 1.0 : -1.0;
  const double shift = VariantTextToDouble(shiftValue);
  const double sum = static_cast<double>(half) + direction * shift;
  const std::optional<std::int32_t> target = PushedCoordinate(current, RoundHalfEven(sum));
  if (!target) return;
  host.SetCursorPos(axis == Axis::x ? TPoint{*target, now.Y} : TPoint{now.X, *target});
}

}  // namespace marqel
