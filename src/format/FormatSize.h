// Byte counts as the strip shows them: scaled to kilobytes or megabytes, digits grouped in threes
// by single spaces, optionally followed by the unit.
#pragma once

#include <cstdint>
#include <string>

namespace marqel {

// The scales FormatSize knows; any other code leaves the count as it is and adds no unit.
enum SizeScale : int {
  ScaleBytes = 0,      // the count itself, unit " BYTES"
  ScaleKilobytes = 1,  // count / 1024, remainder dropped, unit " KB"
  ScaleMegabytes = 2,  // count / 1048576 to the nearest, halves to even, unit " MB"
};

// A negative count gives "-" before the grouped magnitude ("-1 234 MB"); a magnitude that comes
// out as 0 after scaling gets no sign.
std::string FormatSize(std::int64_t count, int scale, bool withUnit);

}  // namespace marqel
