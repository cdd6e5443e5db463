/*
 * Compares DecodePng with Qt's own PNG reader on the program's icon, pixel by pixel, and feeds it
 * damaged bytes, for which it must return a null image. The tests all take their bytes from
 * IconFile, which reads the path the build supplies in MARQEL_ICON_PNG.
 */
#include "app/QtWindowIcon.h"

#include <gtest/gtest.h>

#include <QFile>

namespace marqel {
namespace {

// EXPECT and not ASSERT, which cannot be used in a function that returns a value; a failed open is
// recorded and the tests get an empty array.
QByteArray IconFile() {
  QFile file(QStringLiteral(MARQEL_ICON_PNG));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// Qt's own reader is the reference: the same size, and every pixel's colour and alpha in the
// same channels (a swapped byte order shows as red and blue exchanged).
TEST(DecodePng, GivesWhatQtsReaderGivesForTheProgramIcon) {
  const QByteArray png = IconFile();
  QImage expected;
  ASSERT_TRUE(expected.loadFromData(png, "PNG"));
  expected = expected.convertToFormat(QImage::Format_ARGB32);

  const QImage decoded = DecodePng(png);

  ASSERT_FALSE(decoded.isNull());
  ASSERT_EQ(decoded.format(), QImage::Format_ARGB32);
  ASSERT_EQ(decoded.size(), expected.size());
  for (int y = 0; y < decoded.height(); ++y) {
    for (int x = 0; x < decoded.width(); ++x) {
      ASSERT_EQ(decoded.pixel(x, y), expected.pixel(x, y)) << "at " << x << "," << y;
    }
  }
}

TEST(DecodePng, TheIconHasSeeThroughAndOpaquePixels) {
  const QImage decoded = DecodePng(IconFile());
  ASSERT_FALSE(decoded.isNull());
  // A corner and the centre pin both ends of the alpha range in the icon.
  EXPECT_EQ(qAlpha(decoded.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(decoded.pixel(decoded.width() / 2, decoded.height() / 2)), 255);
}

// The cuts fall in different places: a PNG signature is 8 bytes and the header chunk after it ends
// at byte 33, so 20 bytes stop inside that chunk. The GIF bytes carry an explicit length because
// they contain zeros.
TEST(DecodePng, BytesThatAreNotAWholePngGiveANullImage) {
  const QByteArray png = IconFile();
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"nothing", QByteArray()},
      {"not a PNG", QByteArray("GIF89a\x01\x00\x01\x00", 10)},
      {"the signature alone", png.left(8)},
      {"cut in its header", png.left(20)},
      {"cut in its pixels", png.left(png.size() / 2)},
  };
  for (const auto& c : cases) EXPECT_TRUE(DecodePng(c.bytes).isNull()) << c.what;
}

}  // namespace
}  // namespace marqel
