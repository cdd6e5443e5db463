/*
 * Each question fetches the connection through Display() and hands it to the X11 pointer, screen
 * or monitor functions; when that gives null, the answer is empty, false or zero instead. The
 * exception is the caption button's height, a constant that needs no display. The left-edge watch
 * is a separate object that exists only if a post function was given, and WatchLeftEdge checks the
 * monitor layout through the same queries before starting it.
 */
#include "X11PointerAndScreen.h"

#include <utility>

#include "X11Pointer.h"
#include "X11Screen.h"
#include "host/LeftEdge.h"

namespace marqel::linuxhost {

X11PointerAndScreen::X11PointerAndScreen(ui::DeviceScale scale, X11EdgeWatch::Post post) : scale_(scale) {
  if (post) edgeWatch_ = std::make_unique<X11EdgeWatch>(std::move(post), scale_);
}

XConnection* X11PointerAndScreen::Display() {
  // The open is tried once: after a failure display_ stays null and later calls answer nullptr
  // without trying again. Usable() is asked on every call, so a connection that breaks later also
  // turns into nullptr here.
  if (!displayTried_) {
    displayTried_ = true;
    display_ = XConnection::Open(scale_);
  }
  return display_ && display_->Usable() ? display_.get() : nullptr;
}

std::optional<TPoint> X11PointerAndScreen::GetCursorPos() {
  XConnection* display = Display();
  return display != nullptr ? ReadPointer(*display) : std::nullopt;
}

bool X11PointerAndScreen::SetCursorPos(TPoint point) {
  XConnection* display = Display();
  return display != nullptr && MovePointer(*display, point);
}

int X11PointerAndScreen::GetSystemMetrics(SystemMetric metric) {
  switch (metric) {
    case SystemMetric::FullScreenClientHeight: {
      XConnection* display = Display();
      return display != nullptr ? FullScreenClientHeight(*display) : 0;
    }
    case SystemMetric::CaptionButtonHeight: return kCaptionButtonHeight;
  }
  return 0;
}

std::vector<ui::TRect> X11PointerAndScreen::Monitors() {
  XConnection* display = Display();
  if (display == nullptr) return {};
  std::vector<ui::TRect> monitors;
  const ui::DeviceScale& scale = display->Scale();
  for (const ui::TRect& device : monitors_.Current(*display)) {
    // By their corners, so that monitors side by side stay side by side at any scale.
    const int left = scale.ToLogical(device.Left);
    const int top = scale.ToLogical(device.Top);
    monitors.push_back({left, top, scale.ToLogical(device.Left + device.Width) - left,
                        scale.ToLogical(device.Top + device.Height) - top});
  }
  return monitors;
}

int X11PointerAndScreen::FullScreenClientHeightOn(const ui::TRect& monitor) {
  XConnection* display = Display();
  return display != nullptr ? linuxhost::FullScreenClientHeightOn(*display, monitor) : 0;
}

bool X11PointerAndScreen::WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t)> touched) {
  if (!edgeWatch_) return false;
  const std::vector<ui::TRect> monitors = Monitors();
  if (const auto left = ui::LeftmostMonitor(monitors)) {
    const ui::TRect& monitor = monitors[*left];
    // With scale 1, a 2160-row screen and a 30-row panel at the top, the limit is 2130 - 24 =
    // 2106. A leftmost monitor at Top 1080 with 1080 free rows ends at 1080 + 1056 = 2136, so it
    // is not watched.
    const bool withinTheWatchedColumn =
        monitor.Left == 0 && monitor.Top >= 0 &&
        monitor.Top + FullScreenClientHeightOn(monitor) <= GetSystemMetrics(SystemMetric::FullScreenClientHeight);
    if (!withinTheWatchedColumn) {
      // A watch started under an earlier layout must not outlive a false answer.
      edgeWatch_->Cancel();
      return false;
    }
  }
  return edgeWatch_->Watch(period, std::move(touched));
}

void X11PointerAndScreen::CancelLeftEdgeWatch() {
  if (edgeWatch_) edgeWatch_->Cancel();
}

}  // namespace marqel::linuxhost
