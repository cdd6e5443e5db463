// Log-off and shut-down reach a Linux program as SIGTERM, SIGHUP or SIGINT. Each one ends the
// program the way "X" does: the loop stops after the running handler, the windows are destroyed
// and the process exits with status 0, writing nothing.
//
// The handling comes in two steps. CatchTerminationSignals, the first thing the program does,
// takes the signals for the rest of the process's life: one that arrives before the event loop
// runs is kept and ends the loop as soon as it starts, so no moment of the program's life ends
// with a signal's status. A signal that the parent set to be ignored (nohup, a script's
// background job) stays ignored. SIGUSR1 asks to show the strip as `marqel --show` does
// (StripOnRequest.h), and is kept as the termination signals are; `marqel --toggle` sends it
// with the toggle as its value (sigqueue). SIGUSR2 does nothing. An event loop then watches the
// kept signals' descriptor (QtTerminationSignals.h for Qt's) and answers them all at once.
#pragma once

#include <signal.h>

#include "strip/StripOnRequest.h"

namespace marqel {

// Safe to call more than once; the later calls do nothing.
void CatchTerminationSignals();

// SIGTERM, SIGHUP and SIGINT, and SIGUSR1 and SIGUSR2, for blocking them across a hand-over to
// another program.
sigset_t TerminationSignalSet();

// For the event loop: the descriptor that becomes readable once a signal was kept (-1 when none
// can be), and the step that empties it and answers what it held, in order: the strip's
// requests (RequestStrip), then the end of the loop (TApplication::Terminate) when a
// termination signal was among them.
int TerminationSignalDescriptor();
void AnswerKeptSignals();

// The value of the SIGUSR1 that `marqel --toggle` sends; any other SIGUSR1 asks to show.
inline constexpr int kToggleSignalValue = 2;

}  // namespace marqel
