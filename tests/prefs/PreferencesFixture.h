// The preferences window on null peers, created over a scripted registry as start-up creates it.
#pragma once

#include <gtest/gtest.h>

#include "ScriptedRegistry.h"
#include "prefs/Unit2.h"
#include "support/NullWidgetSet.h"
#include "support/UserActions.h"
#include "ui/Application.h"

namespace marqel::test {

// What the window's controls hold: the chosen view (0 for none), the four switches and the two
// spin edits' texts.
struct Settings {
  int view = 0;
  bool memory = true;
  bool pageFile = true;
  bool timeDate = true;
  bool tivrel = false;
  std::string sensitivity = "27";
  std::string shift = "1";

  bool operator==(const Settings&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Settings& s) {
  return out << "{view " << s.view << ", memory " << s.memory << ", page file " << s.pageFile << ", time/date "
             << s.timeDate << ", Tivrel " << s.tivrel << ", sensitivity \"" << s.sensitivity << "\", shift \""
             << s.shift << "\"}";
}

// The designed state, and what a first run shows.
inline const Settings kDesigned{};
inline const Settings kFirstRun{1, true, true, true, false, "27", "2"};

class PreferencesFixture : public ::testing::Test {
 protected:
  PreferencesFixture() { application.SetTitle("Marqel"); }
  ~PreferencesFixture() override { SetCurrentRegistry(nullptr); }

  // A plain main window stands in for the strip, as start-up creates it first.
  void CreateWindow() {
    SetCurrentRegistry(&registry);
    application.CreateForm(mainWindow);
    application.CreateForm(Form2);
  }

  static Settings Shown() {
    Settings s;
    s.view = Form2->RadioButton1->Checked() ? 1 : Form2->RadioButton2->Checked() ? 2 : Form2->RadioButton3->Checked() ? 3 : 0;
    s.memory = Form2->CheckBox1->Checked();
    s.pageFile = Form2->CheckBox2->Checked();
    s.timeDate = Form2->CheckBox3->Checked();
    s.tivrel = Form2->CheckBox4->Checked();
    s.sensitivity = Form2->SpinEdit1->Text();
    s.shift = Form2->SpinEdit2->Text();
    return s;
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const ShownBox& box : widgets.boxes) texts.push_back(box.text);
    return texts;
  }

  // The user opens the window and presses OK.
  void PressOk() {
    Form2->SetVisible(true);
    Click(*Form2->Button1);
  }

  NullWidgetSet widgets;
  ScriptedRegistry registry;
  ui::TApplication application{widgets};
  ui::TForm* mainWindow = nullptr;
};

}  // namespace marqel::test
