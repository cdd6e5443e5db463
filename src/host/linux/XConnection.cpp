/*
 * Holds one xcb connection and reads the root window's size and the work area through it. Requests
 * and replies are split: AskWorkArea sends and returns a cookie, WorkArea waits for its answer,
 * and an empty optional passes through both when there is nothing to read. ClippedHeight then
 * falls back to the full height.
 */
#include "XConnection.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "XcbReply.h"

namespace marqel::linuxhost {
namespace {

// The rows of `rowsTop`..`rowsTop + rowsHeight` that the work area leaves free: the height of
// their overlap, else `rowsHeight` itself when there is no work area or no overlap.
int ClippedHeight(const std::optional<std::array<std::uint32_t, 4>>& area, int rowsTop, int rowsHeight) {
  if (!area) return rowsHeight;
  // The property holds unsigned 32-bit values, so the sums are made in 64 bits to keep them from
  // wrapping.
  const std::int64_t top = std::max<std::int64_t>((*area)[1], rowsTop);
  const std::int64_t bottom = std::min<std::int64_t>(static_cast<std::int64_t>((*area)[1]) + (*area)[3],
                                                     static_cast<std::int64_t>(rowsTop) + rowsHeight);
  // A work area at y 30 with height 1050 leaves 1050 of the rows 0..1080; for the rows 1080..2160
  // top and bottom are both 1080, so the full 1080 comes back.
  return bottom > top ? static_cast<int>(bottom - top) : rowsHeight;
}

}  // namespace

std::unique_ptr<XConnection> XConnection::Open(ui::DeviceScale scale) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  // xcb_connect returns a connection object even when it fails, and that object still has to be
  // released with xcb_disconnect.
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return nullptr;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // The roots form a list that can only be stepped through; rem reaches 0 if the screen number
  // lies past its end.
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

void XConnection::ReadRootSize() { TakeRootSize(xcb_get_geometry(connection_, root_)); }

void XConnection::TakeRootSize(xcb_get_geometry_cookie_t request) {
  // Without a reply the last known size stays in place.
  if (auto root = Owned(xcb_get_geometry_reply(connection_, request, nullptr))) {
    width_ = root->width;
    height_ = root->height;
  }
}

// The root's size and the work area in one round trip.
int XConnection::AvailableHeight() {
  // Both requests go out before either reply is awaited, so they share the wait. The size must be
  // taken before height_ is used for clipping.
  const xcb_get_geometry_cookie_t geometryRequest = xcb_get_geometry(connection_, root_);
  const std::optional<xcb_get_property_cookie_t> areaRequest = AskWorkArea();
  TakeRootSize(geometryRequest);
  return ClippedHeight(WorkArea(areaRequest), 0, height_);
}

int XConnection::AvailableHeightOf(int rowsTop, int rowsHeight) {
  return ClippedHeight(WorkArea(AskWorkArea()), rowsTop, rowsHeight);
}

std::optional<xcb_get_property_cookie_t> XConnection::AskWorkArea() {
  if (!workAreaAtom_) {
    constexpr const char* kName = "_NET_WORKAREA";
    // The 1 is only_if_exists: a name that no client has interned gives XCB_ATOM_NONE and is not
    // created.
    auto atom = Owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 1, static_cast<std::uint16_t>(std::strlen(kName)), kName), nullptr));
    if (!atom) return std::nullopt;
    workAreaAtom_ = atom->atom;
  }
  if (*workAreaAtom_ == XCB_ATOM_NONE) return std::nullopt;
  // Offset 0 and length 4 count 32-bit units, which covers the first desktop's x, y, width and
  // height.
  return xcb_get_property(connection_, 0, root_, *workAreaAtom_, XCB_ATOM_CARDINAL, 0, 4);
}

std::optional<std::array<std::uint32_t, 4>> XConnection::WorkArea(std::optional<xcb_get_property_cookie_t> request) {
  if (!request) return std::nullopt;
  auto property = Owned(xcb_get_property_reply(connection_, *request, nullptr));
  // A property that is not set answers with format 0, so it ends here too; 16 bytes are the four
  // values read below.
  if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 16) return std::nullopt;
  const auto* area = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
  // The values are copied out because the reply's memory is freed on return.
  return std::array<std::uint32_t, 4>{area[0], area[1], area[2], area[3]};
}

}  // namespace marqel::linuxhost
