/*
 * Derives the long time pattern from the order of the conversions alone: the locale's separators
 * are dropped, and minutes and seconds are appended as ":mm:ss" whatever the locale says.
 * TimeConversions first expands the composite conversions, so that FindHour and DesignatorFirst
 * can compare plain positions in one list. The first hour found decides both the leading zero and
 * the clock.
 */
#include "TimePattern.h"

#include <vector>

#include "StrftimeTokens.h"

namespace marqel::linuxhost {
namespace {

constexpr std::string_view kDesignator = "AMPM";
constexpr std::string_view kMinutesAndSeconds = ":mm:ss";

bool IsHour(char c) { return c == 'H' || c == 'I' || c == 'k' || c == 'l'; }
bool IsTwelveHour(char c) { return c == 'I' || c == 'l'; }
bool IsDesignator(char c) { return c == 'p' || c == 'P'; }

StrftimeToken Conversion(char c) { return {c, 0, {}}; }

// The conversions of a time pattern in order, with %T, %R and %r spelled out (%r by the
// locale's 12-hour pattern, or the C library's when it is itself given as %r).
std::vector<StrftimeToken> TimeConversions(std::string_view format, std::string_view twelveHourFormat) {
  std::vector<StrftimeToken> conversions;
  for (const StrftimeToken& token : TokenizeStrftime(format)) {
    switch (token.Conversion) {
      case 0: break;
      case 'T': conversions.insert(conversions.end(), {Conversion('H'), Conversion('M'), Conversion('S')}); break;
      case 'R': conversions.insert(conversions.end(), {Conversion('H'), Conversion('M')}); break;
      case 'r': {
        // The nested call gets no 12-hour pattern, so a %r inside the locale's own pattern falls
        // back to the fixed text, which holds no %r. That ends the recursion.
        const auto spelled = twelveHourFormat.empty() ? TimeConversions("%I:%M:%S %p", {})
                                                      : TimeConversions(twelveHourFormat, {});
        conversions.insert(conversions.end(), spelled.begin(), spelled.end());
        break;
      }
      default: conversions.push_back(token); break;
    }
  }
  return conversions;
}

// The result points into `conversions`, so the vector must outlive it unchanged. With no hour,
// `index` ends at the vector's size.
const StrftimeToken* FindHour(const std::vector<StrftimeToken>& conversions, std::size_t& index) {
  for (index = 0; index < conversions.size(); ++index) {
    if (IsHour(conversions[index].Conversion)) return &conversions[index];
  }
  return nullptr;
}

// An explicit flag wins over the conversion's default: "%-I" gives "h" and "%0l" gives "hh".
bool HasLeadingZero(const StrftimeToken& hour) {
  if (hour.Padding == '0') return true;
  if (hour.Padding == '-' || hour.Padding == '_') return false;
  return hour.Conversion == 'H' || hour.Conversion == 'I';
}

// Whether the designator comes before the hour; nothing when the pattern has no designator
// and hour.
std::optional<bool> DesignatorFirst(const std::vector<StrftimeToken>& conversions) {
  std::size_t hourIndex = 0;
  if (FindHour(conversions, hourIndex) == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < conversions.size(); ++i) {
    if (IsDesignator(conversions[i].Conversion)) return i < hourIndex;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LongTimePattern(std::string_view timeFormat, std::string_view timeFormatAmPm) {
  const std::vector<StrftimeToken> conversions = TimeConversions(timeFormat, timeFormatAmPm);
  std::size_t hourIndex = 0;
  const StrftimeToken* hour = FindHour(conversions, hourIndex);
  if (hour == nullptr) return std::nullopt;
  const std::string time = (HasLeadingZero(*hour) ? "hh" : "h") + std::string(kMinutesAndSeconds);
  if (!IsTwelveHour(hour->Conversion)) return time;
  std::optional<bool> designatorFirst = DesignatorFirst(conversions);
  // A format such as "%I:%M:%S" has no designator to place, so the 12-hour pattern is asked: "%p
  // %I:%M:%S" there gives "AMPM hh:mm:ss". If that leaves it open too, the designator goes last.
  if (!designatorFirst) designatorFirst = DesignatorFirst(TimeConversions(timeFormatAmPm, {}));
  if (designatorFirst.value_or(false)) return std::string(kDesignator) + " " + time;
  return time + " " + std::string(kDesignator);
}

}  // namespace marqel::linuxhost
