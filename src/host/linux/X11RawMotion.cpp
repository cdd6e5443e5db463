#include "X11RawMotion.h"

#include <sys/uio.h>
#include <xcb/xcbext.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <memory>

namespace marqel::linuxhost {
namespace {

// xcb keeps the extension's opcode and presence per connection under this.
xcb_extension_t xinput = {"XInputExtension", 0};

// Sends one request of XInput; xcb writes the opcodes and the length into it.
template <class Request>
unsigned int Send(xcb_connection_t* connection, std::uint8_t opcode, bool hasReply, Request& request) {
  // xcb_send_request takes two more vector slots before the request for itself.
  iovec parts[4]{};
  parts[2] = {&request, sizeof request};
  const xcb_protocol_request_t kind = {1, &xinput, opcode, hasReply ? std::uint8_t{0} : std::uint8_t{1}};
  return xcb_send_request(connection, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &kind);
}

}  // namespace

bool HasRawMotion(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xinput);
  if (extension == nullptr || extension->present == 0) return false;
  // Raw events reach a client that announces XInput 2.2 whatever grabs are active.
  xcb_input_xi_query_version_request_t query{};
  query.major_version = 2;
  query.minor_version = 2;
  const unsigned int sequence = Send(connection, XCB_INPUT_XI_QUERY_VERSION, true, query);
  std::unique_ptr<xcb_input_xi_query_version_reply_t, decltype(&std::free)> version(
      static_cast<xcb_input_xi_query_version_reply_t*>(xcb_wait_for_reply(connection, sequence, nullptr)),
      &std::free);
  return version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 2));
}

void SelectRawMotion(xcb_connection_t* connection, xcb_window_t root, bool wanted) {
  struct {
    xcb_input_xi_select_events_request_t head;
    xcb_input_event_mask_t mask;
    std::uint32_t bits;
  } request{};
  request.head.window = root;
  request.head.num_mask = 1;
  request.mask = {XCB_INPUT_DEVICE_ALL_MASTER, 1};
  request.bits = wanted ? std::uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_MOTION} : 0u;
  static_assert(sizeof request == 20, "the request as the protocol lays it out");
  Send(connection, XCB_INPUT_XI_SELECT_EVENTS, false, request);
  xcb_flush(connection);
}

}  // namespace marqel::linuxhost
