#include "Application.h"

#include "Dispatch.h"
#include "Peer.h"

namespace marqel::ui {

TApplication::TApplication(WidgetSet& widgets) : TComponent(nullptr), widgets_(widgets), errors_(widgets) {
  Application = this;
  // Nothing is owned yet, so this just records the widget set, which lets Adopt realise later
  // forms.
  Realize(widgets);
}

TApplication::~TApplication() {
  // The forms go while the application is still reachable from their destructors.
  DestroyOwnedComponents();
  if (Application == this) Application = nullptr;
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
  TForm* raw = form.get();
  Guarded(raw, [raw] {
    if (raw->OnCreate) raw->OnCreate(raw);
  });
  if (mainForm_ == nullptr) mainForm_ = raw;
  // Adopted after OnCreate, so that handler runs before the form has a native window; if it fails,
  // the form is still kept.
  Adopt(std::move(form));
}

void TApplication::Run() {
  if (mainForm_ != nullptr) {
    Guarded(this, [this] { mainForm_->SetVisible(true); });
  }
  // A creation or show handler may already have called Terminate; the loop is then not entered.
  if (!terminated_) widgets_.RunLoop();
}

void TApplication::Terminate() {
  terminated_ = true;
  widgets_.Quit();
}

bool TApplication::CloseEndsProgram(TForm& form) {
  if (&form != mainForm_) return false;
  Terminate();
  return true;
}

void TApplication::HandleException(const std::string& message, const TObject* source, ErrorOrigin origin) {
  errors_.Report(message, title_, source, origin);
}

}  // namespace marqel::ui
