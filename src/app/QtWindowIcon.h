// The program's window icon, decoded from its PNG by libpng directly. Qt's image reader, asked
// for a PNG, first loads every installed image-format plugin to ask whether it reads the file
// (a third of a megabyte that stays resident for the program's life) before using its own
// PNG code, which is libpng too.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace marqel {

// The image in `png`, with its alpha; a null image for bytes that are not a whole PNG.
QImage DecodePng(const QByteArray& png);

// The icon built into the program; an empty icon should it not decode.
QIcon ProgramIcon();

}  // namespace marqel
