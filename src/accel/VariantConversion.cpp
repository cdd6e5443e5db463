/*
 * Hands the text to ParseDouble and turns its empty result into an EVariantError for the caller.
 */
#include "VariantConversion.h"

#include "FloatText.h"
#include "ui/FormatSettings.h"

namespace marqel {

double VariantTextToDouble(std::string_view text) {
  const std::optional<double> value = ParseDouble(text, ui::FormatSettings.DecimalSeparator);
  if (!value) throw EVariantError();
  return *value;
}

}  // namespace marqel
