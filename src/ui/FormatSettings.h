// The user's locale as the program uses it, filled once at start-up from the host.
#pragma once

#include <string>

namespace ui {

struct TFormatSettings {
  char DecimalSeparator = '.';
  std::string LongTimeFormat = "h:mm:ss";  // "h" or "hh", ":mm:ss", optionally "AMPM" before or after
  std::string ShortDateFormat = "m/d/yy";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
};

inline TFormatSettings FormatSettings;

}  // namespace ui
