// Reading a whole number from text, as the platform's integer conversion does: leading spaces
// skipped, then "$" and hexadecimal digits (a 32-bit pattern, so "$FFFFFFFF" is -1), or an
// optional sign and decimal digits within the signed 32-bit range. Nothing may follow the
// digits. Independent of the C library's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace marqel::ui {

std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace marqel::ui
