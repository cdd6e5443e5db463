// The two screen metrics the strip asks for, from the host's own X connection.
#pragma once

#include "XConnection.h"
#include "ui/Types.h"

namespace marqel::linuxhost {

// A title bar's height and a caption button's, in logical pixels: those of the window
// framework's default style at 96 DPI, which the strip has always been laid out with.
constexpr int kTitleBarHeight = 24;
constexpr int kCaptionButtonHeight = 19;

// The available height (the screen minus panels) minus a title bar's height, in logical pixels.
int FullScreenClientHeight(XConnection& display);
// The same on a monitor, given in logical pixels: its rows that the panels leave free, less a
// title bar.
int FullScreenClientHeightOn(XConnection& display, const ui::TRect& monitor);

}  // namespace marqel::linuxhost
