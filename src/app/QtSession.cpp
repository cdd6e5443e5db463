#include "QtSession.h"

#include <QApplication>
#include <QMetaObject>
#include <QScreen>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "app/InstanceLock.h"
#include "app/QtPlatformGuard.h"
#include "app/QtWindowIcon.h"
#include "app/Startup.h"
#include "app/QtTerminationSignals.h"
#include "app/X11Display.h"
#include "host/linux/FreeSpaceHelper.h"
#include "host/linux/LinuxHost.h"
#include "host/linux/X11PointerAndScreen.h"
#include "host/wayland/XWaylandPointerAndScreen.h"
#include "ui/qt/QtEdgeSensor.h"
#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/StoreFolderWatch.h"
#include "prefs/registry/StorePath.h"
#include "ui/qt/QtWidgetSet.h"

namespace marqel {

int RunQtSession(int argc, char** argv, bool underWayland, const std::optional<UnopenedWaylandDisplay>& unopenedWayland) {
  // Wayland lets no client read or move the pointer outside its windows, nor place a window:
  // ask for X11 unless the user said otherwise.
  setenv("QT_QPA_PLATFORM", "xcb", 0);
  // The windows follow the desktop's scale: Qt scales them by the screen's Xft.dpi / 96 (or by
  // the user's QT_SCALE_FACTOR), and the host converts the pointer with the same factor.
  // Shared-memory images cost a round trip to the server before every repaint; the strip's
  // small repaints go faster over the socket.
  setenv("QT_XCB_NO_MITSHM", "1", 0);
  // The host's own X connection may write to a server that has just gone away; the write then
  // fails and the connection reports the error, instead of SIGPIPE ending the program before
  // Qt can report the broken connection.
  signal(SIGPIPE, SIG_IGN);

  const QtDisplayChoice target = ChosenQtDisplay({argv + 1, argv + argc});
  if (ReportMissingX11Display(target, unopenedWayland)) return 1;
  // The host's own X connection goes to the display that Qt's -display names, too.
  if (target.x11 && !target.display.empty()) setenv("DISPLAY", target.display.c_str(), 1);
  const InstanceLock instance(InstanceLockFolders(), DisplayKey(target.display));
  if (instance.HeldElsewhere()) {
    std::fprintf(stderr, "Marqel is already running on this display.\n");
    return 0;
  }

  // The free-space helper is forked while the program still has its one thread.
  auto freeSpace = linuxhost::FreeSpaceHelper::Start();

  std::optional<QtPlatformGuard> platformGuard(std::in_place);
  QApplication qtApplication(argc, argv);
  platformGuard.reset();
  // The class of every window (WM_CLASS "marqel", "Marqel": the program's file name, then this).
  QApplication::setApplicationName("Marqel");
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(ProgramIcon());
  // The desktop file's name, so that task bars match the windows to the menu entry.
  QGuiApplication::setDesktopFileName("example.marqel.Marqel");

  ui::qt::QtWidgetSet widgets;
  const QScreen* screen = qtApplication.primaryScreen();
  const ui::DeviceScale scale(screen != nullptr ? screen->devicePixelRatio() : 1.0);
  std::unique_ptr<ui::qt::QtEdgeSensor> sensor;
  std::unique_ptr<PointerAndScreen> pointerAndScreen;
  if (underWayland) {
    widgets.SetBorderlessUnfocusedBypassWindowManager(true);
    sensor = std::make_unique<ui::qt::QtEdgeSensor>();
    pointerAndScreen = std::make_unique<XWaylandPointerAndScreen>(scale, [edge = sensor.get()] {
      const std::optional<QPoint> touch = edge->TouchedAt();
      return touch ? std::optional<TPoint>(TPoint{touch->x(), touch->y()}) : std::nullopt;
    });
  } else {
    pointerAndScreen = std::make_unique<linuxhost::X11PointerAndScreen>(scale, [](std::function<void()> work) {
      QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
    });
  }
  LinuxHost host(std::move(freeSpace), std::move(pointerAndScreen));
  FileRegistry registry(UserStoreFilePath());
  const StoreFolderWatch storeWatch(
      registry.Path(),
      [](std::function<void()> work) { QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection); },
      FollowTheStore);
  QtTerminationSignals terminationSignals;
  return RunMarqel(widgets, host, registry);
}

}  // namespace marqel
