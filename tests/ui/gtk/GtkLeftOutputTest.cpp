// Which output is the left one: the smallest x; of several at that x, the one holding y 0, else
// the first listed.
#include <gtest/gtest.h>

#include "ui/gtk/GtkLeftOutput.h"

namespace marqel::test {
namespace {

struct LeftCase {
  const char* what;
  // Each rectangle is x, y, width, height; the order matters, since it settles ties and the answer
  // is a position in this list.
  std::vector<GdkRectangle> places;
  // Index into places, not an x coordinate; -1 when the list is empty.
  int left;
};

class LeftmostCases : public ::testing::TestWithParam<LeftCase> {};

// The generated test names carry just a number, so a failure prints what to identify the layout.
TEST_P(LeftmostCases, Chosen) { EXPECT_EQ(ui::gtk::LeftmostOf(GetParam().places), GetParam().left) << GetParam().what; }

// An output's bottom edge is exclusive: {0, -768, 1024, 768} covers y -768 to -1, so its neighbour
// at y 0 wins. With y 300 and -900, the second ends at -132, neither holds 0, and index 0 is
// expected.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LeftmostCases,
    ::testing::Values(LeftCase{"no output", {}, -1}, LeftCase{"one output", {{0, 0, 1024, 768}}, 0},
                      LeftCase{"the leftmost listed second", {{1024, 0, 1024, 768}, {0, 0, 1024, 768}}, 1},
                      LeftCase{"left of the origin", {{0, 0, 1024, 768}, {-1280, 0, 1280, 1024}}, 1},
                      LeftCase{"stacked: the one holding y 0, listed second",
                               {{0, 768, 1024, 768}, {0, 0, 1024, 768}, {1024, 0, 800, 600}}, 1},
                      LeftCase{"stacked above the origin: the one holding y 0",
                               {{0, -768, 1024, 768}, {0, 0, 1024, 768}}, 1},
                      LeftCase{"stacked, none holding y 0: the first",
                               {{0, 300, 1024, 768}, {0, -900, 1024, 768}}, 0},
                      LeftCase{"the same place twice: the first", {{0, 0, 1024, 768}, {0, 0, 800, 600}}, 0}));

}  // namespace
}  // namespace marqel::test
