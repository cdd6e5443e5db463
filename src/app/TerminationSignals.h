// Log-off and shut-down reach a Linux program as SIGTERM, SIGHUP or SIGINT. Each one ends the
// program the way "X" does: the loop stops after the running handler, the windows are destroyed
// and the process exits with status 0, writing nothing.
//
// The handling comes in two steps. CatchTerminationSignals, the first thing the program does,
// takes the signals for the rest of the process's life: one that arrives before the event loop
// runs is kept and ends the loop as soon as it starts, so no moment of the program's life ends
// with a signal's status. A signal that the parent set to be ignored (nohup, a script's
// background job) stays ignored. SIGUSR1 and SIGUSR2 end nothing. An event loop then watches
// the kept signals' descriptor (QtTerminationSignals.h for Qt's).
#pragma once

#include <signal.h>

namespace marqel {

// Safe to call more than once; the later calls do nothing.
void CatchTerminationSignals();

// SIGTERM, SIGHUP and SIGINT, for blocking them across a hand-over to another program.
sigset_t TerminationSignalSet();

// For the event loop: the descriptor that becomes readable once a termination
// signal was kept (-1 when none can be), and the step that empties it before the loop is ended.
int TerminationSignalDescriptor();
void DrainTerminationSignals();

}  // namespace marqel
