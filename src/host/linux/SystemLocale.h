// The user's locale as the environment names it (LC_ALL, LC_TIME, LC_NUMERIC, LANG), read
// through a locale object of its own, so the C library's global locale is neither used nor
// changed.
#pragma once

#include "LocalePatterns.h"

namespace marqel::linuxhost {

// LC_TIME's and LC_NUMERIC's texts; a category whose locale is not installed reads as "C".
LocaleTexts ReadSystemLocale();

}  // namespace marqel::linuxhost
