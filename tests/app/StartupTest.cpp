// The start-up order and the ways the program ends, on null peers and the fake host.
#include <gtest/gtest.h>

#include <stdexcept>

#include "prefs/Unit2.h"
#include "support/MemoryRegistry.h"
#include "app/Startup.h"
#include "strip/Unit1.h"
#include "support/FakeHost.h"
#include "support/NullWidgetSet.h"
#include "support/UserActions.h"
#include "ui/Application.h"
#include "ui/FormatSettings.h"

namespace marqel::test {
namespace {

// Each test queues callbacks on the null widget set first and then calls RunMarqel, which delivers
// them while the program runs, the one time when Form1, Form2 and ui::Application can be looked
// at. A callback also has to end the run, by Terminate or by a close request to Form1. GoogleTest
// builds a new fixture for each test, but the forms and ui::FormatSettings are globals shared by
// all tests in the process.
class StartupTest : public ::testing::Test {
 protected:
  NullWidgetSet widgets;
  FakeHost host;
  MemoryRegistry registry;
};

TEST_F(StartupTest, BeforeTheFirstTickTheStripIsVisibleZeroHighAndThePreferencesHidden) {
  // Shows that the callback ran at all; without it, a run that delivered nothing would pass the
  // checks inside unnoticed.
  bool checked = false;
  widgets.Post([&] {
    checked = true;
    ASSERT_NE(Form1, nullptr);
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(ui::Application->Title(), "Marqel");
    EXPECT_EQ(ui::Application->MainForm(), Form1);
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(Form1->BoundsRect(), (ui::TRect{0, 118, 145, 0}));
    EXPECT_FALSE(widgets.PeerOf(*Form1)->Mapped()) << "nothing of a zero-height strip is on screen";
    EXPECT_FALSE(Form2->Visible());
    ui::Application->Terminate();
  });
  EXPECT_EQ(RunMarqel(widgets, host, registry), 0);
  EXPECT_TRUE(checked);
  EXPECT_EQ(Form1, nullptr) << "the windows are gone once the program has ended";
  EXPECT_EQ(Form2, nullptr);
}

// The host and the registry are set for the program's run and for no longer; asking for either
// outside it is a fault of the program, not an empty answer.
TEST_F(StartupTest, TheProgramWideServicesExistOnlyWhileTheProgramRuns) {
  widgets.Post([&] {
    // Addresses are compared, so the services must be the very objects handed to RunMarqel.
    EXPECT_EQ(&CurrentHost(), &host);
    EXPECT_EQ(&CurrentRegistry(), &registry);
    ui::Application->Terminate();
  });
  EXPECT_EQ(RunMarqel(widgets, host, registry), 0);
  EXPECT_THROW(CurrentHost(), std::logic_error);
  EXPECT_THROW(CurrentRegistry(), std::logic_error);
}

TEST_F(StartupTest, ACloseRequestToTheStripEndsTheProgramWithStatusZero) {
  widgets.Post([&] { RequestClose(*Form1); });
  // Queued behind the close request, so it fails the test if the loop goes on delivering after
  // Form1 closes.
  widgets.Post([&] { ADD_FAILURE() << "an event after the close request was delivered"; });
  EXPECT_EQ(RunMarqel(widgets, host, registry), 0);
}

TEST_F(StartupTest, ACloseRequestToThePreferencesOnlyHidesThem) {
  bool stillRunning = false;
  widgets.Post([&] {
    Form2->SetVisible(true);
    RequestClose(*Form2);
  });
  // Delivered only if the loop outlives the close of Form2; otherwise stillRunning stays false.
  widgets.Post([&] {
    stillRunning = !ui::Application->Terminated();
    EXPECT_FALSE(Form2->Visible());
    ui::Application->Terminate();
  });
  EXPECT_EQ(RunMarqel(widgets, host, registry), 0);
  EXPECT_TRUE(stillRunning);
}

TEST_F(StartupTest, TheLocaleIsReadOnceBeforeTheWindowsAreCreated) {
  host.locale.DecimalSeparator = ',';
  widgets.Post([&] {
    EXPECT_EQ(ui::FormatSettings.DecimalSeparator, ',');
    ui::Application->Terminate();
  });
  RunMarqel(widgets, host, registry);
  // The settings outlive the run, so the comma would otherwise carry over into later tests.
  ui::FormatSettings = {};
}

}  // namespace
}  // namespace marqel::test
