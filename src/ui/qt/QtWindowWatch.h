// Tells a form's peer when another X client destroyed its native window (XDestroyWindow from a
// tool or a mistaken program). Qt does not notice by itself: it goes on drawing into a window
// that no longer exists, and the program is left running without it.
#pragma once

namespace marqel::ui::qt {

class QtFormPeer;

// While watched, a peer is told through NativeWindowDestroyed when the server reports its
// current native window destroyed; the peer tells its own replacements apart.
void WatchNativeWindow(QtFormPeer& peer);
void ForgetNativeWindow(QtFormPeer& peer);

// Asks the X server whether the window still exists (a round trip).
bool NativeWindowExists(unsigned long long window);

}  // namespace marqel::ui::qt
