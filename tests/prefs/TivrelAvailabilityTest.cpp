// Tivrel where the system lets no program move the pointer (Wayland): its switch is disabled and
// the group says why, the user cannot change it, and the stored setting is loaded and stored as
// it was. Elsewhere the switch is as designed.
#include "PreferencesFixture.h"
#include "support/FakeHost.h"

namespace marqel::test {
namespace {

class TivrelAvailabilityTest : public PreferencesFixture {
 protected:
  ~TivrelAvailabilityTest() override { SetCurrentHost(nullptr); }

  void CreateOn(bool pointerMovable, const char* storedTivrel) {
    host.pointerMovable = pointerMovable;
    SetCurrentHost(&host);
    registry.Store("checkbox4", storedTivrel);
    CreateWindow();
  }

  FakeHost host;
};

TEST_F(TivrelAvailabilityTest, WithoutPointerMovesTheSwitchIsDisabledAndTheStoredValueKept) {
  CreateOn(false, "1");
  EXPECT_FALSE(Form2->CheckBox4->Enabled());
  EXPECT_EQ(Form2->GroupBox1->Caption(), "Tivrel (X11 only)");
  EXPECT_TRUE(Form2->CheckBox4->Checked()) << "the stored setting is shown as it is";

  Form2->SetVisible(true);
  Click(*Form2->CheckBox4);
  EXPECT_TRUE(Form2->CheckBox4->Checked()) << "a click on the disabled switch changes nothing";
  Click(*Form2->Button1);
  EXPECT_EQ(registry.Stored("checkbox4"), "1");
  EXPECT_FALSE(Form2->Visible());
  // The rest of the window works as ever.
  EXPECT_TRUE(Form2->SpinEdit1->Enabled());
  EXPECT_TRUE(Form2->CheckBox1->Enabled());
}

TEST_F(TivrelAvailabilityTest, WithoutPointerMovesAnUncheckedSwitchStaysUnchecked) {
  CreateOn(false, "0");
  Form2->SetVisible(true);
  Click(*Form2->CheckBox4);
  Click(*Form2->Button1);
  EXPECT_EQ(registry.Stored("checkbox4"), "0");
}

TEST_F(TivrelAvailabilityTest, WherePointerMovesTheSwitchIsAsDesigned) {
  CreateOn(true, "0");
  EXPECT_TRUE(Form2->CheckBox4->Enabled());
  EXPECT_EQ(Form2->GroupBox1->Caption(), "Tivrel");
  Form2->SetVisible(true);
  Click(*Form2->CheckBox4);
  EXPECT_TRUE(Form2->CheckBox4->Checked());
  Click(*Form2->Button1);
  EXPECT_EQ(registry.Stored("checkbox4"), "1");
}

}  // namespace
}  // namespace marqel::test
