// The window manager hints that Qt gives no way to set, written on X11 with xcb: a task bar
// leaves out a window marked "skip taskbar". Elsewhere (Qt's offscreen platform, Wayland) they
// do nothing.
#pragma once

#include <QWidget>

namespace marqel::ui::qt {

// Whether an EWMH window manager runs on the display (task bars live there).
bool WindowManagerRunning();

// Marks the top-level window of `window`, once shown, as one a task bar and a pager leave out.
void SkipTaskBar(QWidget* window);

}  // namespace marqel::ui::qt
