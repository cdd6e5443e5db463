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

// Characters outside Latin-1, some whose low byte is a digit or an editing key, so that a filter
// that looks at one byte of the code lets them through.
class SpinEditForeignKey : public SpinEditTest, public ::testing::WithParamInterface<char32_t> {};

TEST_P(SpinEditForeignKey, IsRefusedWithABeep) {
  spin->SetText("5");
  EXPECT_FALSE(PressKey(*spin, GetParam()));
  EXPECT_EQ(widgets.beeps, 1);
  EXPECT_EQ(spin->Text(), "5");
}

INSTANTIATE_TEST_SUITE_P(Codes, SpinEditForeignKey,
                         ::testing::Values(U'\u20AC',   // euro sign
                                           U'\u0663',   // Arabic-Indic digit three
                                           U'\u066B',   // Arabic decimal separator
                                           U'\uFF11',   // fullwidth digit one
                                           U'\u0131',   // dotless i: its low byte is "1"
                                           U'\u0108',   // its low byte is backspace
                                           U'\u012C',   // its low byte is ","
                                           U'\U0001D7D9',  // mathematical digit one, beyond 16 bits
                                           U'\u00B2',   // superscript two, inside Latin-1
                                           U'\u00BD')); // one half

TEST_F(SpinEditTest, EditingKeysAndTheLocalesSeparatorAreLetThrough) {
  ui::FormatSettings.DecimalSeparator = ',';
  for (char32_t key : {U'\b', U'\x7F', U'\r', U'0', U'9', U'+', U'-', U','}) {
    EXPECT_TRUE(PressKey(*spin, key)) << static_cast<unsigned>(key);
  }
  EXPECT_FALSE(PressKey(*spin, U'.'));
  EXPECT_EQ(widgets.beeps, 1);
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

// Which keystrokes every peer set offers to the filter: typed characters, not the editing keys'
// control characters or a shortcut's.
TEST(SpinEditKeys, OnlyTypedCharactersReachTheFilter) {
  struct Key {
    char32_t character;
    bool withCtrlOrAlt;
    bool offered;
  };
  for (const Key& key : {Key{U'7', false, true}, Key{U'x', false, true}, Key{U'\u20AC', false, true},
                         Key{U'\U0001D7D9', false, true}, Key{U'x', true, false}, Key{U'\b', false, false},
                         Key{0x7F, false, false}, Key{0x85, false, false}, Key{0, false, false}}) {
    EXPECT_EQ(ui::TSpinEdit::OffersKey(key.character, key.withCtrlOrAlt), key.offered)
        << static_cast<unsigned>(key.character) << (key.withCtrlOrAlt ? " with Ctrl or Alt" : "");
  }
}

}  // namespace
}  // namespace marqel::test
