// The user's locale as Windows describes it (GetLocaleInfoA), turned into the pattern language
// of ui::TFormatSettings (ui/FormatSettings.h).
//
// The long time format keeps what the program shows of the locale's time format: the hour as
// "h", or "hh" when the locale writes a leading zero, then ":mm:ss", and on a 12-hour clock the
// "AMPM" designator before or after the time as the locale places it. The short date format
// is the locale's short date picture (its letters mean the same in either case), without the
// era, which the program does not show; "m/d/yy" when the locale gives none.
#pragma once

#include <string>
#include <string_view>

#include "host/Host.h"

namespace marqel {

std::string LongTimeFormatFrom(std::string_view windowsTimeFormat);
std::string ShortDateFormatFrom(std::string_view windowsShortDate);
char DecimalSeparatorFrom(std::string_view windowsDecimal);

// Reads the current user's locale.
ui::TFormatSettings ReadUserLocale();

}  // namespace marqel
