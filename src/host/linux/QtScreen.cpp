/*
 * Answers pointer and screen questions through Qt's application-wide objects and keeps no state of
 * its own. Without a primary screen, the position is empty, a move is refused and the client
 * height is 0.
 */
#include "QtScreen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace marqel::qtscreen {
namespace {

QScreen* PrimaryScreen() { return QGuiApplication::primaryScreen(); }

}  // namespace

std::optional<TPoint> PointerPosition() {
  if (PrimaryScreen() == nullptr) return std::nullopt;
  const QPoint position = QCursor::pos();
  return TPoint{position.x(), position.y()};
}

bool MovePointer(TPoint point) {
  QScreen* screen = PrimaryScreen();
  if (screen == nullptr) return false;
  const QRect desktop = screen->virtualGeometry();
  // QRect's right and bottom are the last pixels inside, so on a desktop 1920 wide starting at 0,
  // an x of 2500 becomes 1919.
  const int x = std::clamp(point.X, desktop.left(), desktop.right());
  const int y = std::clamp(point.Y, desktop.top(), desktop.bottom());
  QCursor::setPos(screen, x, y);
  return true;
}

int FullScreenClientHeight() {
  QScreen* screen = PrimaryScreen();
  if (screen == nullptr) return 0;
  const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // An available height of 1040 with a title bar of 24 gives 1016.
  return screen->availableGeometry().height() - titleBar;
}

int CaptionButtonHeight() {
  return QApplication::style()->pixelMetric(QStyle::PM_TitleBarButtonSize);
}

}  // namespace marqel::qtscreen
