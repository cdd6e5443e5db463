// The entry point of the Windows program: Win32 peers, the Windows host, the current user's
// registry, and the start-up order. The command line has --help, --version, --show and --toggle. The
// program is DPI-aware before any window is made or any metric read (ui/win32/Win32Dpi.h).
#include <cstdio>
#include <cstdlib>

#include "prefs/win32/WindowsRegistry.h"
#include "app/CommandLine.h"
#include "app/InstanceMutex.h"
#include "app/Startup.h"
#include "app/StripRequestMessage.h"
#include "host/windows/WindowsHost.h"
#include "ui/win32/Win32Dpi.h"
#include "ui/win32/Win32WidgetSet.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (const auto status = marqel::AnswerCommandLine(__argc, __argv, marqel::ToolkitOptions::None, marqel::PostStripRequest)) {
    return *status;
  }
  const marqel::InstanceMutex instanceMutex;
  if (instanceMutex.HeldElsewhere()) {
    std::fprintf(stderr, "Marqel is already running in this session.\n");
    return 0;
  }
  ui::win32::DeclareDpiAwareness();
  ui::win32::Win32WidgetSet widgets(instance);
  widgets.OnPostedMessage(marqel::StripRequestMessage(),
                          [](WPARAM request) { marqel::RequestStrip(marqel::StripRequestOfMessage(request)); });
  marqel::WindowsHost host;
  marqel::WindowsRegistry registry;
  return marqel::RunMarqel(widgets, host, registry);
}
