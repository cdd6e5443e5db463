// The strip shown without the pointer (marqel --show, --toggle, SIGUSR1): where it stands, the
// focus it takes, and what hides it again.
#include <gtest/gtest.h>

#include "StripFixture.h"
#include "strip/StripOnRequest.h"

namespace marqel::test {
namespace {

class ShowOnRequest : public StripFixture {
 protected:
  ShowOnRequest() {
    AddExampleDrives();
    TickAt(500, 300);  // started, hidden, the pointer in the middle of the screen
  }
  void Ask(StripRequest request) { AnswerStripRequest(*Form1, request); }
  int FocusRequests() { return widgets.PeerOf(*Form1)->changes[ui::Aspect::Focus]; }
  void Escape() { UserDeliver(*Form1, ui::EscapeEvent{}); }
};

TEST_F(ShowOnRequest, ShowsTheDockedStripWhereATouchAtThePointersHeightWouldWithTheFocusAtItsCheckBox) {
  host.pointer = {500, 420};
  Ask(StripRequest::Show);
  ASSERT_TRUE(Form1->Visible());
  const ui::TRect requested = Form1->BoundsRect();
  EXPECT_EQ(Form1->RequestedFocus(), Form1->CheckBox1);
  EXPECT_EQ(FocusRequests(), 1);

  Form1->SetVisible(false);
  EXPECT_EQ(Form1->RequestedFocus(), nullptr) << "a hidden window holds no focus";
  TickAt(0, 420);
  ASSERT_TRUE(Form1->Visible());
  EXPECT_EQ(Form1->BoundsRect(), requested) << "placed as the touch places it";
}

// On Wayland the pointer is known only over the program's own windows.
TEST_F(ShowOnRequest, WithThePointerUnknownTheStripStandsAtTheMiddleOfTheEdge) {
  host.pointer = {0, 285};  // the middle of the full-screen client height, 570
  Ask(StripRequest::Show);
  const ui::TRect known = Form1->BoundsRect();
  Escape();
  host.pointer = {500, 100};
  host.cursorReadFails = true;
  Ask(StripRequest::Show);
  EXPECT_EQ(Form1->BoundsRect(), known);
}

TEST_F(ShowOnRequest, TheStripStaysUntilThePointerHasEnteredAndLeftIt) {
  Ask(StripRequest::Show);
  for (int i = 0; i < 5; ++i) TickAt(500, 300);
  EXPECT_TRUE(Form1->Visible()) << "the pointer has not been inside yet";
  TickAt(20, Form1->Top() + 10);
  EXPECT_TRUE(Form1->Visible());
  TickAt(500, 300);
  EXPECT_FALSE(Form1->Visible()) << "it left the strip";
  TickAt(500, 300);
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(ShowOnRequest, EscapeHidesIt) {
  Ask(StripRequest::Show);
  Escape();
  EXPECT_FALSE(Form1->Visible());
  TickAt(500, 300);
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(ShowOnRequest, EscapeHidesAStripATouchShowed) {
  Reveal(300);
  Escape();
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(ShowOnRequest, ToggleShowsAHiddenStripAndHidesAShownOne) {
  Ask(StripRequest::Toggle);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(Form1->RequestedFocus(), Form1->CheckBox1);
  Ask(StripRequest::Toggle);
  EXPECT_FALSE(Form1->Visible());
  Reveal(300);
  Ask(StripRequest::Toggle);
  EXPECT_FALSE(Form1->Visible()) << "a strip a touch showed";
}

TEST_F(ShowOnRequest, ShowOnAShownStripKeepsItAndGivesItTheFocus) {
  Reveal(300);
  const ui::TRect bounds = Form1->BoundsRect();
  Ask(StripRequest::Show);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(Form1->BoundsRect(), bounds);
  EXPECT_EQ(Form1->RequestedFocus(), Form1->CheckBox1);
  TickAt(500, 300);
  EXPECT_TRUE(Form1->Visible()) << "held until the pointer comes in";
}

TEST_F(ShowOnRequest, AFloatingStripTakesTheFocusAndStaysWhateverTheRequest) {
  Reveal(300);
  Click(*Form1->CheckBox1);
  ASSERT_TRUE(Form1->Visible());
  Ask(StripRequest::Toggle);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(Form1->RequestedFocus(), Form1->CheckBox1);
  Escape();
  EXPECT_TRUE(Form1->Visible()) << "Escape does not hide a floating strip";
}

TEST_F(ShowOnRequest, NothingHappensWhileThePreferencesAreOpen) {
  Reveal(300);
  Click(*Form1->Button2);
  ASSERT_TRUE(Form2->Visible());
  Ask(StripRequest::Show);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_EQ(FocusRequests(), 0);
}

// The strip rested on the host's edge watch: a request takes the ticks back, so that leaving
// the shown strip hides it.
TEST_F(ShowOnRequest, TheTicksComeBackFromTheEdgeWatch) {
  host.watchesLeftEdge = true;
  TickAt(500, 300);
  ASSERT_FALSE(Form1->Timer1->Enabled());
  const int cancels = host.edgeWatchCancels;
  Ask(StripRequest::Show);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_TRUE(Form1->Timer1->Enabled());
  EXPECT_EQ(host.edgeWatchCancels, cancels + 1);
  TickAt(20, Form1->Top() + 10);
  TickAt(500, 300);
  EXPECT_FALSE(Form1->Visible());
}

// A SIGUSR1 kept from the program's first moments is answered before the strip's first tick,
// while the strip is still visible with no height.
TEST(ShowOnRequestAtStart, ShowsTheStripBeforeItsFirstTick) {
  NullWidgetSet widgets;
  FakeHost host;
  MemoryRegistry registry;
  SetCurrentHost(&host);
  SetCurrentRegistry(&registry);
  {
    ui::TApplication application{widgets};
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    Form1->SetVisible(true);  // as Run shows the main form
    ASSERT_EQ(Form1->Height(), 0);
    host.pointer = {500, 300};
    AnswerStripRequest(*Form1, StripRequest::Show);
    EXPECT_GT(Form1->Height(), 0);
    FireTimer(*Form1->Timer1);
    EXPECT_TRUE(Form1->Visible()) << "held until the pointer comes in";
  }
  SetCurrentRegistry(nullptr);
  SetCurrentHost(nullptr);
}

TEST_F(ShowOnRequest, ARequestBeforeTheStripExistsIsDropped) {
  TForm1* strip = Form1;
  Form1 = nullptr;
  RequestStrip(StripRequest::Show);
  Form1 = strip;
  EXPECT_FALSE(Form1->Visible());
}

}  // namespace
}  // namespace marqel::test
