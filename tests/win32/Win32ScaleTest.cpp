// Forms and controls at the DPI of their monitor: the model's logical pixels become the window's
// device pixels, each figure rounded to the nearest, a half upwards; the fonts are made at the
// device height; a form dragged onto a monitor of another DPI (WM_DPICHANGED) takes the place
// Windows suggests and its size, its controls and their fonts follow; a move by the user is
// reported in logical pixels, and the window is not pushed off the device pixel it was dragged to.
#include <gtest/gtest.h>

#include <string>

#include "Win32Fixture.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/SpinEdit.h"
#include "ui/win32/Win32FieldPeers.h"

namespace marqel::test {
namespace {

struct Bounds {
  LONG left, top, width, height;
  bool operator==(const Bounds&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
  return out << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}

Bounds InParent(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Bounds Outer(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

LONG FontHeight(HWND hwnd) {
  auto font = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
  LOGFONTA logical{};
  GetObjectA(font, sizeof logical, &logical);
  return logical.lfHeight;
}

struct ScaleCase {
  const char* name;
  int dpi;
  Bounds form;         // the form {40, 30, 154, 136}, taken to device (500, 60)
  POINT moved;         // where the model then has it
  Bounds button;       // a button at {7, 9, 51, 25}
  LONG fontHeight;     // its font of height -11
  Bounds later;        // a button made after the change, at {3, 100, 20, 10}
  Bounds spinEdit;     // a spin edit at {8, 35, 49, 22}: its field and buttons together
  LONG spinButtons;    // the buttons' width: a scroll bar's at the DPI (Wine's is 17 at 96 DPI)
};

class ScaleTest : public Win32Fixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTest, AFormTakenToAMonitorOfThisDpiDrawsItsControlsAtItsScale) {
  const ScaleCase& c = GetParam();
  ui::TForm* form = NewForm({40, 30, 154, 136});
  auto* button = ui::Create<ui::TButton>(*form, "button");
  button->SetBounds({7, 9, 51, 25});
  auto* spin = ui::Create<ui::TSpinEdit>(*form, "spin");
  spin->SetBounds({8, 35, 49, 22});
  form->SetVisible(true);

  RECT suggested{500, 60, 500 + 999, 60 + 999};  // Windows' size is not taken: the form keeps its own
  SendMessageA(HandleOf(*form), WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));

  EXPECT_EQ(Outer(HandleOf(*form)), c.form);
  EXPECT_EQ(form->Left(), c.moved.x);
  EXPECT_EQ(form->Top(), c.moved.y);
  EXPECT_EQ(form->Width(), 154) << "the model keeps its logical size";
  EXPECT_EQ(InParent(HandleOf(*button)), c.button);
  EXPECT_EQ(FontHeight(HandleOf(*button)), c.fontHeight);

  auto* later = ui::Create<ui::TButton>(*form, "later");
  later->SetBounds({3, 100, 20, 10});
  EXPECT_EQ(InParent(HandleOf(*later)), c.later);
  EXPECT_EQ(FontHeight(HandleOf(*later)), c.fontHeight);

  const Bounds field = InParent(HandleOf(*spin));
  const Bounds buttons = InParent(dynamic_cast<ui::win32::Win32SpinEditPeer*>(spin->Peer())->UpDown());
  EXPECT_EQ((Bounds{field.left, field.top, buttons.left + buttons.width - field.left, buttons.height}), c.spinEdit);
  EXPECT_EQ(field.left + field.width, buttons.left);
  EXPECT_EQ(buttons.width, c.spinButtons);
}

INSTANTIATE_TEST_SUITE_P(
    Dpis, ScaleTest,
    ::testing::Values(ScaleCase{"Dpi96", 96, {500, 60, 154, 136}, {500, 60}, {7, 9, 51, 25}, -11, {3, 100, 20, 10},
                                {8, 35, 49, 22}, 17},
                      // 10.5, 13.5, 76.5 and 37.5 round up; -16.5 rounds up to -16; 333.3 to 333.
                      ScaleCase{"Dpi144", 144, {500, 60, 231, 204}, {333, 40}, {11, 14, 77, 38}, -16, {5, 150, 30, 15},
                                {12, 53, 74, 33}, 26},
                      ScaleCase{"Dpi192", 192, {500, 60, 308, 272}, {250, 30}, {14, 18, 102, 50}, -22, {6, 200, 40, 20},
                                {16, 70, 98, 44}, 34}),
    [](const auto& info) { return std::string(info.param.name); });

// At a scale of 1.5 a drag to device x 301 is logical x 201 (200.67), whose own device x is 302:
// the window stays where the user put it, and the model's own moves still place it exactly.
TEST_F(Win32Fixture, ADraggedFormStaysOnTheDevicePixelItWasDraggedTo) {
  ui::TForm* form = NewForm({0, 0, 100, 80});
  form->SetVisible(true);
  RECT suggested{0, 0, 150, 120};
  SendMessageA(HandleOf(*form), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  SetWindowPos(HandleOf(*form), nullptr, 301, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(form->Left(), 201);
  EXPECT_EQ(form->Top(), 33);
  EXPECT_EQ(Outer(HandleOf(*form)), (Bounds{301, 50, 150, 120}));
  form->SetBounds({201, 40, 100, 80});
  EXPECT_EQ(Outer(HandleOf(*form)), (Bounds{301, 60, 150, 120}));
  form->SetBounds({10, 40, 100, 80});
  EXPECT_EQ(Outer(HandleOf(*form)), (Bounds{15, 60, 150, 120}));
}

}  // namespace
}  // namespace marqel::test
