/*
 * Reads the user's locale items as text and rewrites the time and date pictures into the program's
 * patterns. ReadUserLocale fetches each item and passes the pictures and the decimal text through
 * the converters, which work on plain strings and make no system calls. Both picture converters
 * skip quoted text through ForEachUnquoted, so literal letters are not taken for format letters.
 */
#include "WindowsLocale.h"

#include <optional>

#include <windows.h>

namespace marqel {
namespace {

// Calls `visit(position, letter)` for each character of a Windows picture that lies outside
// quotes ('...'), where letters are format letters.
template <class Visit>
void ForEachUnquoted(std::string_view picture, Visit visit) {
  // A doubled quote inside a literal flips this twice and so leaves the state as it was.
  bool quoted = false;
  for (std::size_t position = 0; position < picture.size(); ++position) {
    const char c = picture[position];
    if (c == '\'') {
      quoted = !quoted;
    } else if (!quoted) {
      visit(position, c);
    }
  }
}

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string LocaleText(LCTYPE item) {
  char buffer[256] = {};
  const int length = GetLocaleInfoA(LOCALE_USER_DEFAULT, item, buffer, sizeof buffer);
  // The length is 0 on failure, which reads as empty text; the converters then supply their
  // defaults.
  return length > 0 ? std::string(buffer) : std::string();
}

}  // namespace

std::string LongTimeFormatFrom(std::string_view windowsTimeFormat) {
  std::optional<std::size_t> hourAt;
  std::optional<std::size_t> designatorAt;
  char hourLetter = 'H';
  bool leadingZero = false;
  ForEachUnquoted(windowsTimeFormat, [&](std::size_t position, char c) {
    if ((c == 'h' || c == 'H') && !hourAt) {
      hourAt = position;
      hourLetter = c;
      // The hour is padded when its letter is doubled: "hh" gives true, "h:" false.
      leadingZero = position + 1 < windowsTimeFormat.size() && windowsTimeFormat[position + 1] == c;
    } else if (c == 't' && !designatorAt) {
      designatorAt = position;
    }
  });
  const std::string time = std::string(leadingZero ? "hh" : "h") + ":mm:ss";
  // "H:mm:ss" ends here as "h:mm:ss". "tt h:mm" has its designator at 0 and its hour at 3, giving
  // "AMPM h:mm:ss". A 12-hour picture without a designator gets AMPM at the end.
  if (hourLetter != 'h') return time;
  const bool designatorFirst = designatorAt && *designatorAt < *hourAt;
  return designatorFirst ? "AMPM " + time : time + " AMPM";
}

std::string ShortDateFormatFrom(std::string_view windowsShortDate) {
  std::string pattern(windowsShortDate);
  std::string withoutEra;
  std::size_t copied = 0;
  ForEachUnquoted(windowsShortDate, [&](std::size_t position, char c) {
    if (c != 'g') return;
    // Copies the stretch since the last era letter. "gg yyyy/M/d" leaves " yyyy/M/d", and trimming
    // removes the space.
    withoutEra.append(pattern, copied, position - copied);
    copied = position + 1;
  });
  withoutEra.append(pattern, copied, std::string::npos);
  std::string result = Trimmed(withoutEra);
  return result.empty() ? "m/d/yy" : result;
}

char DecimalSeparatorFrom(std::string_view windowsDecimal) {
  // Only the first character of a longer separator is kept.
  return windowsDecimal.empty() ? '.' : windowsDecimal.front();
}

ui::TFormatSettings ReadUserLocale() {
  ui::TFormatSettings formats;
  formats.LongTimeFormat = LongTimeFormatFrom(LocaleText(LOCALE_STIMEFORMAT));
  formats.ShortDateFormat = ShortDateFormatFrom(LocaleText(LOCALE_SSHORTDATE));
  formats.TimeAMString = LocaleText(LOCALE_S1159);
  formats.TimePMString = LocaleText(LOCALE_S2359);
  formats.DecimalSeparator = DecimalSeparatorFrom(LocaleText(LOCALE_SDECIMAL));
  return formats;
}

}  // namespace marqel
