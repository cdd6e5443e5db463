// The strip shown without the pointer: a command (marqel --show, marqel --toggle), a signal
// (SIGUSR1) or, on Windows, a message to the running program asks for it, so that a key bound by
// the desktop can show it.
//
// A hidden docked strip is revealed at the left edge beside the pointer's height, as a touch
// would place it (at the middle of the edge where the pointer cannot be read), and takes the keyboard focus at its check box; it then stays shown until the
// pointer has entered it and left it again, Escape is pressed in it, or a toggle comes. A toggle
// hides a docked strip that is shown, and shows one that is hidden. A floating strip is always
// shown: it takes the focus and stays, whatever the request. While the preferences window is
// open nothing happens, as a touch of the edge reveals nothing then.
#pragma once

namespace marqel {

class TForm1;

enum class StripRequest { Show, Toggle };

void AnswerStripRequest(TForm1& strip, StripRequest request);

// Runs the request on the program's strip, if there is one, under the handlers' error rule.
void RequestStrip(StripRequest request);

// Whether the strip stays shown though the pointer is outside it (`pointerOutside`): it was
// shown on request and the pointer has not been inside it since. A pointer inside ends the hold.
bool HeldByRequest(const TForm1& strip, bool pointerOutside);

// Escape in the strip: a docked strip hides.
void StripEscapePressed(TForm1& strip);

}  // namespace marqel
