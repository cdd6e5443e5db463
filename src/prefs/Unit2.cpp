#include "Unit2.h"

namespace marqel {

TForm2::TForm2(ui::TComponent* owner) : ui::TForm(owner) {
  SetName("Form2");
  SetBorderStyle(ui::TBorderStyle::bsNone);
  SetCaption("Marqel Preferences");
  SetBounds({231, 147, 389, 362});
  OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
}

TForm2::~TForm2() {
  if (Form2 == this) Form2 = nullptr;
}

void TForm2::FormCreate(ui::TObject*) {}

}  // namespace marqel
