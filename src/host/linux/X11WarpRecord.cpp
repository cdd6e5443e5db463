#include "X11WarpRecord.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

namespace marqel::linuxhost {

struct X11WarpRecord::Connections {
  Display* control = nullptr;
  Display* data = nullptr;
  XRecordContext context = 0;
  bool warped = false;
  bool broken = false;  // the server went away: Xlib must not be called on these again

  ~Connections() {
    if (broken) return;
    if (context != 0) {
      XRecordDisableContext(control, context);
      XRecordFreeContext(control, context);
      XSync(control, False);
    }
    if (data != nullptr) XCloseDisplay(data);
    if (control != nullptr) XCloseDisplay(control);
  }
};

namespace {

void Intercepted(XPointer closure, XRecordInterceptData* record) {
  if (record->category == XRecordFromClient) reinterpret_cast<X11WarpRecord::Connections*>(closure)->warped = true;
  XRecordFreeData(record);
}

// Xlib ends the whole process when a connection breaks, unless its exit handler returns. The
// window framework's own connection reports the broken server and ends the program its way.
void ConnectionBroke(Display*, void* closure) { static_cast<X11WarpRecord::Connections*>(closure)->broken = true; }

// Xlib's own handler ends the process before the exit handler is asked; this one only returns.
int ReportNothing(Display*) { return 0; }

Display* OpenDisplay(X11WarpRecord::Connections& connections) {
  XSetIOErrorHandler(&ReportNothing);
  Display* display = XOpenDisplay(nullptr);
  if (display != nullptr) XSetIOErrorExitHandler(display, &ConnectionBroke, &connections);
  return display;
}

}  // namespace

std::unique_ptr<X11WarpRecord> X11WarpRecord::Start() {
  auto connections = std::make_unique<Connections>();
  connections->control = OpenDisplay(*connections);
  if (connections->control == nullptr) return nullptr;
  connections->data = OpenDisplay(*connections);
  int major = 0, minor = 0;
  if (connections->data == nullptr || !XRecordQueryVersion(connections->control, &major, &minor)) return nullptr;
  XRecordRange* range = XRecordAllocRange();
  if (range == nullptr) return nullptr;
  range->core_requests.first = X_WarpPointer;
  range->core_requests.last = X_WarpPointer;
  XRecordClientSpec clients = XRecordAllClients;
  connections->context = XRecordCreateContext(connections->control, 0, &clients, 1, &range, 1);
  XFree(range);
  if (connections->context == 0) return nullptr;
  XSync(connections->control, False);
  if (!XRecordEnableContextAsync(connections->data, connections->context, &Intercepted,
                                 reinterpret_cast<XPointer>(connections.get()))) {
    return nullptr;
  }
  return std::unique_ptr<X11WarpRecord>(new X11WarpRecord(std::move(connections)));
}

X11WarpRecord::X11WarpRecord(std::unique_ptr<Connections> connections) : connections_(std::move(connections)) {}

X11WarpRecord::~X11WarpRecord() = default;

int X11WarpRecord::FileDescriptor() const { return ConnectionNumber(connections_->data); }

bool X11WarpRecord::Broken() const { return connections_->broken; }

bool X11WarpRecord::TakeWarps() {
  if (connections_->broken) return false;
  connections_->warped = false;
  XRecordProcessReplies(connections_->data);
  return connections_->warped;
}

}  // namespace marqel::linuxhost
