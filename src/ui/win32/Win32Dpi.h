// The screen's dots per inch as Win32 gives them, and the scale the peers draw a window at.
//
// The program declares itself aware of each monitor's DPI (res/marqel.manifest, and
// DeclareDpiAwareness for systems and programs without the manifest): Windows then neither
// stretches its windows nor lies about their pixels, and the peers turn the model's logical
// pixels (those of a 96-DPI screen) into the window's device pixels by ui::DeviceScale. A form
// keeps the DPI of the monitor it is on: the one Windows made it at, then the one WM_DPICHANGED
// gives when it is dragged to another monitor; its child windows and painted controls take
// their form's.
#pragma once

#include "Win32Api.h"
#include "ui/DeviceScale.h"

namespace marqel::ui::win32 {

// Per-monitor awareness (version 2 where the system has it, the first version before that),
// system awareness on systems older than either. Each call is looked up in the system's
// libraries, since older systems and Wine lack some; a process already declared aware by its
// manifest stays as the manifest says.
void DeclareDpiAwareness();

// The DPI of the screen the program's windows are on when it starts: the system's.
int SystemDpi();

// The DPI a top-level window is drawn at.
int WindowDpi(HWND topLevel);
// Keeps the DPI of a top-level window after the system told it of a new one; forgets it
// before the window goes.
void KeepWindowDpi(HWND topLevel, int dpi);
void ForgetWindowDpi(HWND topLevel);

// The scale of the window a control is drawn in: its top-level window's.
DeviceScale ScaleOf(HWND window);

// A size the system gives (GetSystemMetrics' SM_CXVSCROLL ...) in device pixels at a scale: the
// system's own figure for that DPI where it has one, the figure at its DPI scaled otherwise.
int SystemMetricAt(int index, const DeviceScale& scale);

}  // namespace marqel::ui::win32
