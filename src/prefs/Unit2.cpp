#include "Unit2.h"

#include "Version.h"
#include "host/Host.h"
#include "prefs/RegIniFile.h"
#include "prefs/RevealDelay.h"

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace marqel {
namespace {

// The preferences key: the section "Marqel" of the base key "Software" of the current user.
const std::string kBaseKey = "Software";
const std::string kSection = "Marqel";

template <class T>
T* Place(ui::TControl& parent, const char* name, ui::TRect bounds, int tabOrder) {
  T* control = ui::Create<T>(parent, name);
  control->SetBounds(bounds);
  control->SetTabOrder(tabOrder);
  return control;
}

}  // namespace

TForm2::TForm2(ui::TComponent* owner) : ui::TForm(owner) {
  SetName("Form2");
  SetBorderStyle(ui::TBorderStyle::bsNone);
  SetCaption("Marqel Preferences");
  SetBounds({231, 147, 389, 362});
  SetColor(ui::TColor::clBtnFace);

  Bevel1 = Place<ui::TBevel>(*this, "Bevel1", {2, 2, 223, 279}, -1);
  Bevel1->SetStyle(ui::TBevelStyle::bsRaised);
  CreateAboutControls();
  CreateTivrelGroup();
  CreateStripGroup();

  OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
  OnShow = [this](ui::TObject* sender) { FormShow(sender); };
  Button1->OnClick = [this](ui::TObject* sender) { Button1Click(sender); };
}

TForm2::~TForm2() {
  if (Form2 == this) Form2 = nullptr;
}

void TForm2::CreateAboutControls() {
  Label1 = Place<ui::TLabel>(*this, "Label1", {30, 224, 155, 13}, -1);
  Label1->SetAutoSize(false);
  Label1->SetAlignment(ui::TAlignment::taCenter);
  // The program, its version and release date (from the build), and the project's credit; the
  // two yellow fields hold the project's contact address and home page (from the build). Each
  // fits its control: the 155 pixels of Label1 leave room for a four-letter credit.
  Label1->SetCaption(std::string("Marqel ") + kShortVersion + ", " + kReleaseDate + ", team");

  Button1 = Place<ui::TButton>(*this, "Button1", {147, 152, 62, 49}, 0);
  Button1->SetCaption("OK");

  Edit1 = Place<ui::TEdit>(*this, "Edit1", {55, 240, 105, 17}, 1);
  Edit2 = Place<ui::TEdit>(*this, "Edit2", {24, 256, 182, 17}, 2);
  Edit1->SetText(kContact);
  Edit2->SetText(kHomePage);
  for (ui::TEdit* edit : {Edit1, Edit2}) {
    edit->SetReadOnly(true);
    edit->SetBorder(false);
    edit->SetColor(ui::TColor::clYellow);
    edit->SetTabStop(false);
  }
}

void TForm2::CreateTivrelGroup() {
  GroupBox1 = Place<ui::TGroupBox>(*this, "GroupBox1", {8, 128, 121, 89}, 3);
  GroupBox1->SetCaption("Tivrel");

  Label2 = Place<ui::TLabel>(*GroupBox1, "Label2", {64, 44, 47, 13}, -1);
  Label2->SetCaption("Sensitivity");
  Label3 = Place<ui::TLabel>(*GroupBox1, "Label3", {64, 68, 21, 13}, -1);
  Label3->SetCaption("Shift");

  SpinEdit1 = Place<ui::TSpinEdit>(*GroupBox1, "SpinEdit1", {8, 35, 49, 22}, 0);
  SpinEdit2 = Place<ui::TSpinEdit>(*GroupBox1, "SpinEdit2", {8, 59, 49, 22}, 1);
  for (ui::TSpinEdit* spin : {SpinEdit1, SpinEdit2}) {
    spin->SetMinValue(0);
    spin->SetMaxValue(99);
  }
  SpinEdit1->SetValue(27);
  SpinEdit2->SetValue(1);

  CheckBox4 = Place<ui::TCheckBox>(*GroupBox1, "CheckBox4", {8, 16, 89, 17}, 2);
  CheckBox4->SetCaption("Tivrel on/off");
  // Where no program may move the pointer (Wayland) Tivrel cannot work: its switch is disabled
  // and the group says why. The stored setting is loaded and stored as it is.
  if (HasCurrentHost() && !CurrentHost().CanMovePointer()) {
    CheckBox4->SetEnabled(false);
    GroupBox1->SetCaption("Tivrel (X11 only)");
  }
}

void TForm2::CreateStripGroup() {
  GroupBox2 = Place<ui::TGroupBox>(*this, "GroupBox2", {8, 8, 209, 113}, 4);
  GroupBox2->SetCaption("Marqel");

  RadioGroup1 = Place<ui::TRadioGroup>(*GroupBox2, "RadioGroup1", {8, 24, 121, 73}, 0);
  RadioGroup1->SetCaption("View");

  RadioButton1 = Place<ui::TRadioButton>(*GroupBox2, "RadioButton1", {16, 40, 97, 17}, 1);
  RadioButton1->SetCaption("free");
  RadioButton2 = Place<ui::TRadioButton>(*GroupBox2, "RadioButton2", {16, 56, 97, 17}, 2);
  RadioButton2->SetCaption("free (total)");
  RadioButton2->SetTabStop(true);
  RadioButton3 = Place<ui::TRadioButton>(*GroupBox2, "RadioButton3", {16, 72, 105, 17}, 3);
  RadioButton3->SetCaption("free (total) - used");
  RadioButton3->SetTabStop(true);

  CheckBox3 = Place<ui::TCheckBox>(*GroupBox2, "CheckBox3", {136, 64, 65, 17}, 4);
  CheckBox3->SetCaption("time/date");
  CheckBox2 = Place<ui::TCheckBox>(*GroupBox2, "CheckBox2", {136, 48, 65, 17}, 5);
  CheckBox2->SetCaption("page file");
  CheckBox1 = Place<ui::TCheckBox>(*GroupBox2, "CheckBox1", {136, 32, 65, 17}, 6);
  CheckBox1->SetCaption("memory");
  for (ui::TCheckBox* box : {CheckBox3, CheckBox2, CheckBox1}) box->SetChecked(true);
}

// The window is as large as its frame: the bevel leaves two pixels at the left and top and one
// at the right and bottom.
void TForm2::FormShow(ui::TObject*) {
  SetWidth(Bevel1->Width() + 3);
  SetHeight(Bevel1->Height() + 3);
}

// OK stores the settings, then hides the window; a failed save leaves it open.
void TForm2::Button1Click(ui::TObject*) {
  SaveSettings();
  SetVisible(false);
}

void TForm2::FormCreate(ui::TObject*) { LoadSettings(); }

// What a load read from the store, in the order it read it: each value read gives the step that
// sets its control. An error ends the reading at the value it arose from.
struct TForm2::SettingsRead {
  bool damaged = false;
  std::int32_t revealDelay = 0;
  std::vector<std::function<void()>> steps;
  std::vector<std::int32_t> values;  // what was read, the delay first
  std::optional<ERegistryException> failure;
};

TForm2::SettingsRead TForm2::ReadSettings() {
  TRegIniFile store(kBaseKey);
  SettingsRead read;
  read.damaged = store.Damaged();
  read.revealDelay = RevealDelayOf(store.ReadDword(kSection, "revealdelay"));
  read.values.push_back(read.revealDelay);
  try {
    const std::int32_t view = store.ReadInteger(kSection, "radiobutton", 1);
    read.values.push_back(view);
    read.steps.push_back([this, view] {
      ui::TRadioButton* buttons[] = {RadioButton1, RadioButton2, RadioButton3};
      if (view >= 1 && view <= 3) {
        buttons[view - 1]->SetChecked(true);
      } else {
        for (ui::TRadioButton* button : buttons) button->SetChecked(false);
      }
    });
    for (const auto& [box, name, byDefault] : {std::tuple{CheckBox1, "checkbox1", true}, {CheckBox2, "checkbox2", true},
                                               {CheckBox3, "checkbox3", true}, {CheckBox4, "checkbox4", false}}) {
      const bool checked = store.ReadBool(kSection, name, byDefault);
      read.values.push_back(checked);
      read.steps.push_back([box = box, checked] { box->SetChecked(checked); });
    }
    const std::int32_t sensitivity = store.ReadInteger(kSection, "sensitivity", 27);
    read.steps.push_back([this, sensitivity] { SpinEdit1->SetValue(sensitivity); });
    read.values.push_back(sensitivity);
    const std::int32_t shift = store.ReadInteger(kSection, "shift", 2);
    read.values.push_back(shift);
    read.steps.push_back([this, shift] { SpinEdit2->SetValue(shift); });
  } catch (const ERegistryException& error) {
    read.failure = error;
  }
  return read;
}

// An error ends the load at the value it arose from; that control and the later ones keep
// their designed state. The reveal delay is read first, and its read never fails, so it does
// not depend on the seven.
void TForm2::LoadSettings() {
  const SettingsRead read = ReadSettings();
  revealDelay_ = read.revealDelay;
  storedValues_ = read.values;
  for (const std::function<void()>& step : read.steps) step();
  if (read.failure) throw *read.failure;
}

// A store read in the middle of a hand edit, or left damaged by one, must not take the live
// settings back to their defaults, which is what the start-up load gives for it: it changes
// nothing until it reads whole. A value of the wrong type, which the start-up load reports,
// likewise changes nothing here; the next start reports it. A store that holds what was last
// loaded or stored (OK's own save, seen by the watch) changes nothing either: the controls keep
// texts the store cannot hold, such as an empty Shift.
void TForm2::StoreChanged() {
  if (Visible()) return;
  const SettingsRead read = ReadSettings();
  if (read.damaged || read.failure || read.values == storedValues_) return;
  storedValues_ = read.values;
  revealDelay_ = read.revealDelay;
  for (const std::function<void()>& step : read.steps) step();
}

// Every value is written whether it changed or not, except "radiobutton" while no view is
// chosen. The spin edits' values are stored, never their raw texts.
void TForm2::SaveSettings() {
  TRegIniFile store(kBaseKey);
  if (RadioButton1->Checked()) store.WriteInteger(kSection, "radiobutton", 1);
  if (RadioButton2->Checked()) store.WriteInteger(kSection, "radiobutton", 2);
  if (RadioButton3->Checked()) store.WriteInteger(kSection, "radiobutton", 3);
  store.WriteBool(kSection, "checkbox1", CheckBox1->Checked());
  store.WriteBool(kSection, "checkbox2", CheckBox2->Checked());
  store.WriteBool(kSection, "checkbox3", CheckBox3->Checked());
  store.WriteBool(kSection, "checkbox4", CheckBox4->Checked());
  store.WriteInteger(kSection, "sensitivity", SpinEdit1->Value());
  store.WriteInteger(kSection, "shift", SpinEdit2->Value());
  storedValues_ = ReadSettings().values;
}

}  // namespace marqel
