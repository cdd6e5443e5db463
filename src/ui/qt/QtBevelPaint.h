// The lines of a bevel: a one-pixel 3D box.
#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>

namespace marqel::ui::qt {

// The box `box` drawn light on the top and left and in shadow on the bottom and right when
// `raised`, the other way round when not. Only the lines that reach into `area` are drawn, with
// two pixels to spare for the rounding of a scaled painter, so the pixels inside `area` are the
// same as if all four were: Qt's line drawing costs as much for a line it clips away entirely,
// and a see-through label paints the bevels beneath it in every update.
void PaintBevel(QPainter& painter, const QRect& box, bool raised, const QPalette& palette, const QRect& area);

}  // namespace marqel::ui::qt
