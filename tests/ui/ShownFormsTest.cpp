// The one task bar entry of the program's windows, as every peer set keeps it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/ShownForms.h"

namespace marqel::test {
namespace {

using ShownFormsTest = UiFixture;

TEST_F(ShownFormsTest, TheEntryIsThereWhileAnyFormIsShownAndATitleChangeReachesIt) {
  ui::TForm* strip = NewForm();
  ui::TForm* preferences = NewForm();
  application.SetTitle("Marqel");
  ui::ShownForms shown;

  // Each Set returns the entry as it is after the change, with the title taken from the
  // application.
  ui::ShownForms::TaskBarEntry entry = shown.Set(*strip, true);
  EXPECT_TRUE(entry.shown);
  EXPECT_EQ(entry.title, "Marqel");
  shown.Set(*preferences, true);
  EXPECT_EQ(shown.Last(), preferences);
  EXPECT_TRUE(shown.Set(*strip, true).shown) << "shown twice, still one entry";
  EXPECT_EQ(shown.Last(), preferences) << "a form shown again keeps its place";

  // Nothing here tells shown of the new title: it comes with the next Set, even one that hides a
  // form.
  application.SetTitle("Marqel 2");
  entry = shown.Set(*preferences, false);
  EXPECT_TRUE(entry.shown) << "the strip is still shown";
  EXPECT_EQ(entry.title, "Marqel 2");
  EXPECT_EQ(shown.Last(), strip);
  EXPECT_FALSE(shown.Set(*strip, false).shown);
  EXPECT_EQ(shown.Last(), nullptr);
  // Hiding a form that is no longer held changes nothing, and the entry stays absent.
  EXPECT_FALSE(shown.Set(*strip, false).shown) << "hidden twice";
}

}  // namespace
}  // namespace marqel::test
