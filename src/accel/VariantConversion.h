// The Shift text turned into a number at the moment a push needs it, with the user's decimal
// separator. A text that holds no number fails the way the platform's conversion does.
#pragma once

#include <stdexcept>
#include <string_view>

namespace marqel {

class EVariantError : public std::runtime_error {
 public:
  EVariantError() : std::runtime_error("Invalid variant type conversion") {}
};

// `text` read as a double with ui::FormatSettings.DecimalSeparator; throws EVariantError when it
// holds no number (an empty text, a lone sign, a number too large for a double).
double VariantTextToDouble(std::string_view text);

}  // namespace marqel
