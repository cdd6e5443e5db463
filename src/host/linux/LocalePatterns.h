// The user's locale turned into the program's time and date patterns, designators and decimal
// separator (ui::TFormatSettings, ui/FormatSettings.h). The locale's texts come in as the C
// library gives them, so the translation can be fed any locale.
#pragma once

#include <string>

#include "DatePattern.h"
#include "Latin1.h"
#include "TimePattern.h"
#include "host/Host.h"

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

// The whole set, with the program's defaults where the locale gives nothing usable: a
// designator or radix that Latin-1 cannot hold as it stands keeps its default.
ui::TFormatSettings TranslateLocale(const LocaleTexts& texts);

}  // namespace marqel::linuxhost
