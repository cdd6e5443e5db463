/*
 * Parses a device number by splitting the text at its first colon and requiring each half to be a
 * whole decimal number.
 */
#include "DeviceNumber.h"

#include <charconv>

#include "TextFile.h"

namespace marqel::linuxhost {
namespace {

std::optional<unsigned> ParseUnsigned(std::string_view digits) {
  unsigned value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // from_chars stops at the first non-digit, so stop must reach the end: "8:17:1" fails because
  // its second half is "17:1". A number too large for unsigned comes back as an error.
  if (digits.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DeviceNumber> ParseDeviceNumber(std::string_view text) {
  text = TrimSpace(text);
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto major = ParseUnsigned(text.substr(0, colon));
  const auto minor = ParseUnsigned(text.substr(colon + 1));
  if (!major || !minor) return std::nullopt;
  return DeviceNumber{*major, *minor};
}

}  // namespace marqel::linuxhost
