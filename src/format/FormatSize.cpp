/*
 * Turns a signed byte count into display text by scaling and rounding its unsigned magnitude,
 * grouping the digits, and deciding the sign last from the scaled figure.
 */
#include "FormatSize.h"

namespace marqel {
namespace {

constexpr std::uint64_t kKilobyte = 1024;
constexpr std::uint64_t kMegabyte = 1048576;

std::uint64_t Magnitude(std::int64_t count) {
  // Unsigned negation, so that the most negative count has a magnitude too.
  return count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
}

std::uint64_t ToNearestMegabyte(std::uint64_t bytes) {
  std::uint64_t quotient = bytes / kMegabyte;
  const std::uint64_t remainder = bytes % kMegabyte;
  const std::uint64_t half = kMegabyte / 2;
  // A remainder of exactly half rounds up only from an odd quotient: 1572864 bytes (1.5 MB) gives
  // 2, and 2621440 (2.5 MB) also gives 2.
  if (remainder > half || (remainder == half && quotient % 2 == 1)) ++quotient;
  return quotient;
}

std::uint64_t Scaled(std::uint64_t bytes, int scale) {
  switch (scale) {
    case ScaleKilobytes: return bytes / kKilobyte;
    case ScaleMegabytes: return ToNearestMegabyte(bytes);
    default: return bytes;
  }
}

const char* UnitText(int scale) {
  switch (scale) {
    case ScaleBytes: return " BYTES";
    case ScaleKilobytes: return " KB";
    case ScaleMegabytes: return " MB";
    default: return "";
  }
}

// The first group holds one to three digits, every further group three, each after one space.
std::string GroupedDigits(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  // Subtracting 1 before the remainder keeps the first group from being empty: six digits give 3,
  // seven give 1, so 1234567 becomes "1 234 567".
  const std::size_t leading = (digits.size() - 1) % 3 + 1;
  std::string grouped = digits.substr(0, leading);
  for (std::size_t position = leading; position < digits.size(); position += 3) {
    grouped += ' ';
    grouped.append(digits, position, 3);
  }
  return grouped;
}

}  // namespace

std::string FormatSize(std::int64_t count, int scale, bool withUnit) {
  const std::uint64_t figure = Scaled(Magnitude(count), scale);
  // The test is on the scaled figure, not the count: -1000 in kilobytes scales to 0 and shows "0".
  std::string text = (count < 0 && figure != 0) ? "-" : "";
  text += GroupedDigits(figure);
  if (withUnit) text += UnitText(scale);
  return text;
}

}  // namespace marqel
