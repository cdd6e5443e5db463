// The application object: its title, its forms, the event loop and the error report.
//
// CreateForm builds a form, sets the caller's reference, runs the form's creation handler and
// gives the form its native window; the first form created is the main form. Run shows the main
// form and dispatches events until Terminate, which takes effect once the running handler has
// returned. The forms are destroyed with the application, the last created first.
#pragma once

#include <memory>
#include <string>

#include "Component.h"
#include "ErrorReport.h"
#include "Form.h"

namespace marqel::ui {

class TApplication : public TComponent, public FormCloseRule {
 public:
  explicit TApplication(WidgetSet& widgets);
  ~TApplication() override;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>(this);
    reference = form.get();
    AddForm(std::move(form));
  }

  TForm* MainForm() const { return mainForm_; }

  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // A close request to the main form ends the program.
  bool CloseEndsProgram(TForm& form) override;

  // An error escaped a handler of `source`: the rest of that handler is skipped and the error's
  // message goes to the report.
  void HandleException(const std::string& message, const TObject* source,
                       ErrorOrigin origin = ErrorOrigin::UserAction);
  ErrorReport& Errors() { return errors_; }
  WidgetSet& Widgets() { return widgets_; }

 private:
  void AddForm(std::unique_ptr<TForm> form);

  WidgetSet& widgets_;
  ErrorReport errors_;
  std::string title_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

// The program's one application object, set while a TApplication exists.
inline TApplication* Application = nullptr;

}  // namespace marqel::ui
