// The user's locale as the program uses it: the host reads it (Host::Locale) and start-up
// copies it here once, before anything is created.
//
// The patterns are in the language of the program's time and date formatting: "h"/"hh",
// "mm", "ss", "AMPM" for the designator; "d"/"dd", "m"/"mm", "yy"/"yyyy" and literal
// separators for the date.
#pragma once

#include <string>

namespace marqel::ui {

struct TFormatSettings {
  char DecimalSeparator = '.';
  std::string LongTimeFormat = "h:mm:ss";  // "h" or "hh", ":mm:ss", optionally "AMPM" before or after
  std::string ShortDateFormat = "m/d/yy";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
};

inline TFormatSettings FormatSettings;

}  // namespace marqel::ui
