// The locale's LC_TIME and LC_NUMERIC texts turned into the program's time and date patterns,
// designators and decimal separator.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "format/DateTimeText.h"
#include "host/linux/LocalePatterns.h"
#include "host/linux/SystemLocale.h"

namespace marqel::linuxhost {
namespace {

// Checks the translation of strftime formats into the program's patterns at three depths.
// Parameter tables hand single formats to LongTimePattern and ShortDatePattern, and an expected
// std::nullopt there means that no pattern can be made. The Locales tests pass whole LocaleTexts
// through TranslateLocale and look at the settings that come out, including those left at their
// defaults. The SystemLocale tests begin one step earlier and let ReadSystemLocale take the texts
// from the environment, which ScopedEnvironment changes for the length of a test.
struct TimeCase {
  std::string timeFormat;
  std::string timeFormatAmPm;
  std::optional<std::string> pattern;
};

// GoogleTest finds this overload through the argument's type, so it must stay in TimeCase's
// namespace. Without it a failing case would be printed as raw bytes.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << '"' << c.timeFormat << "\" \"" << c.timeFormatAmPm << '"'; }

class TimeFormats : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeFormats, GiveTheLongTimePattern) {
  EXPECT_EQ(LongTimePattern(GetParam().timeFormat, GetParam().timeFormatAmPm), GetParam().pattern);
}

// The expected patterns differ only in the hour's width and the place of AMPM. "kl. %H.%M %z" has
// dots, a zone and no seconds, yet gives "hh:mm:ss". "%k" gives one "h", and its "0" flag brings
// back "hh". "%r" does not say where the designator goes, so the second text decides, and with
// that text empty AMPM goes last.
INSTANTIATE_TEST_SUITE_P(
    Locales, TimeFormats,
    ::testing::Values(
        // 24-hour clocks: the leading zero as the hour conversion asks.
        TimeCase{"%H:%M:%S", "%I:%M:%S %p", "hh:mm:ss"}, TimeCase{"%T", "", "hh:mm:ss"},
        TimeCase{"%k:%M:%S", "", "h:mm:ss"}, TimeCase{"%-H:%M:%S", "", "h:mm:ss"}, TimeCase{"%_H:%M:%S", "", "h:mm:ss"},
        TimeCase{"%0k:%M:%S", "", "hh:mm:ss"}, TimeCase{"%OH:%OM:%OS", "", "hh:mm:ss"},
        TimeCase{"%H\xE6\x99\x82%M\xE5\x88\x86%S\xE7\xA7\x92", "%p%I\xE6\x99\x82%M\xE5\x88\x86%S\xE7\xA7\x92", "hh:mm:ss"},
        TimeCase{"kl. %H.%M %z", "", "hh:mm:ss"}, TimeCase{"%R", "", "hh:mm:ss"},
        // 12-hour clocks: the designator after the time or before it, as the locale puts %p.
        TimeCase{"%r", "%I:%M:%S %p", "hh:mm:ss AMPM"}, TimeCase{"%l:%M:%S %p", "", "h:mm:ss AMPM"},
        TimeCase{"%I:%M:%S %P", "", "hh:mm:ss AMPM"}, TimeCase{"%p %I:%M:%S", "", "AMPM hh:mm:ss"},
        TimeCase{"%r", "%p %I\xEC\x8B\x9C %M\xEB\xB6\x84 %S\xEC\xB4\x88", "AMPM hh:mm:ss"},
        TimeCase{"%I:%M:%S", "%p %I:%M:%S", "AMPM hh:mm:ss"},  // T_FMT without %p: placed as T_FMT_AMPM does
        TimeCase{"%I.%M.%S", "", "hh:mm:ss AMPM"}, TimeCase{"%r", "", "hh:mm:ss AMPM"},
        // No hour at all: nothing, so the program keeps its default.
        TimeCase{"", "", std::nullopt}, TimeCase{"%M:%S", "", std::nullopt}, TimeCase{"%", "", std::nullopt}));

struct DateCase {
  std::string dateFormat;
  std::optional<std::string> pattern;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.dateFormat << '"'; }

class DateFormats : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateFormats, GiveTheShortDatePattern) {
  // The encoding matters even for ASCII fields, because the separators between them must be
  // decoded to learn whether Latin-1 can hold them.
  EXPECT_EQ(ShortDatePattern(GetParam().dateFormat, TextEncoding::Utf8), GetParam().pattern);
}

// "%OC%Oy-%m" shows century and short year joining into one "yyyy". "%e" gives a single "d" until
// its "0" flag makes it "dd". A quote in a separator is wrapped in the other kind of quote, so a
// double quote ends up between single ones.
INSTANTIATE_TEST_SUITE_P(
    Locales, DateFormats,
    ::testing::Values(
        DateCase{"%m/%d/%y", "mm/dd/yy"}, DateCase{"%d.%m.%Y", "dd.mm.yyyy"}, DateCase{"%-d/%-m/%y", "d/m/yy"},
        DateCase{"%e/%m/%Y", "d/mm/yyyy"}, DateCase{"%0e.%m.%Y", "dd.mm.yyyy"}, DateCase{"%D", "mm/dd/yy"},
        DateCase{"%F", "yyyy-mm-dd"}, DateCase{"%Y-%m-%d", "yyyy-mm-dd"}, DateCase{"%d.%m.%Y.", "dd.mm.yyyy."},
        DateCase{"%d. %m. %y", "dd. mm. yy"}, DateCase{"%d/%m/%Ey", "dd/mm/yy"}, DateCase{"%OC%Oy-%m", "yyyy-mm"},
        // Month names become the month's number; weekday names leave with their separator.
        DateCase{"%d %b, %Y", "dd mm, yyyy"}, DateCase{"%A %d %b %Y", "dd mm yyyy"}, DateCase{"%a, %d.%m.%Y", "dd.mm.yyyy"},
        DateCase{"%d.%m.%Y (%a)", "dd.mm.yyyy"}, DateCase{"%OC%Oy %b %Od %A", "yyyy mm dd"},
        // Separators Latin-1 cannot hold: "/" between fields, nothing at the ends.
        DateCase{"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", "yyyy/mm/dd"},
        DateCase{"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5 %A", "yyyy/mm/dd"},
        // Letters and quotes in separators are quoted so that they stay text.
        DateCase{"%d de %m de %Y", "dd\" de \"mm\" de \"yyyy"}, DateCase{"%d'%m'%y", "dd\"'\"mm\"'\"yy"},
        DateCase{"%d\"%m", "dd'\"'mm"}, DateCase{"%d %% %m", "dd % mm"},
        // No date field at all: nothing, so the program keeps "m/d/yy".
        DateCase{"", std::nullopt}, DateCase{"%A", std::nullopt}, DateCase{"%H:%M", std::nullopt}));

// Runs the pattern through FormatDateText as well, which shows that the quoting added for
// separators is gone again from the finished text.
TEST(DatePatterns, RenderTheDateTheLocaleMeant) {
  // Day 5 and month 3 differ and are both below ten, so swapped fields or a wrong leading zero
  // change the rendered text.
  const LocalDateTime moment{2024, 3, 5, 14, 7, 9};
  const auto render = [&](std::string_view dateFormat) {
    // A missing pattern is replaced by "?", so the comparison fails with a readable text and no
    // empty optional is dereferenced.
    return FormatDateText(ShortDatePattern(dateFormat, TextEncoding::Utf8).value_or("?"), moment);
  };
  EXPECT_EQ(render("%d.%m.%Y"), "05.03.2024");
  EXPECT_EQ(render("%-d/%-m/%y"), "5/3/24");
  EXPECT_EQ(render("%d de %m de %Y"), "05 de 03 de 2024");
  EXPECT_EQ(render("%d'%m'%y"), "05'03'24");
  EXPECT_EQ(render("%d\"%m"), "05\"03");
  EXPECT_EQ(render("%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5"), "2024/03/05");
}

// The texts are filled in by position: two time formats, the AM and PM texts, the date format and
// the encoding of these, then the radix with an encoding of its own.
LocaleTexts GermanUtf8() {
  return {"%T", "", "", "", "%d.%m.%Y", TextEncoding::Utf8, ",", TextEncoding::Utf8};
}

TEST(Locales, AGermanLocaleHasATwentyFourHourClockDayMonthYearAndADecimalComma) {
  const ui::TFormatSettings formats = TranslateLocale(GermanUtf8());
  EXPECT_EQ(formats.LongTimeFormat, "hh:mm:ss");
  EXPECT_EQ(formats.ShortDateFormat, "dd.mm.yyyy");
  EXPECT_EQ(formats.DecimalSeparator, ',');
  // Empty designators are taken over as empty. They do not fall back to "AM" and "PM" as texts
  // outside Latin-1 do.
  EXPECT_EQ(formats.TimeAMString, "");
  EXPECT_EQ(formats.TimePMString, "");
}

TEST(Locales, AnAmericanLocaleHasATwelveHourClockWithItsDesignatorAfter) {
  const ui::TFormatSettings formats = TranslateLocale(
      {"%r", "%I:%M:%S %p", "AM", "PM", "%m/%d/%Y", TextEncoding::Utf8, ".", TextEncoding::Utf8});
  EXPECT_EQ(formats.LongTimeFormat, "hh:mm:ss AMPM");
  EXPECT_EQ(formats.ShortDateFormat, "mm/dd/yyyy");
  EXPECT_EQ(formats.TimeAMString, "AM");
  EXPECT_EQ(formats.TimePMString, "PM");
  EXPECT_EQ(formats.DecimalSeparator, '.');
}

// Each text falls back by itself. The designators are two CJK characters each and the radix is
// U+066B, so those keep their defaults, while the time format still yields its pattern with AMPM
// in front.
TEST(Locales, TextsLatin1CannotHoldKeepTheDefaults) {
  const ui::TFormatSettings formats = TranslateLocale({"%p %I:%M:%S", "", "\xE5\x8D\x88\xE5\x89\x8D", "\xE5\x8D\x88\xE5\xBE\x8C",
                                                 "", TextEncoding::Utf8, "\xD9\xAB", TextEncoding::Utf8});
  EXPECT_EQ(formats.LongTimeFormat, "AMPM hh:mm:ss");
  EXPECT_EQ(formats.ShortDateFormat, "m/d/yy");
  EXPECT_EQ(formats.TimeAMString, "AM");
  EXPECT_EQ(formats.TimePMString, "PM");
  EXPECT_EQ(formats.DecimalSeparator, '.');
}

TEST(Locales, ALatin1LocaleKeepsItsOwnBytes) {
  const ui::TFormatSettings formats =
      TranslateLocale({"%H:%M:%S", "", "a.m.", "p.m.", "%d/%m/%Y", TextEncoding::Latin1, ",", TextEncoding::Latin1});
  EXPECT_EQ(formats.TimeAMString, "a.m.");
  EXPECT_EQ(formats.DecimalSeparator, ',');
  EXPECT_EQ(formats.ShortDateFormat, "dd/mm/yyyy");
}

TEST(Locales, AnEmptyLocaleGivesTheProgramsDefaults) {
  const ui::TFormatSettings formats = TranslateLocale({});
  // Comparing with a default-constructed object lets this test follow a change of the defaults.
  // The tests above that spell out "m/d/yy" or "AM" would have to be edited.
  const ui::TFormatSettings defaults;
  EXPECT_EQ(formats.LongTimeFormat, defaults.LongTimeFormat);
  EXPECT_EQ(formats.ShortDateFormat, defaults.ShortDateFormat);
  EXPECT_EQ(formats.DecimalSeparator, defaults.DecimalSeparator);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv runs, because that call may invalidate the pointer
    // from getenv. An empty old_ records that the variable was not set at all, which is different
    // from being set to an empty text.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SystemLocale, ReadsTheLocaleTheEnvironmentNamesAndLeavesTheGlobalOneAlone) {
  // With nullptr setlocale only asks for the current locale. The answer is copied because a later
  // setlocale call may overwrite its storage.
  const std::string globalBefore = std::setlocale(LC_ALL, nullptr);
  // LC_ALL overrides LANG and the single categories, so this one variable decides the result. The
  // object needs a name: a temporary would restore the old value before the locale is read.
  const ScopedEnvironment all("LC_ALL", "C");
  const LocaleTexts texts = ReadSystemLocale();
  EXPECT_EQ(texts.TimeFormat, "%H:%M:%S");
  EXPECT_EQ(texts.TimeFormatAmPm, "%I:%M:%S %p");
  EXPECT_EQ(texts.AmText, "AM");
  EXPECT_EQ(texts.DateFormat, "%m/%d/%y");
  EXPECT_EQ(texts.Radix, ".");
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), globalBefore);
}

TEST(SystemLocale, ALocaleThatIsNotInstalledReadsAsC) {
  // The test depends on this name not being installed on the machine that runs it. The C formats
  // are expected then, not empty texts.
  const ScopedEnvironment all("LC_ALL", "xx_NOWHERE.UTF-8");
  const LocaleTexts texts = ReadSystemLocale();
  EXPECT_EQ(texts.TimeFormat, "%H:%M:%S");
  EXPECT_EQ(texts.DateFormat, "%m/%d/%y");
  EXPECT_EQ(texts.Radix, ".");
}

}  // namespace
}  // namespace marqel::linuxhost
