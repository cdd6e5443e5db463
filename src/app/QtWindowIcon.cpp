/*
 * Reads the icon's PNG from the program's Qt resources, decodes it with libpng's simplified API
 * and wraps the pixels as a QIcon; a failure on the way gives an empty result.
 */
#include "QtWindowIcon.h"

#include <QFile>
#include <QPixmap>
#include <png.h>

namespace marqel {
namespace {

// QImage::Format_ARGB32 holds each pixel as one 32-bit 0xAARRGGBB word, so its byte order in
// memory follows the machine's.
constexpr auto kArgb32Layout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

}  // namespace

QImage DecodePng(const QByteArray& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, png.constData(), static_cast<png_size_t>(png.size())) == 0) {
    return {};
  }
  // Set between the two read calls: the first fills in the file's own format, the second converts
  // to the one asked for here.
  image.format = kArgb32Layout;
  QImage pixels(static_cast<int>(image.width), static_cast<int>(image.height), QImage::Format_ARGB32);
  if (pixels.isNull()) {
    // png_image_finish_read releases libpng's state itself, even when it fails, so only this early
    // return has to do it.
    png_image_free(&image);
    return {};
  }
  if (png_image_finish_read(&image, nullptr, pixels.bits(), static_cast<png_int_32>(pixels.bytesPerLine()),
                            nullptr) == 0) {
    return {};
  }
  return pixels;
}

QIcon ProgramIcon() {
  QFile file(QStringLiteral(":/icons/marqel.png"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QImage image = DecodePng(file.readAll());
  if (image.isNull()) return {};
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace marqel
