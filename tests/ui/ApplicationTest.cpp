// Forms, the event loop, ending, and the error report.
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "support/UserActions.h"
#include "ui/Button.h"
#include "ui/Timer.h"

namespace marqel::test {
namespace {

using ApplicationTest = UiFixture;

// Works through statics because CreateForm constructs the form itself, which leaves the test no
// moment to hand it anything before the creation handler runs.
struct RecordingForm : ui::TForm {
  static inline RecordingForm* global = nullptr;
  static inline bool globalSetWhenCreated = false;
  static inline std::vector<std::string>* log = nullptr;
  explicit RecordingForm(ui::TComponent* owner) : ui::TForm(owner) {
    // True only when CreateForm assigned `global` before it ran this handler.
    OnCreate = [this](ui::TObject*) { globalSetWhenCreated = (global == this); };
  }
  ~RecordingForm() override {
    if (log != nullptr) log->push_back(Name());
  }
};

TEST_F(ApplicationTest, CreateFormSetsTheReferenceBeforeTheCreationHandlerAndTheFirstIsMain) {
  ui::TForm* first = NewForm();
  application.CreateForm(RecordingForm::global);
  EXPECT_TRUE(RecordingForm::globalSetWhenCreated);
  EXPECT_EQ(application.MainForm(), first);
  EXPECT_FALSE(RecordingForm::global->Visible());
}

TEST(ApplicationLifetime, FormsAreDestroyedTheLastCreatedFirst) {
  std::vector<std::string> log;
  RecordingForm::log = &log;
  {
    // The inner block ends the application's life while `log` still exists, so the destructors can
    // write to it.
    NullWidgetSet widgets;
    ui::TApplication application(widgets);
    RecordingForm* a = nullptr;
    RecordingForm* b = nullptr;
    application.CreateForm(a);
    // The name is what the destructor logs, so each form needs its own before the block ends.
    a->SetName("first");
    application.CreateForm(b);
    b->SetName("second");
  }
  // Reset before `log` goes out of scope; a RecordingForm destroyed in a later test would
  // otherwise write through a dangling pointer.
  RecordingForm::log = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndTerminateEndsTheLoopAfterTheHandler) {
  ui::TForm* form = NewForm();
  auto* button = ui::Create<ui::TButton>(*form, "X");
  std::vector<std::string> order;
  button->OnClick = [&](ui::TObject*) {
    // Called from inside the second event. The null loop looks at its quit flag only between
    // events, so the handler still reaches its last line while the third event stays in the queue.
    application.Terminate();
    order.push_back("handler went on after Terminate");
  };
  widgets.Post([&] { order.push_back("first event"); });
  widgets.Post([&] { Click(*button); });
  widgets.Post([&] { order.push_back("never delivered"); });

  application.Run();

  // Nothing in the test shows the form, so Run must have done it.
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(application.Terminated());
  EXPECT_EQ(order, (std::vector<std::string>{"first event", "handler went on after Terminate"}));
}

TEST_F(ApplicationTest, ACloseRequestEndsTheProgramFromTheMainFormAndHidesAnyOther) {
  ui::TForm* main = NewForm();
  ui::TForm* other = NewForm();
  other->SetVisible(true);

  // The other form goes first: once the main form has closed, Terminated() could no longer show
  // that closing this one leaves the program running.
  RequestClose(*other);
  EXPECT_FALSE(other->Visible());
  EXPECT_FALSE(application.Terminated());

  RequestClose(*main);
  EXPECT_TRUE(application.Terminated());
}

// Another program destroyed the native window: the form takes it as closed.
TEST_F(ApplicationTest, AWindowLostFromOutsideIsTakenAsClosed) {
  ui::TForm* main = NewForm();
  ui::TForm* other = NewForm();
  other->SetVisible(true);

  // Delivered directly and not as user input, since losing a window is no act of the user and a
  // modal box would not hold it back.
  ui::Deliver(*other, ui::WindowLostEvent{});
  EXPECT_FALSE(other->Visible());
  EXPECT_FALSE(application.Terminated());

  ui::Deliver(*main, ui::WindowLostEvent{});
  EXPECT_TRUE(application.Terminated());
}

TEST_F(ApplicationTest, AWindowDraggedByTheUserKeepsItsNewOuterPosition) {
  ui::TForm* form = NewForm();
  // The event carries only left and top, so the width of 154 and the height of 136 have to survive
  // the move.
  form->SetBounds({0, 300, 154, 136});
  Drag(*form, 400, 50);
  EXPECT_EQ(form->BoundsRect(), (ui::TRect{400, 50, 154, 136}));
}

TEST_F(ApplicationTest, AnErrorEndsItsHandlerAndIsReportedUnderTheTitle) {
  application.SetTitle("Marqel");
  ui::TForm* form = NewForm();
  auto* button = ui::Create<ui::TButton>(*form, "Button");
  bool after = false;
  button->OnClick = [&](ui::TObject*) {
    throw std::runtime_error("Failed to set data for 'shift'");
    after = true;
  };
  Click(*button);
  EXPECT_FALSE(after);
  ASSERT_EQ(widgets.boxes.size(), 1u);
  EXPECT_EQ(widgets.boxes[0].text, "Failed to set data for 'shift'") << "a quote sorts before the full stop";
  EXPECT_EQ(widgets.boxes[0].caption, "Marqel");
}

// Whatever a handler throws stops in the funnel: unwinding through the toolkit's or the
// system's code would be undefined.
TEST_F(ApplicationTest, AFailureThatIsNoStandardExceptionIsReportedAsAnUnexpectedError) {
  application.SetTitle("Marqel");
  ui::TForm* form = NewForm();
  auto* button = ui::Create<ui::TButton>(*form, "Button");
  // An int has no what() to quote, so the box needs a fixed text.
  button->OnClick = [](ui::TObject*) { throw 42; };
  // Calls the funnel itself because Click drops the result; false reports that the handler failed.
  EXPECT_FALSE(ui::Deliver(*button, ui::ClickEvent{}));
  ASSERT_EQ(widgets.boxes.size(), 1u);
  EXPECT_EQ(widgets.boxes[0].text, "An unexpected error occurred.");
  EXPECT_EQ(widgets.boxes[0].caption, "Marqel");
}

// The button has no owner and the test creates no application, so there is nowhere to show the
// error. The funnel must still swallow it and return false.
TEST(FunnelWithoutApplication, AFailingHandlerDoesNotLeaveTheFunnel) {
  ui::TButton button(nullptr);
  button.OnClick = [](ui::TObject*) { throw std::runtime_error("no one to tell"); };
  EXPECT_NO_THROW(EXPECT_FALSE(ui::Deliver(button, ui::ClickEvent{})));
}

TEST_F(ApplicationTest, AnErrorInACreationHandlerIsReportedAndTheFormIsCreatedAllTheSame) {
  struct FailingForm : ui::TForm {
    explicit FailingForm(ui::TComponent* owner) : ui::TForm(owner) {
      OnCreate = [](ui::TObject*) { throw std::runtime_error("Invalid data type for 'shift'"); };
    }
  };
  FailingForm* form = nullptr;
  // The exception must stay inside CreateForm: the caller still gets its reference and a realized
  // form, with one box as the only trace of the failure.
  application.CreateForm(form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(widgets.boxes.size(), 1u);
  EXPECT_TRUE(form->Realized());
}

struct BoxTextCase {
  const char* message;
  const char* shown;
};
class ErrorBoxText : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(ErrorBoxText, GetsAFullStopWhenTheLastCharacterSortsAfterIt) {
  EXPECT_EQ(ui::ErrorReport::BoxText(GetParam().message), GetParam().shown);
}

// The last character's code is compared with that of the full stop, 46. The letter n (110), the
// question mark (63) and the digit 2 (50) sort after it and get one; the apostrophe (39), the
// closing bracket (41) and the hyphen (45) do not. A full stop does not sort after itself, so
// "Done." stays as it is, and an empty message has no last character and stays empty.
INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxText,
                         ::testing::Values(BoxTextCase{"Invalid variant type conversion", "Invalid variant type conversion."},
                                           BoxTextCase{"Failed to create key Marqel", "Failed to create key Marqel."},
                                           BoxTextCase{"Invalid data type for 'shift'", "Invalid data type for 'shift'"},
                                           BoxTextCase{"Done.", "Done."}, BoxTextCase{"Why?", "Why?."},
                                           BoxTextCase{"(a)", "(a)"}, BoxTextCase{"a-", "a-"},
                                           BoxTextCase{"1/2", "1/2."}, BoxTextCase{"", ""}));

// A timer whose handler fails for as long as `failing` is set, with a message the test can change
// between ticks. This separates a failure that lasts from one that is new.
class ErrorRepeats : public UiFixture {
 protected:
  void SetUp() override {
    ui::TForm* form = NewForm();
    timer = ui::Create<ui::TTimer>(*form, "Timer");
    timer->OnTimer = [this](ui::TObject*) {
      if (failing) throw std::runtime_error(message);
    };
  }
  ui::TTimer* timer = nullptr;
  bool failing = true;
  std::string message = "Invalid variant type conversion";
};

TEST_F(ErrorRepeats, AFailureRepeatingTickAfterTickIsReportedOnce) {
  // The first tick opens the box and the other 49 find it open. Ticks are not held back by the
  // box, so the handler really fails all 50 times.
  for (int tick = 0; tick < 50; ++tick) FireTimer(*timer);
  EXPECT_EQ(widgets.boxes.size(), 1u) << "while the box is on screen";
  widgets.DismissBox();
  for (int tick = 0; tick < 50; ++tick) FireTimer(*timer);
  EXPECT_EQ(widgets.boxes.size(), 1u) << "after the box was dismissed, the condition has not cleared";
}

TEST_F(ErrorRepeats, TheFailureIsReportedAgainOnceItClearedAndCameBack) {
  FireTimer(*timer);
  widgets.DismissBox();
  failing = false;
  // This one tick without an exception is what counts as cleared. Without it the next failure
  // would be a repeat and stay silent.
  FireTimer(*timer);
  failing = true;
  FireTimer(*timer);
  EXPECT_EQ(widgets.boxes.size(), 2u);
}

TEST_F(ErrorRepeats, ADifferentMessageIsReportedOnceTheBoxIsGone) {
  FireTimer(*timer);
  message = "Another failure";
  // Not shown while the first box is open, and not remembered as reported either: the tick after
  // the dismissal still brings it up.
  FireTimer(*timer);
  EXPECT_EQ(widgets.boxes.size(), 1u) << "at most one box on screen";
  widgets.DismissBox();
  FireTimer(*timer);
  EXPECT_EQ(widgets.boxes.size(), 2u);
}

TEST_F(ErrorRepeats, AChangedConditionIsReportedAgainWithTheSameMessage) {
  FireTimer(*timer);
  widgets.DismissBox();
  // Makes the same message count as new without a successful tick in between.
  application.Errors().ConditionChanged();
  FireTimer(*timer);
  EXPECT_EQ(widgets.boxes.size(), 2u);
}

TEST_F(ApplicationTest, AFailingClickIsReportedEveryTimeTheUserClicks) {
  ui::TForm* form = NewForm();
  auto* button = ui::Create<ui::TButton>(*form, "OK");
  button->OnClick = [](ui::TObject*) { throw std::runtime_error("Failed to set data for 'shift'"); };
  for (int click = 0; click < 3; ++click) {
    Click(*button);
    // Needed in each round: an open box blocks the user's input, so the next Click would never
    // reach the handler.
    widgets.DismissBox();
  }
  EXPECT_EQ(widgets.boxes.size(), 3u);
}

// A click's failure must not count as the timer's earlier one. The click opens the first box, the
// first tick the second, and the second tick adds none, which makes two.
TEST_F(ErrorRepeats, ATimerFailingWithTheMessageOfAFailedClickIsStillReported) {
  ui::TForm* form = NewForm();
  auto* button = ui::Create<ui::TButton>(*form, "Button");
  button->OnClick = [this](ui::TObject*) { throw std::runtime_error(message); };
  Click(*button);
  widgets.DismissBox();
  FireTimer(*timer);
  FireTimer(*timer);
  EXPECT_EQ(widgets.boxes.size(), 2u);
}

TEST_F(ApplicationTest, ADisabledTimerRunsNoHandler) {
  ui::TForm* form = NewForm();
  auto* timer = ui::Create<ui::TTimer>(*form, "Timer");
  int ticks = 0;
  timer->OnTimer = [&](ui::TObject*) { ++ticks; };
  FireTimer(*timer);
  timer->SetEnabled(false);
  FireTimer(*timer);
  EXPECT_EQ(ticks, 1);
  // Switching the timer off must not ask the widget set for another timer peer.
  ASSERT_EQ(widgets.timers.size(), 1u);
}

}  // namespace
}  // namespace marqel::test
