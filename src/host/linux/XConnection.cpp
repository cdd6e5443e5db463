#include "XConnection.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "XcbReply.h"

namespace marqel::linuxhost {

std::unique_ptr<XConnection> XConnection::Open(ui::DeviceScale scale) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return nullptr;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) {
    xcb_disconnect(connection);
    return nullptr;
  }
  return std::unique_ptr<XConnection>(new XConnection(connection, *screens.data, scale));
}

XConnection::XConnection(xcb_connection_t* connection, const xcb_screen_t& screen, ui::DeviceScale scale)
    : connection_(connection),
      root_(screen.root),
      width_(screen.width_in_pixels),
      height_(screen.height_in_pixels),
      scale_(scale) {}

XConnection::~XConnection() { xcb_disconnect(connection_); }

bool XConnection::Usable() const { return xcb_connection_has_error(connection_) == 0; }

int XConnection::AvailableHeight() { return AvailableHeightOf(0, height_); }

int XConnection::AvailableHeightOf(int rowsTop, int rowsHeight) {
  if (!workAreaAtom_) {
    constexpr const char* kName = "_NET_WORKAREA";
    auto atom = Owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 1, static_cast<std::uint16_t>(std::strlen(kName)), kName), nullptr));
    if (!atom) return rowsHeight;
    workAreaAtom_ = atom->atom;
  }
  if (*workAreaAtom_ == XCB_ATOM_NONE) return rowsHeight;
  // The first desktop's area, as the window framework takes it: [x, y, width, height].
  auto property = Owned(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, root_, *workAreaAtom_, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 16) return rowsHeight;
  const auto* area = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
  const std::int64_t top = std::max<std::int64_t>(area[1], rowsTop);
  const std::int64_t bottom =
      std::min<std::int64_t>(static_cast<std::int64_t>(area[1]) + area[3], static_cast<std::int64_t>(rowsTop) + rowsHeight);
  return bottom > top ? static_cast<int>(bottom - top) : rowsHeight;
}

}  // namespace marqel::linuxhost
