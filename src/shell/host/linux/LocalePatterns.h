// The user's locale turned into the program's time and date patterns (see LocaleFormats in
// shell/Host.h). The locale's texts come in as the C library gives them, so the translation can
// be fed any locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Latin1.h"
#include "shell/Host.h"

namespace marqel::linuxhost {

// What a locale's LC_TIME and LC_NUMERIC say, in their own encodings.
struct LocaleTexts {
  std::string TimeFormat;      // T_FMT: "%H:%M:%S", "%r", "%T"
  std::string TimeFormatAmPm;  // T_FMT_AMPM: "%I:%M:%S %p"
  std::string AmText;          // AM_STR
  std::string PmText;          // PM_STR
  std::string DateFormat;      // D_FMT: "%m/%d/%y", "%d.%m.%Y"
  TextEncoding TimeEncoding = TextEncoding::Utf8;
  std::string Radix;           // RADIXCHAR: "." or ","
  TextEncoding NumericEncoding = TextEncoding::Utf8;
};

// "h:mm:ss" or "hh:mm:ss" (the leading zero when the locale's hour is %H or %I rather than %k
// or %l), with "AMPM" before or after it when the locale keeps a 12-hour clock, placed as the
// locale places %p. Nothing when the pattern has no hour.
std::optional<std::string> LongTimePattern(std::string_view timeFormat, std::string_view timeFormatAmPm);

// D_FMT in the program's tokens: %d "dd", %e "d", %m "mm", %y "yy", %Y "yyyy", %D "mm/dd/yy",
// %F "yyyy-mm-dd", "-" dropping a leading zero; month names become "mm"; weekday names and
// other conversions are left out with the text that ties them to the date. Separators are
// kept, quoted when they hold letters; one that Latin-1 cannot hold becomes "/" between two
// fields and is left out at either end. Nothing when no field remains.
std::optional<std::string> ShortDatePattern(std::string_view dateFormat, TextEncoding encoding);

// The whole set, with the program's defaults where the locale gives nothing usable: a
// designator or radix that Latin-1 cannot hold as it stands keeps its default.
LocaleFormats TranslateLocale(const LocaleTexts& texts);

}  // namespace marqel::linuxhost
