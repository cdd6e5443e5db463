// The preferences window: what the strip shows and how Tivrel behaves. Its controls are the
// program's live settings; the strip and the accelerator read them on every tick.
#pragma once

#include "ui/Bevel.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"

namespace marqel {

class TForm2 : public ui::TForm {
 public:
  explicit TForm2(ui::TComponent* owner);
  ~TForm2() override;

  ui::TBevel* Bevel1;
  ui::TButton* Button1;
  ui::TLabel* Label1;
  ui::TEdit* Edit1;
  ui::TEdit* Edit2;
  ui::TGroupBox* GroupBox1;
  ui::TSpinEdit* SpinEdit1;
  ui::TLabel* Label2;
  ui::TLabel* Label3;
  ui::TSpinEdit* SpinEdit2;
  ui::TCheckBox* CheckBox4;
  ui::TGroupBox* GroupBox2;
  ui::TRadioGroup* RadioGroup1;
  ui::TRadioButton* RadioButton1;
  ui::TRadioButton* RadioButton2;
  ui::TRadioButton* RadioButton3;
  ui::TCheckBox* CheckBox3;
  ui::TCheckBox* CheckBox2;
  ui::TCheckBox* CheckBox1;

  void FormShow(ui::TObject* Sender);
  void Button1Click(ui::TObject* Sender);
  void FormCreate(ui::TObject* Sender);

 private:
  void CreateAboutControls();
  void CreateTivrelGroup();
  void CreateStripGroup();
  void LoadSettings();
  void SaveSettings();
};

inline TForm2* Form2 = nullptr;

}  // namespace marqel
