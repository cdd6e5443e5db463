// A connection of the host's own to the X server, apart from the window framework's: the
// pointer and the screen's metrics are asked through it synchronously, so an answer never waits
// for another thread to hand it over.
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/DeviceScale.h"

namespace marqel::linuxhost {

class XConnection {
 public:
  // The display that DISPLAY names, or nothing when it cannot be opened. `scale` is the
  // screen's device pixels per logical pixel, as the window framework scales its windows.
  static std::unique_ptr<XConnection> Open(ui::DeviceScale scale = {});
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  xcb_connection_t* Native() const { return connection_; }
  xcb_window_t Root() const { return root_; }
  // The root window's size in device pixels when the connection was opened, or when
  // AvailableHeight or ReadRootSize last asked: a screen grows and shrinks as monitors come and go.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Asks the server for the root window's size now. One round trip.
  void ReadRootSize();
  const ui::DeviceScale& Scale() const { return scale_; }
  // False once the server has gone away or refused the connection.
  bool Usable() const;
  // The height of the screen as it is now less its panels: the window manager's work area
  // (_NET_WORKAREA) clipped to the screen, else the whole screen. One round trip.
  int AvailableHeight();
  // The rows of `top`..`top + height` (device pixels) that the work area leaves free: the
  // height of their overlap, else `height` itself when there is no work area or no overlap.
  // One round trip.
  int AvailableHeightOf(int top, int height);

 private:
  // Asks for the first desktop's work area; nothing when the window manager has none to tell.
  std::optional<xcb_get_property_cookie_t> AskWorkArea();
  // The answer, [x, y, width, height], if there is one.
  std::optional<std::array<std::uint32_t, 4>> WorkArea(std::optional<xcb_get_property_cookie_t> request);
  void TakeRootSize(xcb_get_geometry_cookie_t request);

  XConnection(xcb_connection_t* connection, const xcb_screen_t& screen, ui::DeviceScale scale);

  xcb_connection_t* connection_;
  xcb_window_t root_;
  int width_;
  int height_;
  ui::DeviceScale scale_;
  std::optional<xcb_atom_t> workAreaAtom_;
};

}  // namespace marqel::linuxhost
