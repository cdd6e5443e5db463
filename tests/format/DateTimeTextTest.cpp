// The time and date texts of the strip's status line, by the locale's patterns.
#include <gtest/gtest.h>

#include <string>

#include "format/DateTimeText.h"

namespace marqel::test {
namespace {

// Two tables drive the formatters: each row's pattern and moment go to FormatTimeText or
// FormatDateText, and the result must equal the row's text exactly. Moments are spelled out
// through At, so no result hangs on the machine's clock or time zone. The time table always passes
// AM and PM; a separate test covers other designators.
LocalDateTime At(int year, int month, int day, int hour, int minute, int second) {
  return {year, month, day, hour, minute, second};
}

struct TimeCase {
  std::string pattern;
  LocalDateTime moment;
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TimeCase.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << '"' << c.pattern << "\" -> " << c.expected; }

class TimeText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeText, RendersThePattern) {
  const TimeCase& c = GetParam();
  EXPECT_EQ(FormatTimeText(c.pattern, c.moment, "AM", "PM"), c.expected);
}

// AMPM changes the hour wherever it stands: 18 becomes 6 both before and after it. Quoted text is
// copied without that effect, so 'am' leaves 17 as it is, and an unclosed quote runs to the end of
// the pattern.
INSTANTIATE_TEST_SUITE_P(
    Patterns, TimeText,
    ::testing::Values(
        TimeCase{"h:mm:ss", At(2026, 1, 1, 9, 5, 7), "9:05:07"},
        TimeCase{"hh:mm:ss", At(2026, 1, 1, 9, 5, 7), "09:05:07"},
        TimeCase{"hh:mm:ss", At(2026, 1, 1, 23, 59, 59), "23:59:59"},
        TimeCase{"h:mm:ss", At(2026, 1, 1, 0, 0, 0), "0:00:00"},
        // With the designator the hour runs on the 12-hour dial: midnight and noon are 12.
        TimeCase{"h:mm:ss AMPM", At(2026, 1, 1, 0, 30, 0), "12:30:00 AM"},
        TimeCase{"h:mm:ss AMPM", At(2026, 1, 1, 11, 59, 59), "11:59:59 AM"},
        TimeCase{"h:mm:ss AMPM", At(2026, 1, 1, 12, 0, 0), "12:00:00 PM"},
        TimeCase{"hh:mm:ss AMPM", At(2026, 1, 1, 13, 4, 5), "01:04:05 PM"},
        TimeCase{"AMPM h:mm:ss", At(2026, 1, 1, 18, 4, 5), "PM 6:04:05"},
        TimeCase{"h:mm:ss ampm", At(2026, 1, 1, 18, 4, 5), "6:04:05 PM"},
        // Other separators, single-letter fields and quoted literals.
        TimeCase{"hh.mm.ss", At(2026, 1, 1, 7, 8, 9), "07.08.09"},
        TimeCase{"h:m:s", At(2026, 1, 1, 7, 8, 9), "7:8:9"},
        TimeCase{"hh'h'mm", At(2026, 1, 1, 7, 8, 9), "07h08"},
        TimeCase{"hh\"h\"mm 'am'", At(2026, 1, 1, 17, 8, 9), "17h08 am"},
        TimeCase{"hh 'unclosed", At(2026, 1, 1, 17, 8, 9), "17 unclosed"},
        TimeCase{"", At(2026, 1, 1, 17, 8, 9), ""}));

// Hours 1 and 13 both print as 1 here, so only the designator tells them apart.
TEST(TimeTextDesignators, AreTheLocalesOwnTexts) {
  EXPECT_EQ(FormatTimeText("h:mm AMPM", At(2026, 1, 1, 1, 2, 3), "vorm.", "nachm."), "1:02 vorm.");
  EXPECT_EQ(FormatTimeText("h:mm AMPM", At(2026, 1, 1, 13, 2, 3), "vorm.", "nachm."), "1:02 nachm.");
  EXPECT_EQ(FormatTimeText("h:mm AMPM", At(2026, 1, 1, 13, 2, 3), "", ""), "1:02 ");
}

struct DateCase {
  std::string pattern;
  LocalDateTime moment;
  std::string expected;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.pattern << "\" -> " << c.expected; }

class DateText : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateText, RendersThePattern) {
  const DateCase& c = GetParam();
  EXPECT_EQ(FormatDateText(c.pattern, c.moment), c.expected);
}

// In a date pattern m is the month: the minutes here are 0, so a mix-up would turn 3/7/26 into
// 0/7/26. A short year keeps its zero (2005 gives 05), and quotes keep the d of 'de' from being
// read as the day.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateText,
    ::testing::Values(
        DateCase{"m/d/yy", At(2026, 3, 7, 0, 0, 0), "3/7/26"},
        DateCase{"mm/dd/yyyy", At(2026, 3, 7, 0, 0, 0), "03/07/2026"},
        DateCase{"dd.mm.yyyy", At(2026, 12, 22, 0, 0, 0), "22.12.2026"},
        DateCase{"yyyy-mm-dd", At(2026, 12, 22, 0, 0, 0), "2026-12-22"},
        DateCase{"d/m/yy", At(2005, 10, 31, 0, 0, 0), "31/10/05"},
        DateCase{"yy", At(2000, 1, 1, 0, 0, 0), "00"},
        DateCase{"yyyy", At(987, 1, 1, 0, 0, 0), "0987"},
        DateCase{"DD.MM.YYYY", At(2026, 1, 2, 0, 0, 0), "02.01.2026"},
        DateCase{"d 'de' m", At(2026, 1, 2, 0, 0, 0), "2 de 1"},
        DateCase{"", At(2026, 1, 2, 0, 0, 0), ""}));

}  // namespace
}  // namespace marqel::test
