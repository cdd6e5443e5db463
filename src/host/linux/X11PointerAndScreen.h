// The pointer and the screen on X11, through the host's own X connection, opened at the first
// question: the pointer read and moved on the root window, the full-screen client height from
// the work area, and, with a way to post to the program's thread, the left-edge watch
// (X11EdgeWatch.h). Every figure is in logical pixels, by the screen's scale.
#pragma once

#include <memory>

#include "X11EdgeWatch.h"
#include "X11Monitors.h"
#include "XConnection.h"
#include "host/PointerAndScreen.h"
#include "ui/DeviceScale.h"

namespace marqel::linuxhost {

class X11PointerAndScreen : public PointerAndScreen {
 public:
  // `scale` is the screen's device pixels per logical pixel, as the window framework scales the
  // windows. `post` hands the edge watch's touches to the program's thread; without it nothing
  // is watched and the strip keeps ticking.
  explicit X11PointerAndScreen(ui::DeviceScale scale = {}, X11EdgeWatch::Post post = {});

  std::optional<TPoint> GetCursorPos() override;
  bool SetCursorPos(TPoint point) override;
  int GetSystemMetrics(SystemMetric metric) override;
  // The monitors in logical pixels (X11Monitors.h).
  std::vector<ui::TRect> Monitors() override;
  int FullScreenClientHeightOn(const ui::TRect& monitor) override;
  // The edge watch tests the screen's column 0 below its full-screen client height: it watches
  // only while the strip's monitor stands at x 0 and its rows lie within those, so that every
  // touch the strip would take wakes it. Elsewhere the strip keeps ticking.
  bool WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t)> touched) override;
  void CancelLeftEdgeWatch() override;

 protected:
  // The X connection, opened on the first call; nullptr without a display.
  XConnection* Display();

 private:
  ui::DeviceScale scale_;
  std::unique_ptr<XConnection> display_;
  bool displayTried_ = false;
  X11Monitors monitors_;
  std::unique_ptr<X11EdgeWatch> edgeWatch_;
};

}  // namespace marqel::linuxhost
