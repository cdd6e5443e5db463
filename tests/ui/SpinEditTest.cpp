// The spin edit keeps its text; its value, clamping and typing filter follow fixed rules.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "support/UserActions.h"
#include "ui/FormatSettings.h"
#include "ui/SpinEdit.h"

namespace marqel::test {
namespace {

class SpinEditTest : public UiFixture {
 protected:
  void SetUp() override {
    ui::TForm* form = NewForm();
    spin = ui::Create<ui::TSpinEdit>(*form, "Spin");
    spin->SetMinValue(0);
    spin->SetMaxValue(99);
  }
  void TearDown() override { ui::FormatSettings.DecimalSeparator = '.'; }
  ui::TSpinEdit* spin = nullptr;
};

struct ValueCase {
  const char* text;
  int value;
};

class SpinEditValue : public SpinEditTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SpinEditValue, IsTheTextReadAsAWholeNumberOrTheMinimum) {
  Paste(*spin, GetParam().text);
  EXPECT_EQ(spin->Value(), GetParam().value);
  EXPECT_EQ(spin->Text(), GetParam().text) << "reading the value changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Texts, SpinEditValue,
                         ::testing::Values(ValueCase{"27", 27}, ValueCase{"+5", 5}, ValueCase{" 27", 27},
                                           ValueCase{"150", 150}, ValueCase{"-7", -7}, ValueCase{"$1b", 27},
                                           ValueCase{"0x1B", 0}, ValueCase{"27 ", 0}, ValueCase{"5x", 0},
                                           ValueCase{"", 0}, ValueCase{"-", 0}, ValueCase{"1.5", 0}));

TEST_F(SpinEditTest, SettingTheValueClampsAndWritesDecimalText) {
  for (auto [given, text] : std::vector<std::pair<int, std::string>>{{150, "99"}, {-7, "0"}, {42, "42"}}) {
    spin->SetValue(given);
    EXPECT_EQ(spin->Text(), text);
  }
}

TEST_F(SpinEditTest, TypingOneHundredFiftyAndLeavingTheFieldGivesNinetyNine) {
  Type(*spin, "150");
  EXPECT_EQ(spin->Text(), "150");
  LoseFocus(*spin);
  EXPECT_EQ(spin->Text(), "99");
}

TEST_F(SpinEditTest, LeavingTheFieldKeepsANumberInRangeAndAnyNonNumberAsTyped) {
  for (const char* text : {"+5", " 27", "5x", "", "1.5"}) {
    Paste(*spin, text);
    LoseFocus(*spin);
    EXPECT_EQ(spin->Text(), text);
  }
}

TEST_F(SpinEditTest, TypingRefusesAllButDigitsSignsAndTheDecimalSeparatorWithABeep) {
  ui::FormatSettings.DecimalSeparator = ',';
  Type(*spin, "1a,5.+-x");
  EXPECT_EQ(spin->Text(), "1,5+-");
  EXPECT_EQ(widgets.beeps, 3);
}

TEST_F(SpinEditTest, StepsAreClampedToTheRange) {
  spin->SetValue(98);
  Step(*spin, 1);
  Step(*spin, 1);
  EXPECT_EQ(spin->Text(), "99");
  spin->SetValue(0);
  Step(*spin, -1);
  EXPECT_EQ(spin->Text(), "0");
}

}  // namespace
}  // namespace marqel::test
