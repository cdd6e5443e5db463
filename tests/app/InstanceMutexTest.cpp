// One Marqel per session on Windows: the mutex a second start finds made, its name kept apart
// from others, and the next start once the first one let go.
#include "app/InstanceMutex.h"

#include <gtest/gtest.h>

#include <memory>

namespace marqel::test {
namespace {

// A name of the tests' own, so that a Marqel running in the same Wine prefix is not disturbed.
constexpr const wchar_t* kName = L"Local\\Marqel.InstanceTest";

TEST(InstanceMutex, ASecondStartFindsItMade) {
  InstanceMutex first(kName);
  EXPECT_FALSE(first.HeldElsewhere());
  InstanceMutex second(kName);
  EXPECT_TRUE(second.HeldElsewhere());
  InstanceMutex other(L"Local\\Marqel.InstanceTest.Other");
  EXPECT_FALSE(other.HeldElsewhere());
}

TEST(InstanceMutex, EndingTheFirstLetsTheNextOneStart) {
  auto first = std::make_unique<InstanceMutex>(kName);
  ASSERT_FALSE(first->HeldElsewhere());
  first.reset();
  EXPECT_FALSE(InstanceMutex(kName).HeldElsewhere());
}

TEST(InstanceMutex, TheProgramsNameIsInTheSessionsNamespace) {
  EXPECT_EQ(std::wstring(kInstanceMutexName).rfind(L"Local\\", 0), 0u);
}

}  // namespace
}  // namespace marqel::test
