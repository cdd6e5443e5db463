// The faces that stand in for the designer's on the Linux desktops, and designed heights.
#include <gtest/gtest.h>

#include "ui/Look.h"

namespace marqel::test {
namespace {

struct FaceCase {
  const char* name;
  ui::TFontPitch pitch;
  const char* face;
};

class StandInFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(StandInFaces, ANamedFaceWinsOverThePitch) {
  ui::TFont font;
  font.Name = GetParam().name;
  font.Pitch = GetParam().pitch;
  EXPECT_EQ(ui::StandInFace(font), GetParam().face);
}

// MS Sans Serif gives the same face for fpDefault and fpFixed, which shows the name deciding;
// DejaVu Serif is not replaced and comes back as named.
INSTANTIATE_TEST_SUITE_P(
    Fonts, StandInFaces,
    ::testing::Values(FaceCase{"MS Sans Serif", ui::TFontPitch::fpDefault, "Liberation Sans"},
                      FaceCase{"MS Sans Serif", ui::TFontPitch::fpFixed, "Liberation Sans"},
                      FaceCase{"Arial Narrow", ui::TFontPitch::fpVariable, "Liberation Sans Narrow"},
                      FaceCase{"Terminal", ui::TFontPitch::fpFixed, "Liberation Mono"},
                      FaceCase{"DejaVu Serif", ui::TFontPitch::fpDefault, "DejaVu Serif"}));

TEST(PixelHeight, IsTheCharacterHeightOrTheDefault) {
  ui::TFont font;
  // Either sign of Height counts by its size, so -13 gives 13 and 12 gives 12; 0 gives the
  // default, 11, the same as -11 does.
  for (const auto& [height, pixels] : {std::pair{-11, 11}, std::pair{-13, 13}, std::pair{12, 12}, std::pair{0, 11}}) {
    font.Height = height;
    EXPECT_EQ(ui::PixelHeight(font), pixels) << height;
  }
}

}  // namespace
}  // namespace marqel::test
