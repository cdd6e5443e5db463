// Device pixels per logical pixel. The program's windows, their layout and Tivrel work in
// logical pixels, those of a 96-DPI screen; a screen at 144 DPI has a scale of 1.5, at 192 DPI
// of 2. The peers and the hosts turn logical figures into the screen's device pixels and back
// with this one rule, so a window's edges and the pointer tests against them agree at every
// scale: each figure is multiplied (or divided) and rounded to the nearest device pixel, a half
// upwards, as the Qt peers' own scaling does. A rectangle's position and size are rounded each
// on its own, as Qt rounds them. At scale 1 every figure stays as it is.
#pragma once

#include <cmath>

#include "Types.h"

namespace marqel::ui {

class DeviceScale {
 public:
  constexpr DeviceScale() = default;
  // A factor that is not a positive number counts as 1.
  explicit DeviceScale(double factor) : factor_(factor > 0 && std::isfinite(factor) ? factor : 1.0) {}
  // The scale of a screen of `dpi` dots per inch.
  static DeviceScale FromDpi(int dpi) { return DeviceScale(dpi / 96.0); }

  double Factor() const { return factor_; }

  int ToDevice(int logical) const { return Rounded(logical * factor_); }
  int ToLogical(int device) const { return Rounded(device / factor_); }
  TRect ToDevice(const TRect& logical) const {
    return TRect{ToDevice(logical.Left), ToDevice(logical.Top), ToDevice(logical.Width), ToDevice(logical.Height)};
  }
  TRect ToLogical(const TRect& device) const {
    return TRect{ToLogical(device.Left), ToLogical(device.Top), ToLogical(device.Width), ToLogical(device.Height)};
  }

  bool operator==(const DeviceScale&) const = default;

 private:
  static int Rounded(double value) { return static_cast<int>(std::floor(value + 0.5)); }

  double factor_ = 1.0;
};

}  // namespace marqel::ui
