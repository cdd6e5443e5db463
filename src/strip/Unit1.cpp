#include "Unit1.h"

namespace marqel {

TForm1::TForm1(ui::TComponent* owner) : ui::TForm(owner) {
  SetName("Form1");
  SetBorderStyle(ui::TBorderStyle::bsNone);
  SetBounds({364, 118, 410, 273});
  SetActivateOnShow(false);

  Bevel1 = ui::Create<ui::TBevel>(*this, "Bevel1");
  Bevel1->SetBounds({0, 0, 145, 201});
  Bevel1->SetStyle(ui::TBevelStyle::bsRaised);

  Timer1 = ui::Create<ui::TTimer>(*this, "Timer1");
  Timer1->SetInterval(100);
  Timer1->OnTimer = [this](ui::TObject* sender) { Timer1Timer(sender); };

  OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate(ui::TObject*) {
  SetWidth(Bevel1->Width());
  SetHeight(0);
  SetLeft(0);
}

void TForm1::Timer1Timer(ui::TObject*) {}

}  // namespace marqel
