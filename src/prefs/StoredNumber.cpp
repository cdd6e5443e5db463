/*
 * Turns a C-style hexadecimal prefix into the parser's own before parsing: "0x1B" becomes "$1B",
 * which is 27.
 */
#include "StoredNumber.h"

#include <string>

#include "ui/IntText.h"

namespace marqel {

std::optional<std::int32_t> ReadStoredNumber(std::string_view data) {
  std::string text(data.substr(0, data.find('\0')));
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.replace(0, 2, "$");
  return ui::ParseInt32(text);
}

}  // namespace marqel
