// How the designed fonts and colours look on this desktop: the named fonts map to the
// metric-compatible faces Debian ships, heights are pixel heights.
#pragma once

#include <QColor>
#include <QFont>

#include "ui/Types.h"

namespace marqel::ui::qt {

QFont ToQFont(const TFont& font);
QColor ToQColor(TColor color);

}  // namespace marqel::ui::qt
