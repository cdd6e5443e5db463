// The preferences window: what the strip shows and how Tivrel behaves. Its controls are the
// program's live settings; the strip and the accelerator read them on every tick.
#pragma once

#include <cstdint>
#include <vector>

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

  // The controls keep the designer's names (kind and number), which the settings, the strip
  // and the tests use; what each one is:
  ui::TBevel* Bevel1;               // the frame of the whole window
  ui::TButton* Button1;             // "OK": stores the settings and closes the window
  ui::TLabel* Label1;               // the about text: name, version, release date
  ui::TEdit* Edit1;                 // read-only: the contact text
  ui::TEdit* Edit2;                 // read-only: the home text
  ui::TGroupBox* GroupBox1;         // "Tivrel": the accelerator's settings
  ui::TSpinEdit* SpinEdit1;         // Tivrel's Sensitivity, in pixels
  ui::TLabel* Label2;               // "Sensitivity"
  ui::TLabel* Label3;               // "Shift"
  ui::TSpinEdit* SpinEdit2;         // Tivrel's Shift, a text read as a number when a push needs it
  ui::TCheckBox* CheckBox4;         // Tivrel on or off
  ui::TGroupBox* GroupBox2;         // "Marqel": what the strip shows
  ui::TRadioGroup* RadioGroup1;     // "View": the frame drawn behind the three view buttons
  ui::TRadioButton* RadioButton1;   // view: free
  ui::TRadioButton* RadioButton2;   // view: free and total
  ui::TRadioButton* RadioButton3;   // view: free, total and used
  ui::TCheckBox* CheckBox3;         // status line: time and date
  ui::TCheckBox* CheckBox2;         // status line: page file
  ui::TCheckBox* CheckBox1;         // status line: memory

  // Milliseconds the pointer must stay at the left edge before the strip shows (RevealDelay.h):
  // loaded with the settings, shown by no control, left in the store as it stands by OK.
  std::int32_t RevealDelay() const { return revealDelay_; }

  // The store changed on disk (a hand edit, another copy's save). While the window is hidden the
  // settings are loaded again as the start-up load loads them, and the strip and Tivrel follow
  // them from their next tick; while it is shown nothing is loaded, and OK stores what it shows.
  // A damaged store, or a load that would fail at a value, changes nothing and reports nothing.
  void StoreChanged();

  void FormShow(ui::TObject* Sender);
  void Button1Click(ui::TObject* Sender);
  void FormCreate(ui::TObject* Sender);

 private:
  void CreateAboutControls();
  void CreateTivrelGroup();
  void CreateStripGroup();
  void LoadSettings();
  struct SettingsRead;
  SettingsRead ReadSettings();
  void SaveSettings();

  std::int32_t revealDelay_ = 0;
  std::vector<std::int32_t> storedValues_;  // what the store held at the last load or save
};

inline TForm2* Form2 = nullptr;

}  // namespace marqel
