// The entry point of the Windows program: Win32 peers, the Windows host, the current user's
// registry, and the start-up order. The command line has --help, --version, --show and --toggle;
// what it prints goes to the console the program was typed in (app/ParentConsole.h). The
// program is DPI-aware before any window is made or any metric read (ui/win32/Win32Dpi.h).
#include <cstdlib>
#include <string>
#include <vector>

#include "prefs/win32/RegistryKeyWatch.h"
#include "prefs/win32/WindowsRegistry.h"
#include "app/CommandLine.h"
#include "app/InstanceMutex.h"
#include "app/ParentConsole.h"
#include "app/Startup.h"
#include "app/StripRequestMessage.h"
#include "host/windows/WindowsHost.h"
#include "ui/win32/Win32Dpi.h"
#include "ui/win32/Win32WidgetSet.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  std::vector<std::string> arguments(__argv + 1, __argv + __argc);
  if (marqel::ParseCommandLine(arguments, marqel::ToolkitOptions::None).action != marqel::CommandLineAction::Run) {
    marqel::ConsoleOutput console;
    return marqel::AnswerCommandLine(arguments, marqel::ToolkitOptions::None, console.Output(), console.Error(),
                                     marqel::PostStripRequest)
        .value_or(0);
  }
  const marqel::InstanceMutex instanceMutex;
  if (instanceMutex.HeldElsewhere()) {
    marqel::ConsoleOutput console;
    console.Error() << "Marqel is already running in this session.\n";
    return 0;
  }
  marqel::ui::win32::DeclareDpiAwareness();
  marqel::ui::win32::Win32WidgetSet widgets(instance);
  widgets.OnPostedMessage(marqel::StripRequestMessage(),
                          [](WPARAM request) { marqel::RequestStrip(marqel::StripRequestOfMessage(request)); });
  // A change of the preferences key made elsewhere reaches the program's thread as a message.
  const UINT storeChanged = RegisterWindowMessageA("Marqel.StoreChanged");
  widgets.OnPostedMessage(storeChanged, [](WPARAM) { marqel::FollowTheStore(); });
  const marqel::RegistryKeyWatch storeWatch("Software", "Marqel", [window = widgets.AppWindow(), storeChanged] {
    PostMessageA(window, storeChanged, 0, 0);
  });
  marqel::WindowsHost host;
  marqel::WindowsRegistry registry;
  return marqel::RunMarqel(widgets, host, registry);
}
