// The locale's time format (LC_TIME's T_FMT and T_FMT_AMPM) as the program's long time pattern.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marqel::linuxhost {

// "h:mm:ss" or "hh:mm:ss" (the leading zero when the locale's hour is %H or %I rather than %k
// or %l), with "AMPM" before or after it when the locale keeps a 12-hour clock, placed as the
// locale places %p. Nothing when the pattern has no hour.
std::optional<std::string> LongTimePattern(std::string_view timeFormat, std::string_view timeFormatAmPm);

}  // namespace marqel::linuxhost
