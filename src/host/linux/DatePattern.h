// The locale's date format (LC_TIME's D_FMT) as the program's short date pattern.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Latin1.h"

namespace marqel::linuxhost {

// D_FMT in the program's tokens: %d "dd", %e "d", %m "mm", %y "yy", %Y "yyyy", %D "mm/dd/yy",
// %F "yyyy-mm-dd", "-" dropping a leading zero; month names become "mm"; weekday names and
// other conversions are left out with the text that ties them to the date. Separators are
// kept, quoted when they hold letters; one that Latin-1 cannot hold becomes "/" between two
// fields and is left out at either end. Nothing when no field remains.
std::optional<std::string> ShortDatePattern(std::string_view dateFormat, TextEncoding encoding);

}  // namespace marqel::linuxhost
