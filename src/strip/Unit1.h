// The strip window: a narrow borderless strip at the left screen edge, the program's main window.
#pragma once

#include "ui/Bevel.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace marqel {

class TForm1 : public ui::TForm {
 public:
  explicit TForm1(ui::TComponent* owner);
  ~TForm1() override;

  ui::TBevel* Bevel1;
  ui::TTimer* Timer1;

  void FormCreate(ui::TObject* Sender);
  void Timer1Timer(ui::TObject* Sender);
};

inline TForm1* Form1 = nullptr;

}  // namespace marqel
