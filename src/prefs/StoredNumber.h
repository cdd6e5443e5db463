// The number rule of the stored preferences: how a value's text data becomes a signed 32-bit
// number. The text ends at its first NUL or at the end of the data; a leading "0x" or "0X" in a
// text of more than two characters means "$"; the rest is read as ui::ParseInt32 reads it
// (leading spaces, "$" and hexadecimal digits, or a sign and decimal digits, nothing after).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace marqel {

std::optional<std::int32_t> ReadStoredNumber(std::string_view data);

}  // namespace marqel
