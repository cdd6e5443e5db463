#include "Form.h"


namespace marqel::ui {

TForm::TForm(TComponent* owner) : TControl(owner) {
  TControl::SetVisible(false);
}

void TForm::SetBorderStyle(TBorderStyle style) { Change(borderStyle_, style, Aspect::WindowKind); }

void TForm::SetFormStyle(TFormStyle style) { Change(formStyle_, style, Aspect::WindowKind); }

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible && OnShow) OnShow(this);
  TControl::SetVisible(visible);
  if (!visible && requestedFocus_ != nullptr) {
    requestedFocus_ = nullptr;
    Notify(Aspect::Focus);
  }
}

void TForm::FocusControl(TControl& control) {
  if (!Visible()) return;
  requestedFocus_ = &control;
  Notify(Aspect::Focus);
}

void TForm::Close() {
  auto* rule = dynamic_cast<FormCloseRule*>(Owner());
  if (rule != nullptr && rule->CloseEndsProgram(*this)) return;
  SetVisible(false);
}

// A window destroyed from outside cannot come back as the user knew it: the form takes it as
// closed. The main form so ends the program with status 0, as its close box does; any other
// form is hidden, and its peer has a new native window for the next showing.
bool TForm::Deliver(const UserEvent& event) {
  if (std::holds_alternative<CloseRequestEvent>(event) || std::holds_alternative<WindowLostEvent>(event)) {
    Close();
    return true;
  }
  if (std::holds_alternative<EscapeEvent>(event)) {
    if (!OnEscape) return false;
    OnEscape(this);
    return true;
  }
  if (const auto* moved = std::get_if<MovedEvent>(&event)) {
    MovedByUser(moved->Left, moved->Top);
    return true;
  }
  return false;
}

void TForm::MovedByUser(int left, int top) {
  SetBounds({left, top, Width(), Height()});
}

}  // namespace marqel::ui
