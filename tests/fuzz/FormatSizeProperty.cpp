// FormatSize against its algorithm written out plainly, over any 64-bit count, any scale code
// and either unit flag.
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "Properties.h"
#include "format/FormatSize.h"

namespace marqel::fuzz {
namespace {

__extension__ using Wide = unsigned __int128;
__extension__ using WideSigned = __int128;

// Step 1, on 128-bit numbers so that no magnitude overflows.
Wide Scaled(Wide bytes, int scale) {
  if (scale == 1) return bytes / 1024;
  if (scale != 2) return bytes;
  Wide q = bytes / 1048576;
  const Wide r = bytes % 1048576;
  if (r > 524288 || (r == 524288 && q % 2 == 1)) ++q;
  return q;
}

std::string Decimal(Wide value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return digits;
}

// Step 3 as it is written: from the right, three characters at a time, each group after one space.
std::string Grouped(const std::string& digits) {
  std::string result;
  std::size_t i = digits.size();
  while (i > 3) {
    i -= 3;
    result = " " + digits.substr(i, 3) + result;
  }
  return digits.substr(0, i) + result;
}

std::string Reference(std::int64_t count, int scale, bool withUnit) {
  const bool negative = count < 0;
  const Wide magnitude = negative ? static_cast<Wide>(-static_cast<WideSigned>(count)) : static_cast<Wide>(count);
  const Wide figure = Scaled(magnitude, scale);
  std::string text = (negative && figure != 0 ? "-" : "") + Grouped(Decimal(figure));
  if (withUnit && scale == 0) text += " BYTES";
  if (withUnit && scale == 1) text += " KB";
  if (withUnit && scale == 2) text += " MB";
  return text;
}

}  // namespace

void CheckFormatSize(std::string_view input) {
  FuzzInput in(input);
  const auto count = static_cast<std::int64_t>(in.Uint64());
  const std::uint8_t code = in.Byte();
  // Mostly the three scales; now and then any code at all.
  const int scale = code < 0xF0 ? code % 3 : static_cast<int>(in.Uint32());
  const bool withUnit = (in.Byte() & 1) != 0;
  const std::string formatted = FormatSize(count, scale, withUnit);
  const std::string expected = Reference(count, scale, withUnit);
  Require(formatted == expected, "FormatSize(" + std::to_string(count) + ", " + std::to_string(scale) + ", " +
                                     std::to_string(withUnit) + ") gives \"" + formatted + "\", not \"" + expected + "\"");
}

}  // namespace marqel::fuzz
