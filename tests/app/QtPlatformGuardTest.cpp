// The one line the program says in place of Qt's abort when Qt cannot start its platform, from
// the texts Qt 6 gives: the warning about the plugin, then the fatal message with the list.
#include "app/QtPlatformGuard.h"

#include <gtest/gtest.h>

namespace marqel::test {
namespace {

constexpr char kFatal[] =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb.\n";

TEST(QtPlatformFailure, AMissingPlatformIsAUsageErrorThatListsThePlatforms) {
  const auto failure =
      DescribePlatformFailure({"qt.qpa.plugin: Could not find the Qt platform plugin \"bogus\" in \"\""}, kFatal);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, "there is no Qt platform \"bogus\"; the platforms are: minimal, offscreen, xcb");
  EXPECT_EQ(failure->status, 2);
}

TEST(QtPlatformFailure, APlatformThatWouldNotLoadIsNamedWithStatusOne) {
  const auto failure = DescribePlatformFailure(
      {"qt.qpa.plugin: From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin.",
       "qt.qpa.plugin: Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."},
      kFatal);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, "Qt could not load the platform \"xcb\"; the platforms are: minimal, offscreen, xcb");
  EXPECT_EQ(failure->status, 1);
}

TEST(QtPlatformFailure, NoPluginsAtAll) {
  const auto failure = DescribePlatformFailure(
      {"qt.qpa.plugin: Could not find the Qt platform plugin \"xcb\" in \"\""},
      "This application failed to start because no Qt platform plugin could be initialized.\n\n"
      "Available platform plugins are: .\n");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, "there is no Qt platform \"xcb\"; the platforms are: none");
}

TEST(QtPlatformFailure, OtherFatalMessagesAreLeftToQt) {
  EXPECT_FALSE(DescribePlatformFailure({}, "QWidget: Must construct a QApplication before a QWidget"));
}

}  // namespace
}  // namespace marqel::test
