// The controls as the system's own windows: clicks reach the model once and the native state
// follows the model; fields report what the user typed but not what code set; the spin edit's
// keystrokes, steps and focus loss go to the model; fonts and colours are the designed ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Win32Fixture.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Memo.h"
#include "ui/RadioButton.h"
#include "ui/SpinEdit.h"
#include "ui/win32/Win32FieldPeers.h"

namespace marqel::test {
namespace {

class ControlsTest : public Win32Fixture {
 protected:
  ControlsTest() : form(NewForm({100, 100, 300, 200})) { form->SetVisible(true); }

  template <class T>
  T* Place(ui::TRect bounds) {
    T* control = ui::Create<T>(*form, "control");
    control->SetBounds(bounds);
    return control;
  }

  static LRESULT CheckState(const ui::TControl& control) { return SendMessageA(HandleOf(control), BM_GETCHECK, 0, 0); }

  ui::TForm* form;
};

// The model decides and the box shows it: a click toggles once, a change from code reaches
// the box and runs the handler once, and neither is echoed back.
TEST_F(ControlsTest, ACheckBoxFollowsItsModelWhetherClickedOrSetByCode) {
  auto* box = Place<ui::TCheckBox>({8, 8, 89, 17});
  int clicks = 0;
  bool seen = false;
  box->OnClick = [&](ui::TObject*) {
    ++clicks;
    seen = box->Checked();
  };
  EXPECT_NE(Style(*box) & BS_TYPEMASK, BS_AUTOCHECKBOX);

  SendMessageA(HandleOf(*box), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(seen) << "the handler sees the new state";
  EXPECT_EQ(CheckState(*box), BST_CHECKED);

  box->SetChecked(false);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(CheckState(*box), BST_UNCHECKED);

  box->SetChecked(false);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AnEditReportsTheUsersTextButNotTheTextCodeSets) {
  auto* edit = Place<ui::TEdit>({8, 8, 105, 21});
  edit->SetText("set by code");
  EXPECT_EQ(NativeText(*edit), "set by code");

  SendMessageA(HandleOf(*edit), EM_SETSEL, 0, -1);
  SendMessageA(HandleOf(*edit), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("typed"));
  EXPECT_EQ(edit->Text(), "typed");
}

TEST_F(ControlsTest, AReadOnlyEditWithoutBorderKeepsItsText) {
  auto* edit = Place<ui::TEdit>({8, 8, 105, 17});
  edit->SetReadOnly(true);
  edit->SetBorder(false);
  edit->SetText("Contact");
  EXPECT_NE(Style(*edit) & ES_READONLY, 0);
  EXPECT_EQ(ExStyle(*edit) & WS_EX_CLIENTEDGE, 0);
  SendMessageA(HandleOf(*edit), WM_CHAR, 'x', 0);
  EXPECT_EQ(edit->Text(), "Contact");
  EXPECT_EQ(NativeText(*edit), "Contact");
}

class SpinEditTest : public ControlsTest {
 protected:
  SpinEditTest() : spin(Place<ui::TSpinEdit>({8, 35, 49, 22})), other(Place<ui::TButton>({100, 35, 60, 22})) {
    spin->SetMinValue(0);
    spin->SetMaxValue(99);
    spin->SetValue(27);
  }

  void TypeAtEnd(char key) {
    HWND edit = HandleOf(*spin);
    SendMessageA(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
    SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(key), 0);
  }

  // A press of the up-down control's upper or lower half.
  void PressArrow(bool up) {
    auto* peer = dynamic_cast<ui::win32::Win32SpinEditPeer*>(spin->Peer());
    HWND buttons = peer->UpDown();
    RECT area{};
    GetClientRect(buttons, &area);
    const LPARAM point = MAKELPARAM(area.right / 2, up ? 1 : area.bottom - 2);
    SendMessageA(buttons, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(buttons, WM_LBUTTONUP, 0, point);
  }

  ui::TSpinEdit* spin;
  ui::TButton* other;
};

TEST_F(SpinEditTest, TheDigitsAreTypedAndOtherCharactersRefusedWithABeep) {
  TypeAtEnd('5');
  EXPECT_EQ(spin->Text(), "275");
  EXPECT_EQ(NativeText(*spin), "275");
  TypeAtEnd('x');
  EXPECT_EQ(spin->Text(), "275");
  EXPECT_EQ(NativeText(*spin), "275");
  EXPECT_EQ(widgets.beeps, 1);
}

TEST_F(SpinEditTest, LeavingTheFieldClampsTheNumber) {
  SetFocus(HandleOf(*spin));
  TypeAtEnd('5');
  SetFocus(HandleOf(*other));
  EXPECT_EQ(spin->Text(), "99");
  EXPECT_EQ(NativeText(*spin), "99");
}

TEST_F(SpinEditTest, APastedTextIsLeftAsItIsWhenTheFieldIsLeft) {
  SetFocus(HandleOf(*spin));
  SendMessageA(HandleOf(*spin), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("5x"));
  SetFocus(HandleOf(*other));
  EXPECT_EQ(spin->Text(), "5x");
  EXPECT_EQ(spin->Value(), 0);
}

struct StepCase {
  const char* name;
  int startValue;
  bool up;
  bool byKey;
  const char* text;
};

class SpinStepTest : public SpinEditTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpinStepTest, TheUpDownButtonsAndKeysStepTheValueWithinItsRange) {
  const StepCase& c = GetParam();
  spin->SetValue(c.startValue);
  if (c.byKey) {
    SendMessageA(HandleOf(*spin), WM_KEYDOWN, c.up ? VK_UP : VK_DOWN, 0);
  } else {
    PressArrow(c.up);
  }
  EXPECT_EQ(spin->Text(), c.text);
  EXPECT_EQ(NativeText(*spin), c.text);
}

INSTANTIATE_TEST_SUITE_P(Steps, SpinStepTest,
                         ::testing::Values(StepCase{"UpButton", 27, true, false, "28"},
                                           StepCase{"DownButton", 27, false, false, "26"},
                                           StepCase{"UpKey", 27, true, true, "28"},
                                           StepCase{"DownKey", 27, false, true, "26"},
                                           StepCase{"UpAtTheMaximum", 99, true, false, "99"},
                                           StepCase{"DownAtTheMinimum", 0, false, false, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The field and its buttons together fill the spin edit's bounds, the buttons at the right.
TEST_F(SpinEditTest, TheFieldAndItsButtonsFillTheBounds) {
  auto* peer = dynamic_cast<ui::win32::Win32SpinEditPeer*>(spin->Peer());
  auto inParent = [&](HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(nullptr, HandleOf(*form), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  };
  const RECT edit = inParent(HandleOf(*spin));
  const RECT buttons = inParent(peer->UpDown());
  EXPECT_EQ(edit.left, 8);
  EXPECT_EQ(edit.top, 35);
  EXPECT_EQ(buttons.right, 8 + 49);
  EXPECT_EQ(buttons.bottom, 35 + 22);
  EXPECT_EQ(buttons.left, edit.right);
  EXPECT_GT(buttons.left, edit.left);
}

TEST_F(ControlsTest, AMemoShowsItsLinesAlignedAndReadOnly) {
  auto* memo = Place<ui::TMemo>({96, 64, 47, 129});
  memo->SetReadOnly(true);
  memo->SetWordWrap(false);
  memo->SetAlignment(ui::TAlignment::taRightJustify);
  memo->Lines().Add("1 234 MB");
  memo->Lines().Add("");
  memo->Lines().Add("12 MB");
  EXPECT_EQ(NativeText(*memo), "1 234 MB\r\n\r\n12 MB");
  EXPECT_NE(Style(*memo) & ES_MULTILINE, 0);
  EXPECT_NE(Style(*memo) & ES_READONLY, 0);
  EXPECT_EQ(Style(*memo) & (ES_RIGHT | ES_CENTER), ES_RIGHT);
  memo->Lines().Clear();
  EXPECT_EQ(NativeText(*memo), "");
}

struct RowCase {
  const char* name;
  std::string row;
};

// The width the strip's layout gives a column for its longest row: 8 pixels a character, and 6
// less for each space when there are more than 2.
int EstimatedWidth(const std::string& row) {
  const auto spaces = static_cast<int>(std::count(row.begin(), row.end(), ' '));
  return 8 * static_cast<int>(row.size()) - (spaces > 2 ? 6 * spaces : 0);
}

class ColumnRowTest : public ControlsTest, public ::testing::WithParamInterface<RowCase> {};

// The strip's right column, in its designed font and at the width its layout estimates for its
// longest row, shows every row on one line: a right-aligned multi-line edit cannot scroll
// sideways and would wrap a row that does not fit.
TEST_P(ColumnRowTest, FitsTheColumnsEstimatedWidthOnOneLine) {
  ui::TFont column;
  column.Pitch = ui::TFontPitch::fpFixed;
  column.Charset = ui::TFontCharset::EastEurope;
  auto* memo = Place<ui::TMemo>({96, 64, EstimatedWidth(GetParam().row), 129});
  memo->SetFont(column);
  memo->SetReadOnly(true);
  memo->SetWordWrap(false);
  memo->SetAlignment(ui::TAlignment::taRightJustify);
  memo->Lines().Add(GetParam().row);
  EXPECT_EQ(SendMessageA(HandleOf(*memo), EM_GETLINECOUNT, 0, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Views, ColumnRowTest,
                         ::testing::Values(RowCase{"Free", "77 831 MB"}, RowCase{"FreeTotal", "1 234 / 4 095 MB"},
                                           RowCase{"FreeTotalUsed", "12 345 / 99 999 MB - 87 654 MB"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FontCase {
  const char* name;
  ui::TFont font;
  const char* face;
  LONG weight;
  BYTE charset;
  bool fixedPitch;
};

class FontTest : public ControlsTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontTest, TheFontIsAskedForByNameAndPixelHeight) {
  const FontCase& c = GetParam();
  auto* button = Place<ui::TButton>({8, 8, 15, 15});
  button->SetFont(c.font);
  auto font = reinterpret_cast<HFONT>(SendMessageA(HandleOf(*button), WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  LOGFONTA logical{};
  ASSERT_NE(GetObjectA(font, sizeof logical, &logical), 0);
  EXPECT_STREQ(logical.lfFaceName, c.face);
  EXPECT_EQ(logical.lfHeight, -11) << "a negative height is the character height in pixels";
  EXPECT_EQ(logical.lfWeight, c.weight);
  EXPECT_EQ(logical.lfCharSet, c.charset);
  EXPECT_EQ((logical.lfPitchAndFamily & 0x3) == FIXED_PITCH, c.fixedPitch);
}

ui::TFont MakeFont(const char* name, bool bold, ui::TFontPitch pitch, ui::TFontCharset charset) {
  ui::TFont font;
  font.Name = name;
  font.Bold = bold;
  font.Pitch = pitch;
  font.Charset = charset;
  return font;
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontTest,
    ::testing::Values(
        FontCase{"Heading", MakeFont("MS Sans Serif", true, ui::TFontPitch::fpDefault, ui::TFontCharset::Default),
                 "MS Sans Serif", FW_BOLD, DEFAULT_CHARSET, false},
        FontCase{"StatusLine", MakeFont("Arial Narrow", false, ui::TFontPitch::fpDefault, ui::TFontCharset::Default),
                 "Arial Narrow", FW_NORMAL, DEFAULT_CHARSET, false},
        // The named face wins over the fixed pitch the columns ask for.
        FontCase{"Column", MakeFont("MS Sans Serif", false, ui::TFontPitch::fpFixed, ui::TFontCharset::EastEurope),
                 "MS Sans Serif", FW_NORMAL, EASTEUROPE_CHARSET, false},
        FontCase{"FixedWithoutAName", MakeFont("", false, ui::TFontPitch::fpFixed, ui::TFontCharset::Default), "",
                 FW_NORMAL, DEFAULT_CHARSET, true}),
    [](const auto& info) { return std::string(info.param.name); });

int CALLBACK CountFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  ++*reinterpret_cast<int*>(found);
  return 1;
}

// The faces the windows are drawn with exist on the system, so nothing is drawn in a substitute:
// "MS Sans Serif" for the text and "Marlett" for the system's own glyphs (the tool window's close
// box). The drawn face is the one asked for, with its 13-pixel rows.
class InstalledFaceTest : public ControlsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(InstalledFaceTest, IsThereAndIsTheFaceDrawn) {
  HDC dc = GetDC(nullptr);
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(wanted.lfFaceName, GetParam(), LF_FACESIZE);
  int found = 0;
  EnumFontFamiliesExA(dc, &wanted, &CountFace, reinterpret_cast<LPARAM>(&found), 0);
  EXPECT_GT(found, 0) << GetParam() << " is not installed";
  HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, GetParam());
  HGDIOBJ old = SelectObject(dc, font);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, sizeof face, face);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  EXPECT_STREQ(face, GetParam());
  if (lstrcmpA(GetParam(), "MS Sans Serif") == 0) {
    EXPECT_EQ(metrics.tmHeight, 13);
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, InstalledFaceTest, ::testing::Values("MS Sans Serif", "Marlett"),
                         [](const auto& info) { return std::string(info.param[0] == 'M' && info.param[1] == 'S' ? "MsSansSerif" : "Marlett"); });

struct ColorCase {
  const char* name;
  ui::TColor background;
  COLORREF expected;
};

class ColorTest : public ControlsTest, public ::testing::WithParamInterface<ColorCase> {};

// A read-only field asks its parent for the colours of a static control; the answer is the
// control's own colour, with the font's colour for the text.
TEST_P(ColorTest, AFieldPaintsWithItsOwnColour) {
  const ColorCase& c = GetParam();
  auto* memo = Place<ui::TMemo>({2, 64, 93, 129});
  memo->SetReadOnly(true);
  memo->SetColor(c.background);
  HDC dc = GetDC(HandleOf(*memo));
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageA(HandleOf(*form), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(HandleOf(*memo))));
  LOGBRUSH logical{};
  ASSERT_NE(GetObjectA(brush, sizeof logical, &logical), 0);
  EXPECT_EQ(logical.lbColor, c.expected);
  EXPECT_EQ(GetBkColor(dc), c.expected);
  EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
  ReleaseDC(HandleOf(*memo), dc);
}

INSTANTIATE_TEST_SUITE_P(Colors, ColorTest,
                         ::testing::Values(ColorCase{"Silver", ui::TColor::clSilver, RGB(0xC0, 0xC0, 0xC0)},
                                           ColorCase{"Yellow", ui::TColor::clYellow, RGB(0xFF, 0xFF, 0x00)},
                                           ColorCase{"ButtonFace", ui::TColor::clBtnFace, GetSysColor(COLOR_BTNFACE)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Controls are stacked in creation order: a later one lies above an earlier one.
TEST_F(ControlsTest, ALaterControlLiesAboveAnEarlierOne) {
  auto* frame = ui::Create<ui::TGroupBox>(*form, "frame");
  frame->SetBounds({8, 24, 121, 73});
  auto* radio = Place<ui::TRadioButton>({16, 40, 97, 17});
  HWND above = GetWindow(HandleOf(*frame), GW_HWNDPREV);
  bool radioAbove = false;
  for (; above != nullptr; above = GetWindow(above, GW_HWNDPREV)) radioAbove = radioAbove || above == HandleOf(*radio);
  EXPECT_TRUE(radioAbove);
}

}  // namespace
}  // namespace marqel::test
