// A top-level window. Its Left, Top, Width and Height are its outer bounds, frame included;
// the peer maps them onto the native frame.
#pragma once

#include <functional>
#include <string>

#include "Control.h"

namespace marqel::ui {

class TForm;

// What owns forms decides what a close request to one of them means: the application ends the
// program for its main form. A form with no such owner hides.
class FormCloseRule {
 public:
  // True when the request ended the program, so the form stays as it is.
  virtual bool CloseEndsProgram(TForm& form) = 0;

 protected:
  ~FormCloseRule() = default;
};

// The frame of a tool window around its client area, as the program sizes the floating strip by
// it and as a peer set that draws the frame itself (GTK's) draws it: 4 pixels wider and 16
// higher than the client area.
struct TFrameSize {
  int Side;    // at the left and at the right
  int Top;     // the title bar and the edge above it
  int Bottom;

  constexpr int Width() const { return 2 * Side; }
  constexpr int Height() const { return Top + Bottom; }
};
inline constexpr TFrameSize kToolWindowFrame{2, 14, 2};

class TForm : public TControl {
 public:
  explicit TForm(TComponent* owner);

  void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);

  // Whether showing the window gives it the keyboard focus. A window that needs only clicks
  // shows without taking the focus from the user's window.
  bool ActivateOnShow() const { return activateOnShow_; }
  void SetActivateOnShow(bool activate) { activateOnShow_ = activate; }

  // Showing runs OnShow first, then shows the window; setting the value it has does nothing.
  // Hiding lets go of a focus asked for with FocusControl.
  void SetVisible(bool visible) override;

  // The keyboard focus for the shown window, at `control` (one of its controls), as the user
  // asked for it by a key or a command: the window takes the focus even where it does not when
  // shown (ActivateOnShow), and keeps the keyboard until it is hidden. Each call asks again.
  void FocusControl(TControl& control);
  // The control FocusControl named, while the window is shown; nothing otherwise.
  TControl* RequestedFocus() const { return requestedFocus_; }

  // The creation handler, run by TApplication::CreateForm once the form is built.
  std::function<void(TObject*)> OnCreate;
  std::function<void(TObject*)> OnShow;
  // The Escape key pressed in the window.
  std::function<void(TObject*)> OnEscape;

  // A close request: the main form ends the program, any other form hides (FormCloseRule).
  void Close();

  bool Deliver(const UserEvent& event) override;
  // The peer's report that the user moved the window (outer position).
  void MovedByUser(int left, int top);

 private:
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  bool activateOnShow_ = true;
  TControl* requestedFocus_ = nullptr;
};

}  // namespace marqel::ui
