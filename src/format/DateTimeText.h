// The local time and date as text, by the locale's patterns (ui::FormatSettings fills them from
// the host at start-up).
//
// Time patterns: "h" the hour, "hh" the hour with a leading zero, "mm" the minutes, "ss" the
// seconds ("m" and "s" without the leading zero), "AMPM" the morning or afternoon text; with
// "AMPM" anywhere in the pattern the hour runs 12, 1, ..., 11, else 0 to 23.
// Date patterns: "d"/"dd" the day, "m"/"mm" the month, "yy" the year's last two digits, "yyyy"
// (any run of three or more) the whole year.
// Letters match in either case. Any other character, and anything between single or double
// quotes, is copied as it stands.
#pragma once

#include <string>
#include <string_view>

#include "host/Host.h"

namespace marqel {

std::string FormatTimeText(std::string_view pattern, const LocalDateTime& moment, std::string_view amText,
                           std::string_view pmText);

std::string FormatDateText(std::string_view pattern, const LocalDateTime& moment);

}  // namespace marqel
