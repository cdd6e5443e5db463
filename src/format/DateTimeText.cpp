#include "DateTimeText.h"

#include <cctype>

namespace marqel {
namespace {

constexpr std::string_view kDesignator = "AMPM";

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsQuote(char c) { return c == '\'' || c == '"'; }

bool DesignatorAt(std::string_view pattern, std::size_t position) {
  if (pattern.size() - position < kDesignator.size()) return false;
  for (std::size_t i = 0; i < kDesignator.size(); ++i) {
    if (Lower(pattern[position + i]) != Lower(kDesignator[i])) return false;
  }
  return true;
}

// How many times the letter at `position` repeats from there on, in either case.
std::size_t RunLength(std::string_view pattern, std::size_t position) {
  std::size_t end = position;
  while (end < pattern.size() && Lower(pattern[end]) == Lower(pattern[position])) ++end;
  return end - position;
}

// Copies a quoted literal without its quotes; an unclosed quote runs to the end. Returns the
// position after the literal.
std::size_t AppendQuoted(std::string_view pattern, std::size_t position, std::string& text) {
  const std::size_t close = pattern.find(pattern[position], position + 1);
  const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
  text.append(pattern.substr(position + 1, end - position - 1));
  return close == std::string_view::npos ? end : end + 1;
}

std::string Number(int value, std::size_t run) {
  std::string digits = std::to_string(value);
  if (run >= 2 && digits.size() < 2) digits.insert(0, 1, '0');
  return digits;
}

bool HasDesignator(std::string_view pattern) {
  for (std::size_t position = 0; position < pattern.size();) {
    if (IsQuote(pattern[position])) {
      std::string ignored;
      position = AppendQuoted(pattern, position, ignored);
    } else if (DesignatorAt(pattern, position)) {
      return true;
    } else {
      ++position;
    }
  }
  return false;
}

int TwelveHour(int hour) {
  const int onDial = hour % 12;
  return onDial == 0 ? 12 : onDial;
}

std::string YearText(int year, std::size_t run) {
  if (run >= 3) {
    std::string digits = std::to_string(year);
    if (year >= 0 && digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return digits;
  }
  return Number((year % 100 + 100) % 100, 2);
}

// Walks a pattern: quoted text is copied without its quotes, every other run of one letter
// goes to `field` (which appends the field's text and returns false for a letter it does not
// know, to copy the run as it is). `designator`, where given, is tried first at each place.
template <class Designator, class Field>
std::string FormatPattern(std::string_view pattern, Designator designator, Field field) {
  std::string text;
  for (std::size_t position = 0; position < pattern.size();) {
    if (IsQuote(pattern[position])) {
      position = AppendQuoted(pattern, position, text);
      continue;
    }
    if (const std::size_t taken = designator(pattern, position, text)) {
      position += taken;
      continue;
    }
    const std::size_t run = RunLength(pattern, position);
    if (!field(Lower(pattern[position]), run, text)) text.append(pattern.substr(position, run));
    position += run;
  }
  return text;
}

}  // namespace

std::string FormatTimeText(std::string_view pattern, const LocalDateTime& moment, std::string_view amText,
                           std::string_view pmText) {
  const bool twelveHour = HasDesignator(pattern);
  auto designator = [&](std::string_view p, std::size_t position, std::string& text) -> std::size_t {
    if (!DesignatorAt(p, position)) return 0;
    text.append(moment.Hour < 12 ? amText : pmText);
    return kDesignator.size();
  };
  return FormatPattern(pattern, designator, [&](char letter, std::size_t run, std::string& text) {
    switch (letter) {
      case 'h': text += Number(twelveHour ? TwelveHour(moment.Hour) : moment.Hour, run); return true;
      case 'm': text += Number(moment.Minute, run); return true;
      case 's': text += Number(moment.Second, run); return true;
      default: return false;
    }
  });
}

std::string FormatDateText(std::string_view pattern, const LocalDateTime& moment) {
  auto noDesignator = [](std::string_view, std::size_t, std::string&) -> std::size_t { return 0; };
  return FormatPattern(pattern, noDesignator, [&](char letter, std::size_t run, std::string& text) {
    switch (letter) {
      case 'd': text += Number(moment.Day, run); return true;
      case 'm': text += Number(moment.Month, run); return true;
      case 'y': text += YearText(moment.Year, run); return true;
      default: return false;
    }
  });
}

}  // namespace marqel
