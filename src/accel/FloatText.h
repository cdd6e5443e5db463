// Reading a real number from text, as the platform's float conversion does: spaces around the
// number skipped, an optional sign, digits with at most one decimal separator (the caller's, the
// user's locale), and an optional exponent "e" or "E" with an optional sign and digits. Nothing
// else may stand in the text. Independent of the C library's locale.
#pragma once

#include <optional>
#include <string_view>

namespace marqel {

// The number `text` holds; nothing when it holds none or one too large for a double. A number too
// small for a double reads as zero.
std::optional<double> ParseDouble(std::string_view text, char decimalSeparator);

}  // namespace marqel
