// A block device's number as the kernel writes it ("8:17"): major and minor.
#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace marqel::linuxhost {

struct DeviceNumber {
  unsigned Major = 0;
  unsigned Minor = 0;
  auto operator<=>(const DeviceNumber&) const = default;
};

// "MAJOR:MINOR" in decimal, surrounding white space allowed; nothing for anything else.
std::optional<DeviceNumber> ParseDeviceNumber(std::string_view text);

}  // namespace marqel::linuxhost
