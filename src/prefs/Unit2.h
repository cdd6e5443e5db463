// The preferences window: what the strip shows and how Tivrel behaves. Its controls are the
// program's live settings.
#pragma once

#include "ui/Form.h"

namespace marqel {

class TForm2 : public ui::TForm {
 public:
  explicit TForm2(ui::TComponent* owner);
  ~TForm2() override;

  void FormCreate(ui::TObject* Sender);
};

inline TForm2* Form2 = nullptr;

}  // namespace marqel
