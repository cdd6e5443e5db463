#include "X11PointerAndScreen.h"

#include <utility>

#include "X11Pointer.h"
#include "X11Screen.h"

namespace marqel::linuxhost {

X11PointerAndScreen::X11PointerAndScreen(ui::DeviceScale scale, X11EdgeWatch::Post post) : scale_(scale) {
  if (post) edgeWatch_ = std::make_unique<X11EdgeWatch>(std::move(post), scale_);
}

XConnection* X11PointerAndScreen::Display() {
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

bool X11PointerAndScreen::WatchLeftEdge(std::chrono::milliseconds period, std::function<void(std::int64_t)> touched) {
  return edgeWatch_ && edgeWatch_->Watch(period, std::move(touched));
}

void X11PointerAndScreen::CancelLeftEdgeWatch() {
  if (edgeWatch_) edgeWatch_->Cancel();
}

}  // namespace marqel::linuxhost
