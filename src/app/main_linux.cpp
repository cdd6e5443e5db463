// The entry point on the Linux desktop: Qt 6 peers on X11 (through XWayland in a Wayland
// session, unless the user chose a platform), the Linux host, and the start-up order.
#include <QApplication>
#include <QIcon>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/StorePath.h"
#include "app/CommandLine.h"
#include "app/InstanceLock.h"
#include "app/Startup.h"
#include "app/TerminationSignals.h"
#include "app/X11Display.h"
#include "host/linux/FreeSpaceHelper.h"
#include "host/linux/LinuxHost.h"
#include "ui/qt/QtWidgetSet.h"

namespace {

// From the first moment the program's own code runs, before the libraries' initialisers and
// main: a log-off signal from here on ends the program with status 0.
void CatchTerminationSignalsFirst(int, char**, char**) { marqel::CatchTerminationSignals(); }
[[gnu::used, gnu::section(".preinit_array")]] void (*const catchFirst)(int, char**, char**) =
    CatchTerminationSignalsFirst;

}  // namespace

int main(int argc, char** argv) {
  // --help, --version and mistakes are answered before Qt opens a display.
  if (const auto status = marqel::AnswerCommandLine(argc, argv, marqel::ToolkitOptions::Qt)) return *status;
  // Wayland lets no client read or move the pointer outside its windows, nor place a window:
  // ask for X11 unless the user said otherwise.
  setenv("QT_QPA_PLATFORM", "xcb", 0);
  // Every position and size is in device pixels; nothing is scaled to the screen's text size.
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  unsetenv("QT_SCALE_FACTOR");
  // Shared-memory images cost a round trip to the server before every repaint; the strip's
  // small repaints go faster over the socket.
  setenv("QT_XCB_NO_MITSHM", "1", 0);

  const marqel::QtDisplayChoice target = marqel::ChosenQtDisplay({argv + 1, argv + argc});
  if (marqel::ReportMissingX11Display(target)) return 1;
  // The host's own X connection goes to the display that Qt's -display names, too.
  if (target.x11 && !target.display.empty()) setenv("DISPLAY", target.display.c_str(), 1);
  const marqel::InstanceLock instance(marqel::InstanceLockFolder(), marqel::DisplayKey(target.display));
  if (instance.HeldElsewhere()) {
    std::fprintf(stderr, "Marqel is already running on this display.\n");
    return 0;
  }

  // The free-space helper is forked while the program still has its one thread.
  auto freeSpace = marqel::linuxhost::FreeSpaceHelper::Start();

  QApplication qtApplication(argc, argv);
  QApplication::setApplicationName("marqel");
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(":/icons/marqel.png"));
  // The desktop file's name, so that task bars match the windows to the menu entry.
  QGuiApplication::setDesktopFileName("example.marqel.Marqel");

  ui::qt::QtWidgetSet widgets;
  marqel::LinuxHost host(std::move(freeSpace));
  host.SetPost([](std::function<void()> work) {
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
  });
  marqel::FileRegistry registry(marqel::UserStoreFilePath());
  marqel::TerminationSignals terminationSignals;
  return marqel::RunMarqel(widgets, host, registry);
}
