#include "X11WarpRecord.h"

#include <xcb/record.h>
#include <xcb/xcbext.h>  // xcb_poll_for_reply

#include <cstdlib>
#include <utility>

#include "XConnection.h"
#include "XcbReply.h"

namespace marqel::linuxhost {
namespace {

// What a record holds, by the protocol's numbering.
constexpr std::uint8_t kFromClient = 1;
constexpr std::uint8_t kEndOfData = 5;

bool HasRecord(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_record_id);
  if (extension == nullptr || extension->present == 0) return false;
  return Owned(xcb_record_query_version_reply(
                   connection, xcb_record_query_version(connection, XCB_RECORD_MAJOR_VERSION, XCB_RECORD_MINOR_VERSION),
                   nullptr)) != nullptr;
}

// A context recording the WarpPointer requests of every client, present and future; 0 when
// the server refuses it.
std::uint32_t CreateWarpContext(xcb_connection_t* connection) {
  const std::uint32_t context = xcb_generate_id(connection);
  xcb_record_range_t range{};
  range.core_requests.first = XCB_WARP_POINTER;
  range.core_requests.last = XCB_WARP_POINTER;
  const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
  xcb_generic_error_t* error =
      xcb_request_check(connection, xcb_record_create_context_checked(connection, context, 0, 1, 1, &clients, &range));
  if (error == nullptr) return context;
  std::free(error);
  return 0;
}

}  // namespace

std::unique_ptr<X11WarpRecord> X11WarpRecord::Start(XConnection& control) {
  if (!control.Usable() || !HasRecord(control.Native())) return nullptr;
  const std::uint32_t context = CreateWarpContext(control.Native());
  if (context == 0) return nullptr;
  xcb_connection_t* data = xcb_connect(nullptr, nullptr);
  // The first record says the recording has begun: from here on no warp is missed.
  const xcb_record_enable_context_cookie_t enabled = xcb_record_enable_context(data, context);
  auto start = Owned(xcb_record_enable_context_reply(data, enabled, nullptr));
  if (!start) {
    xcb_disconnect(data);
    xcb_record_free_context(control.Native(), context);
    xcb_flush(control.Native());
    return nullptr;
  }
  return std::unique_ptr<X11WarpRecord>(new X11WarpRecord(control, data, context, enabled.sequence));
}

X11WarpRecord::X11WarpRecord(XConnection& control, xcb_connection_t* data, std::uint32_t context,
                             unsigned int enabled)
    : control_(control), data_(data), context_(context), enabled_(enabled) {}

X11WarpRecord::~X11WarpRecord() {
  // Freeing an enabled context ends its recording too.
  xcb_record_free_context(control_.Native(), context_);
  xcb_flush(control_.Native());
  xcb_disconnect(data_);
}

int X11WarpRecord::FileDescriptor() const { return xcb_get_file_descriptor(data_); }

bool X11WarpRecord::Broken() const { return ended_ || xcb_connection_has_error(data_) != 0; }

bool X11WarpRecord::TakeWarps() {
  bool warped = false;
  void* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  // One reply a record, all for the enabling request; nothing at all once the connection broke.
  while (!ended_ && xcb_poll_for_reply(data_, enabled_, &reply, &error) == 1) {
    auto record = Owned(static_cast<xcb_record_enable_context_reply_t*>(reply));
    std::free(error);
    if (!record || record->category == kEndOfData) {
      ended_ = true;
    } else if (record->category == kFromClient) {
      warped = true;
    }
  }
  return warped;
}

}  // namespace marqel::linuxhost
