// Bevels and labels are painted by their parent, in creation order: a label lies over the frames
// made before it, a transparent label lets them show through, and a label that sizes itself
// draws its whole text. A form is painted, with its controls, as it is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Win32Fixture.h"
#include "ui/Bevel.h"
#include "ui/Button.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/RadioButton.h"
#include "ui/win32/Win32GraphicPeers.h"

namespace marqel::test {
namespace {

// An off-screen picture of a form's painted children on a white ground.
class Picture {
 public:
  Picture(const ui::TControl& parent, int width, int height) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bitmap_);
    RECT all{0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ui::win32::PaintGraphicChildren(parent, dc_);
  }
  ~Picture() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
  bool AnyNotWhiteIn(int left, int top, int right, int bottom) const {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (At(x, y) != RGB(0xFF, 0xFF, 0xFF)) return true;
      }
    }
    return false;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

struct StackCase {
  const char* name;
  bool labelFirst;
  bool transparent;
  bool frameShows;
};

class StackingTest : public Win32Fixture, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackingTest, ALabelCoversTheFramesBeforeItUnlessItIsTransparent) {
  const StackCase& c = GetParam();
  ui::TForm* form = NewForm({0, 0, 100, 60});
  ui::TLabel* label = nullptr;
  auto addLabel = [&] {
    label = ui::Create<ui::TLabel>(*form, "Label2");
    label->SetBounds({8, 0, 60, 15});
    label->SetAutoSize(false);
    label->SetTransparent(c.transparent);
    label->SetColor(ui::TColor::clSilver);
  };
  if (c.labelFirst) addLabel();
  auto* bevel = ui::Create<ui::TBevel>(*form, "Bevel2");
  bevel->SetBounds({1, 0, 90, 40});
  bevel->SetStyle(ui::TBevelStyle::bsRaised);
  if (!c.labelFirst) addLabel();

  Picture picture(*form, 100, 60);
  const COLORREF topEdge = picture.At(30, 0);
  EXPECT_EQ(topEdge == GetSysColor(COLOR_3DHILIGHT), c.frameShows);
  EXPECT_EQ(picture.At(90, 39), GetSysColor(COLOR_3DSHADOW)) << "raised: the shadow at the bottom right";
}

INSTANTIATE_TEST_SUITE_P(Order, StackingTest,
                         ::testing::Values(StackCase{"OpaqueLabelOverTheFrame", false, false, false},
                                           StackCase{"TransparentLabelOverTheFrame", false, true, true},
                                           StackCase{"FrameOverTheLabel", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32Fixture, ALabelThatSizesItselfDrawsItsWholeText) {
  ui::TForm* form = NewForm({0, 0, 200, 40});
  auto* label = ui::Create<ui::TLabel>(*form, "Label2");
  label->SetBounds({8, 16, 3, 15});
  label->SetTransparent(true);
  label->SetCaption("Mem(KB): 12 288/32 768");
  Picture picture(*form, 200, 40);
  EXPECT_TRUE(picture.AnyNotWhiteIn(40, 16, 200, 31));

  label->SetAutoSize(false);
  Picture clipped(*form, 200, 40);
  EXPECT_FALSE(clipped.AnyNotWhiteIn(11, 16, 200, 31));
}

TEST_F(Win32Fixture, AHiddenLabelIsNotPainted) {
  ui::TForm* form = NewForm({0, 0, 200, 40});
  auto* label = ui::Create<ui::TLabel>(*form, "Label4");
  label->SetBounds({8, 16, 100, 15});
  label->SetCaption("T: 10:49:20 AM");
  label->SetVisible(false);
  Picture picture(*form, 200, 40);
  EXPECT_FALSE(picture.AnyNotWhiteIn(0, 0, 200, 40));
}

// The handler that shows a form may go on for a while before the loop runs again (under Wine
// with no window manager, hiding the floating strip waits two seconds for one): the form and
// its controls are painted by then, none of them left waiting for the loop to paint it.
class PaintedOnShowTest : public Win32Fixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PaintedOnShowTest, AFormIsPaintedWithItsControlsAsItIsShown) {
  ui::TForm* form = NewForm({231, 147, 226, 282});
  form->SetBorderStyle(ui::TBorderStyle::bsNone);
  form->SetActivateOnShow(GetParam());
  auto* group = ui::Create<ui::TGroupBox>(*form, "GroupBox1");
  group->SetBounds({8, 8, 208, 112});
  auto* radio = ui::Create<ui::TRadioButton>(*group, "RadioButton1");
  radio->SetBounds({16, 24, 120, 17});
  auto* button = ui::Create<ui::TButton>(*form, "Button1");
  button->SetBounds({147, 152, 62, 49});
  Pump();  // whatever the hidden form had waiting

  form->SetVisible(true);
  for (const ui::TControl* control : std::vector<const ui::TControl*>{form, group, radio, button}) {
    const std::string name = control == form ? "the form" : control->Name();
    ASSERT_TRUE(IsWindowVisible(HandleOf(*control))) << name;
    EXPECT_FALSE(GetUpdateRect(HandleOf(*control), nullptr, FALSE)) << name << " waits for a paint";
  }
}

INSTANTIATE_TEST_SUITE_P(ActivateOnShow, PaintedOnShowTest, ::testing::Bool());

}  // namespace
}  // namespace marqel::test
