// Pointer warps by any client, as the X server's RECORD extension reports them. A warp moves
// the pointer without a device's motion, so XInput 2 raw motion never tells of it; the edge
// watch listens here too while the pointer rests. The recording context is made and freed on
// the watch's own connection; an enabled context takes over the connection it was enabled on
// for its records, so they come on a second xcb connection of this class's own.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

namespace marqel::linuxhost {

class XConnection;

class X11WarpRecord {
 public:
  // Recording every client's WarpPointer requests; nothing without RECORD or a display.
  // `control` must outlive the recording.
  static std::unique_ptr<X11WarpRecord> Start(XConnection& control);
  ~X11WarpRecord();
  X11WarpRecord(const X11WarpRecord&) = delete;
  X11WarpRecord& operator=(const X11WarpRecord&) = delete;

  // Readable when records have come.
  int FileDescriptor() const;
  // Reads what has come; true when it held a warp.
  bool TakeWarps();
  // True once the server has gone away or ended the recording; nothing more is recorded then.
  bool Broken() const;

 private:
  X11WarpRecord(XConnection& control, xcb_connection_t* data, std::uint32_t context, unsigned int enabled);

  XConnection& control_;
  xcb_connection_t* data_;
  std::uint32_t context_;
  unsigned int enabled_;  // the sequence number of the enabling request, whose replies are the records
  bool ended_ = false;
};

}  // namespace marqel::linuxhost
