/*
 * Starts from the default format settings and overwrites each one only when its locale text
 * converts, so one unusable text leaves the others unaffected.
 */
#include "LocalePatterns.h"

#include "DatePattern.h"
#include "TimePattern.h"

namespace marqel::linuxhost {

ui::TFormatSettings TranslateLocale(const LocaleTexts& texts) {
  ui::TFormatSettings formats;
  if (auto time = LongTimePattern(texts.TimeFormat, texts.TimeFormatAmPm)) formats.LongTimeFormat = *time;
  if (auto date = ShortDatePattern(texts.DateFormat, texts.TimeEncoding)) formats.ShortDateFormat = *date;
  if (auto am = ToLatin1Exactly(texts.AmText, texts.TimeEncoding)) formats.TimeAMString = *am;
  if (auto pm = ToLatin1Exactly(texts.PmText, texts.TimeEncoding)) formats.TimePMString = *pm;
  const auto radix = ToLatin1Exactly(texts.Radix, texts.NumericEncoding);
  // The separator is a single char, so an empty or longer radix keeps the default, as does U+066B,
  // which lies above 0xFF.
  if (radix && radix->size() == 1) formats.DecimalSeparator = (*radix)[0];
  return formats;
}

}  // namespace marqel::linuxhost
