// Which monitor is the leftmost: the smallest x; of several at that x, the one holding y 0, else
// the first listed. The X11 and Windows hosts, the GTK set's outputs and the XWayland edge sensor
// all choose by it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/LeftmostMonitor.h"

namespace marqel::test {
namespace {

struct LeftmostCase {
  const char* name;
  std::vector<ui::TRect> monitors;
  std::optional<std::size_t> leftmost;
};

class Leftmost : public ::testing::TestWithParam<LeftmostCase> {};

TEST_P(Leftmost, IsTheSmallestXThenTheOneHoldingYZeroThenTheFirst) {
  EXPECT_EQ(ui::LeftmostMonitor(GetParam().monitors), GetParam().leftmost);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Leftmost,
    ::testing::Values(
        LeftmostCase{"none", {}, std::nullopt}, LeftmostCase{"one", {{0, 0, 1024, 768}}, 0},
        LeftmostCase{"left_listed_second", {{1024, 0, 1280, 768}, {0, 0, 1024, 600}}, 1},
        LeftmostCase{"left_of_the_primary", {{0, 0, 1024, 768}, {-1280, 0, 1280, 1024}}, 1},
        LeftmostCase{"stacked_the_lower_first", {{0, 600, 1024, 168}, {0, 0, 1024, 600}}, 1},
        LeftmostCase{"stacked_beside_a_third", {{0, 768, 1024, 768}, {0, 0, 1024, 768}, {1024, 0, 800, 600}}, 1},
        LeftmostCase{"stacked_neither_at_y_0", {{0, 100, 800, 300}, {0, 400, 800, 300}}, 0},
        LeftmostCase{"above_y_0_reaching_past_it", {{0, -300, 800, 600}, {0, 300, 800, 300}}, 0},
        LeftmostCase{"above_y_0_ending_at_it", {{0, -768, 1024, 768}, {0, 0, 1024, 768}}, 1},
        LeftmostCase{"none_holding_y_0_listed_below_first", {{0, 300, 1024, 768}, {0, -900, 1024, 768}}, 0},
        LeftmostCase{"the_same_place_twice", {{0, 0, 1024, 768}, {0, 0, 800, 600}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marqel::test
