// The narrow interface between the portable controls and a platform's native windows.
//
// The control owns every piece of state and decides; a peer only realises it. When a property
// changes the control tells its peer which aspect changed, and the peer reads the new state
// from the control. A peer never calls a control's setters: what the user does comes back
// through ui::Deliver (Dispatch.h) as a UserEvent.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Types.h"

namespace marqel::ui {

class TControl;
class TTimer;

enum class Aspect {
  Bounds,    // Left, Top, Width, Height
  Visible,
  Text,      // caption or text
  Checked,
  Lines,     // a memo's lines
  Font,
  Color,
  Style,       // a control's other settings: alignment, read-only, border, auto size, tab stop ...
  WindowKind,  // a form's border style and form style: the kind of native window it needs
  Focus,       // a form's keyboard focus asked for (TForm::FocusControl), or let go
};

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Changed(Aspect aspect) = 0;
};

class TimerPeer {
 public:
  virtual ~TimerPeer() = default;
  // Interval or Enabled changed; the peer reads them from the timer.
  virtual void Changed() = 0;
};

// One platform's windows, timers, event loop and error box.
class WidgetSet {
 public:
  virtual ~WidgetSet() = default;

  // Called once a control has a place in a realised form; its parent's peer exists already.
  virtual std::unique_ptr<ControlPeer> CreatePeer(TControl& control) = 0;
  virtual std::unique_ptr<TimerPeer> CreateTimerPeer(TTimer& timer) = 0;

  // Dispatches events until Quit is called; Quit takes effect once the running handler returns.
  virtual void RunLoop() = 0;
  virtual void Quit() = 0;

  // Shows the error box: one OK button, an error icon. It is modal to the program's windows,
  // which take no input from the user until it is dismissed, while the timers tick on; onClosed
  // runs once the user dismissed it. It need not block the caller.
  virtual void ShowErrorBox(const std::string& text, const std::string& caption,
                            std::function<void()> onClosed) = 0;

  // The refusal sound of a field that does not take a keystroke.
  virtual void Beep() = 0;

  // How wide a line of text is drawn in a font, in pixels.
  virtual int TextWidth(const TFont& font, const std::string& text) = 0;
};

}  // namespace marqel::ui
