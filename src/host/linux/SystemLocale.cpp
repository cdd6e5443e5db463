#include "SystemLocale.h"

#include <langinfo.h>
#include <locale.h>

namespace marqel::linuxhost {
namespace {

// The locale the environment gives for one category, else "C". Owns its locale object.
class CategoryLocale {
 public:
  explicit CategoryLocale(int categoryMask) : locale_(newlocale(categoryMask, "", locale_t{})) {
    if (locale_ == locale_t{}) locale_ = newlocale(categoryMask, "C", locale_t{});
  }
  ~CategoryLocale() {
    if (locale_ != locale_t{}) freelocale(locale_);
  }
  CategoryLocale(const CategoryLocale&) = delete;
  CategoryLocale& operator=(const CategoryLocale&) = delete;

  std::string Text(nl_item item) const {
    if (locale_ == locale_t{}) return {};
    const char* text = nl_langinfo_l(item, locale_);
    return text != nullptr ? std::string(text) : std::string();
  }

 private:
  locale_t locale_;
};

// The code set of a category's own texts: glibc names it per category; elsewhere only the
// character type's is known.
#ifdef __GLIBC__
constexpr nl_item kTimeCodeSet = _NL_TIME_CODESET;
constexpr nl_item kNumericCodeSet = _NL_NUMERIC_CODESET;
#else
constexpr nl_item kTimeCodeSet = CODESET;
constexpr nl_item kNumericCodeSet = CODESET;
#endif

}  // namespace

LocaleTexts ReadSystemLocale() {
  const CategoryLocale time(LC_TIME_MASK);
  const CategoryLocale numeric(LC_NUMERIC_MASK);
  LocaleTexts texts;
  texts.TimeFormat = time.Text(T_FMT);
  texts.TimeFormatAmPm = time.Text(T_FMT_AMPM);
  texts.AmText = time.Text(AM_STR);
  texts.PmText = time.Text(PM_STR);
  texts.DateFormat = time.Text(D_FMT);
  texts.TimeEncoding = EncodingOfCodeSet(time.Text(kTimeCodeSet));
  texts.Radix = numeric.Text(RADIXCHAR);
  texts.NumericEncoding = EncodingOfCodeSet(numeric.Text(kNumericCodeSet));
  return texts;
}

}  // namespace marqel::linuxhost
