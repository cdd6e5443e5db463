// Pointer warps by any client, as the X server's RECORD extension reports them. A warp moves
// the pointer without a device's motion, so XInput 2 raw motion never tells of it; the edge
// watch listens here too while the pointer rests. Two Xlib connections of its own: one asks,
// the other carries the records.
#pragma once

#include <memory>

namespace marqel::linuxhost {

class X11WarpRecord {
 public:
  // Recording every client's WarpPointer requests; nothing without RECORD or a display.
  static std::unique_ptr<X11WarpRecord> Start();
  ~X11WarpRecord();
  X11WarpRecord(const X11WarpRecord&) = delete;
  X11WarpRecord& operator=(const X11WarpRecord&) = delete;

  // Readable when records have come.
  int FileDescriptor() const;
  // Reads what has come; true when it held a warp.
  bool TakeWarps();
  // True once the server has gone away; nothing more is recorded then.
  bool Broken() const;

  struct Connections;

 private:
  explicit X11WarpRecord(std::unique_ptr<Connections> connections);
  std::unique_ptr<Connections> connections_;
};

}  // namespace marqel::linuxhost
