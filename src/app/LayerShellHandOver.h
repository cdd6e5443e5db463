// The X11 program hands the process over to the layer-shell program (marqel-layer-shell, the
// GTK peers), so that a session on X11 never loads GTK and a session on Wayland never starts Qt.
#pragma once

#include <string>

namespace marqel {

// Replaces this process by the layer-shell program with the same arguments. The program lies
// beside this one (a build tree), else in the private programs folder of the installation,
// libexec/marqel beside this program's bin. The termination signals stay blocked across the
// hand-over, so one that comes meanwhile waits for the other program's handlers rather than
// ending the process. Returns only when the program could not be started, with the signals as
// they were and the reason in a few words.
std::string HandOverToLayerShell(char** argv);

}  // namespace marqel
