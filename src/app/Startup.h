// The program's start-up order, the same on every platform: the application object titled
// "Marqel", the strip window (the main window), the preferences window, then the event loop.
// The preferences are loaded from and stored in `registry`. Returns the exit status once the
// loop has ended and both windows are destroyed.
#pragma once

namespace marqel::ui {
class WidgetSet;
}

namespace marqel {

class Host;
class Registry;

int RunMarqel(ui::WidgetSet& widgets, Host& host, Registry& registry);

// The settings store changed on disk: the preferences follow it (TForm2::StoreChanged). Runs on
// the program's thread; does nothing before the windows exist or after they are gone.
void FollowTheStore();

}  // namespace marqel
