// The strip window: a narrow borderless strip at the left screen edge, the program's main window.
// Its timer drives the program: every tick reads the pointer, runs Tivrel when it is on, and then
// reveals and fills the strip, hides it, or refreshes its status lines. While only a touch of the
// left edge could make a tick do anything, a host that can watch the edge stands in for the
// ticks (Host::WatchLeftEdge) and the timer rests until the touch.
#pragma once

#include <cstdint>

#include "RevealWait.h"
#include "accel/Accelerator.h"
#include "host/Host.h"
#include "ui/Bevel.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Timer.h"

namespace marqel {

class TForm1 : public ui::TForm {
 public:
  // Builds the strip as designed. There is one strip per process, so building one also starts
  // the unit's tick counter and Tivrel's memory afresh.
  explicit TForm1(ui::TComponent* owner);
  ~TForm1() override;

  ui::TBevel* Bevel1;     // the frame of the whole strip
  ui::TLabel* Label2;     // status line: memory
  ui::TLabel* Label3;     // status line: page file
  ui::TBevel* Bevel2;     // the frame of the status lines
  ui::TButton* Button1;   // "X": ends the program
  ui::TLabel* Label1;     // the heading
  ui::TButton* Button2;   // "?": opens the preferences
  ui::TMemo* Memo2;       // right column: the drives' sizes
  ui::TMemo* Memo1;       // left column: the drives' letters and labels
  ui::TLabel* Label4;     // status line: time and date
  ui::TTimer* Timer1;     // the 100 ms tick
  ui::TCheckBox* CheckBox1;  // checked: floating mode

  void FormCreate(ui::TObject* Sender);
  void Button1Click(ui::TObject* Sender);
  void Button2Click(ui::TObject* Sender);
  void Timer1Timer(ui::TObject* Sender);
  void CheckBox1Click(ui::TObject* Sender);

  // The host's watch saw the pointer touch the left edge after `periods` tick periods.
  void LeftEdgeTouched(std::int64_t periods);

  // Reveals the hidden docked strip as a touch of the edge at the pointer's height would (at the
  // middle of the edge where the pointer cannot be read), the ticks taken back from an edge
  // watch (StripOnRequest.h).
  void RevealAtPointerHeight();

 private:
  // After a tick: hands the ticks to the host's edge watch when only the edge matters.
  void WatchTheEdgeWhenIdle();

  Host* edgeWatcher_ = nullptr;  // the host whose watch stands in for the ticks
  RevealWait revealWait_;        // a touch of the edge waiting for the reveal delay
};

inline TForm1* Form1 = nullptr;

// Ticks modulo 16, advanced before it is tested: 1, 2, ..., 15, 0, 1, ...; a floating strip
// refills its table when it is 0.
inline std::int32_t PhaseCounter = 0;

// Tivrel's memory between its runs (the position-saved flag is the strip's Tag).
inline AcceleratorState TivrelState;

// The pixels by which the last docked layout made the strip wider than its margin and columns,
// so that its status lines fit (StripLayout.h).
inline int StatusLineRoom = 0;

}  // namespace marqel
