// The locale's pictures in the program's pattern language.
#include <gtest/gtest.h>

#include <string>

#include "host/windows/WindowsLocale.h"

namespace marqel {
namespace {

// Checks how Windows time and date pictures, and the locale's decimal separator text, are turned
// into the program's own forms. Both parameterised suites share one row type, a Windows picture
// and the exact pattern expected for it; one suite passes the picture to LongTimeFormatFrom, the
// other to ShortDateFormatFrom. The inputs are literals, so no row asks the system for its own
// locale settings.
struct Conversion {
  const char* windows;
  const char* pattern;
};

class LongTimeTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(LongTimeTest, KeepsTheHourLeadingZeroAndTheDesignatorsPlace) {
  EXPECT_EQ(LongTimeFormatFrom(GetParam().windows), GetParam().pattern);
}

// Only the hour's width, the kind of clock and the designator's side vary in the result; minutes
// and seconds come out as mm:ss even where the picture has no seconds, as in "'Uhr' HH:mm". The
// case of the hour letter matters: "H:mm:ss" gives "h:mm:ss", but "h:mm:ss" gains AMPM.
INSTANTIATE_TEST_SUITE_P(
    TimeFormats, LongTimeTest,
    ::testing::Values(Conversion{"h:mm:ss tt", "h:mm:ss AMPM"},   // English (United States)
                      Conversion{"hh:mm:ss tt", "hh:mm:ss AMPM"},
                      Conversion{"tt h:mm:ss", "AMPM h:mm:ss"},    // the designator first
                      Conversion{"tt hh:mm:ss", "AMPM hh:mm:ss"},
                      Conversion{"HH:mm:ss", "hh:mm:ss"},          // 24-hour clock with a leading zero
                      Conversion{"H:mm:ss", "h:mm:ss"},
                      Conversion{"H.mm.ss", "h:mm:ss"},            // the program always writes ":"
                      Conversion{"h:mm:ss", "h:mm:ss AMPM"},       // a 12-hour clock without its designator
                      Conversion{"'Uhr' HH:mm", "hh:mm:ss"},       // quoted text is no format letter
                      Conversion{"'h' H:mm:ss", "h:mm:ss"},
                      Conversion{"", "h:mm:ss"}));

class ShortDateTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(ShortDateTest, KeepsThePictureWithoutTheEra) {
  EXPECT_EQ(ShortDateFormatFrom(GetParam().windows), GetParam().pattern);
}

// An era goes together with the space after it, while a quoted 'g' is literal text and stays. If
// nothing is left, as with "g", the result is the same "m/d/yy" as for an empty picture.
INSTANTIATE_TEST_SUITE_P(DateFormats, ShortDateTest,
                         ::testing::Values(Conversion{"M/d/yyyy", "M/d/yyyy"}, Conversion{"dd.MM.yyyy", "dd.MM.yyyy"},
                                           Conversion{"yyyy-MM-dd", "yyyy-MM-dd"},
                                           Conversion{"gg yyyy/MM/dd", "yyyy/MM/dd"},
                                           Conversion{"d 'de' MMMM", "d 'de' MMMM"},
                                           Conversion{"'g' d.M.yy", "'g' d.M.yy"}, Conversion{"", "m/d/yy"},
                                           Conversion{"g", "m/d/yy"}));

TEST(DecimalSeparatorTest, IsTheLocalesFirstCharacterOrAFullStop) {
  EXPECT_EQ(DecimalSeparatorFrom(","), ',');
  EXPECT_EQ(DecimalSeparatorFrom("."), '.');
  EXPECT_EQ(DecimalSeparatorFrom(""), '.');
}

}  // namespace
}  // namespace marqel
