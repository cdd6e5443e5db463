// The edge sensor of the X11 program under a Wayland compositor without layer-shell (XWayland):
// a 1-pixel override-redirect window along the left edge of the leftmost screen. XWayland learns
// of the pointer only over X windows, so a poll of the pointer misses a touch of the edge over a
// native Wayland window or the empty desktop; the pointer entering this window does not, and
// its crossing and motion events tell where the edge was touched. The sensor moves with the
// screens: to the leftmost one, whenever a screen comes, goes or changes its place.
#pragma once

#include <QPoint>

#include <memory>
#include <optional>

namespace marqel::ui::qt {

class SensorWindow;

class QtEdgeSensor {
 public:
  QtEdgeSensor();
  ~QtEdgeSensor();
  QtEdgeSensor(const QtEdgeSensor&) = delete;
  QtEdgeSensor& operator=(const QtEdgeSensor&) = delete;

  // The pointer's place on the desktop while it lies in the sensor.
  std::optional<QPoint> TouchedAt() const;

 private:
  std::unique_ptr<SensorWindow> window_;
};

}  // namespace marqel::ui::qt
