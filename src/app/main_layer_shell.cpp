// The program on a Wayland compositor with layer-shell: the GTK peers, the edge sensor and the
// Wayland host. The X11 program (main_linux.cpp) hands the process over to it after choosing,
// with the termination signals blocked; they are unblocked once they are caught here.
#include <signal.h>

#include "app/LayerShellSession.h"
#include "app/TerminationSignals.h"

namespace {

// As in the X11 program: from the first moment this program's own code runs, a log-off signal
// ends it with status 0; one that came during the hand-over is delivered now.
void CatchTerminationSignalsFirst(int, char**, char**) {
  marqel::CatchTerminationSignals();
  const sigset_t termination = marqel::TerminationSignalSet();
  sigprocmask(SIG_UNBLOCK, &termination, nullptr);
}
[[gnu::used, gnu::section(".preinit_array")]] void (*const catchFirst)(int, char**, char**) =
    CatchTerminationSignalsFirst;

}  // namespace

int main(int argc, char** argv) { return marqel::RunLayerShellSession(argc, argv); }
