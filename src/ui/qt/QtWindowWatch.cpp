/*
 * Passes the X server's DestroyNotify events on to the watched form peers and, on request, asks
 * the server whether a window still exists. One application-wide event filter holds the list of
 * peers and is installed by the first watch or forget. The list holds plain pointers, so a peer
 * has to be forgotten before it is destroyed.
 */
#include "QtWindowWatch.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <algorithm>
#include <vector>

#include "QtFormPeer.h"

namespace marqel::ui::qt {
namespace {

class DestroyNotifyFilter : public QAbstractNativeEventFilter {
 public:
  std::vector<QtFormPeer*> peers;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event that a client sent with SendEvent; masked off, both kinds
    // match.
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    // Each peer hears of each destroyed window and compares the id itself. Watching or forgetting
    // a peer during this loop would invalidate its iterators.
    for (QtFormPeer* peer : peers) peer->NativeWindowDestroyed(window);
    return false;
  }
};

DestroyNotifyFilter* Filter() {
  static DestroyNotifyFilter* filter = [] {
    auto* made = new DestroyNotifyFilter;
    QCoreApplication::instance()->installNativeEventFilter(made);
    return made;
  }();
  return filter;
}

}  // namespace

void WatchNativeWindow(QtFormPeer& peer) {
  if (QCoreApplication::instance() == nullptr) return;
  Filter()->peers.push_back(&peer);
}

void ForgetNativeWindow(QtFormPeer& peer) {
  if (QCoreApplication::instance() == nullptr) return;
  auto& peers = Filter()->peers;
  peers.erase(std::remove(peers.begin(), peers.end(), &peer), peers.end());
}

bool NativeWindowExists(unsigned long long window) {
  const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  // Off X11 there is no server to ask, so the window counts as existing.
  if (x11 == nullptr) return true;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window);
  xcb_generic_error_t* error = nullptr;  // taken here, so that Qt does not log it
  xcb_get_window_attributes_reply_t* reply =
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), &error);
  const bool exists = reply != nullptr;
  std::free(reply);
  std::free(error);
  return exists;
}

}  // namespace marqel::ui::qt
