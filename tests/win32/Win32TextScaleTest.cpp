// Text at the screen's scale, measured in the pixels GDI draws: the strip's heading, a bold
// "MS Sans Serif" of height -11, covers about 1.5 and 2 times its 96-DPI ink at 144 and 192 DPI,
// and stays bold there. "MS Sans Serif" is a bitmap face whose largest cell is about 20 pixels:
// drawn as it is, the heading at 192 DPI kept the size it has at 144, and lost its bold.
#include <gtest/gtest.h>

#include <string>

#include "Win32Fixture.h"
#include "ui/Label.h"
#include "ui/win32/Win32GraphicPeers.h"

namespace marqel::test {
namespace {

// The dark pixels of a form's painted children, drawn on a white ground.
struct Ink {
  int width = 0;
  int height = 0;
  int pixels = 0;
};

std::ostream& operator<<(std::ostream& out, const Ink& ink) {
  return out << ink.width << " x " << ink.height << ", " << ink.pixels << " dark pixels";
}

Ink InkOf(const ui::TControl& parent, int width, int height) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, width, height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ui::win32::PaintGraphicChildren(parent, dc);
  int left = width, top = height, right = -1, bottom = -1;
  Ink ink;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF pixel = GetPixel(dc, x, y);
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) >= 3 * 128) continue;
      ++ink.pixels;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  if (right >= 0) ink.width = right - left + 1, ink.height = bottom - top + 1;
  return ink;
}

class TextScaleTest : public Win32Fixture {
 protected:
  // The heading's ink on a form at `dpi`: "Marqel" at the heading's place, white on nothing.
  Ink Heading(int dpi, bool bold) {
    ui::TForm* form = NewForm({0, 0, 145, 40});
    auto* label = ui::Create<ui::TLabel>(*form, "Label1");
    label->SetBounds({8, 1, 41, 13});
    label->SetAutoSize(false);
    label->SetTransparent(true);
    label->SetFont({.Name = "MS Sans Serif", .Height = -11, .Bold = bold, .Color = ui::TColor::clBlack});
    label->SetCaption("Marqel");
    form->SetVisible(true);
    RECT suggested{0, 0, 145 * dpi / 96, 40 * dpi / 96};
    SendMessageA(HandleOf(*form), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    return InkOf(*form, 145 * dpi / 96, 40 * dpi / 96);
  }
};

TEST_F(TextScaleTest, TheHeadingGrowsWithTheScaleAndStaysBold) {
  const Ink at96 = Heading(96, true);
  ASSERT_GT(at96.pixels, 0) << "no heading drawn at 96 DPI";
  for (const int dpi : {144, 192}) {
    const double scale = dpi / 96.0;
    const Ink bold = Heading(dpi, true);
    const Ink regular = Heading(dpi, false);
    std::cout << dpi << " DPI: bold " << bold << "; regular " << regular << "; at 96 DPI " << at96 << "\n";
    EXPECT_NEAR(bold.width, at96.width * scale, at96.width * scale * 0.15) << dpi << " DPI: " << bold;
    EXPECT_NEAR(bold.height, at96.height * scale, at96.height * scale * 0.15) << dpi << " DPI: " << bold;
    EXPECT_GT(bold.pixels, regular.pixels * 1.25) << dpi << " DPI: bold " << bold << ", regular " << regular;
  }
}

}  // namespace
}  // namespace marqel::test
