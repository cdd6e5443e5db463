// The preferences window's load at creation and its save on OK, over an in-memory registry.
#include "PreferencesFixture.h"

namespace marqel::test {
namespace {

using namespace std::string_literals;

// Builds the expected write log for a save. The comparison with registry.writes is on whole
// vectors, so the order, the number and the type of the writes count as well as the texts: one
// extra or missing write fails the test.
std::vector<RecordedWrite> Texts(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  std::vector<RecordedWrite> writes;
  for (const auto& [name, text] : pairs) writes.push_back({name, RegistryValue::Text(text)});
  return writes;
}

using PreferencesStoreTest = PreferencesFixture;

// The registry is empty here. The defaults differ from the designed state in two places, view 1
// instead of 0 and shift "2" instead of "1", so a window whose load never ran would not pass.
TEST_F(PreferencesStoreTest, AFirstRunShowsTheDefaultsAndCreatesNoPreferencesKey) {
  CreateWindow();
  EXPECT_EQ(Shown(), kFirstRun);
  EXPECT_FALSE(registry.memory.HasKey(kPreferencesKey));
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_TRUE(widgets.boxes.empty());
  // One open for the whole load, not one for each value.
  EXPECT_EQ(registry.keysOpened, 1);
  EXPECT_EQ(registry.keysOpen, 0) << "the store is closed once the load is done";
}

// The switches go out as "1" or "0", and the view as the number of its button. The list order is
// part of the check, and the failed-save tests below depend on the same order.
TEST_F(PreferencesStoreTest, TheFirstOkWritesTheSevenTextsInOrderAndHides) {
  CreateWindow();
  PressOk();
  EXPECT_EQ(registry.writes, Texts({{"radiobutton", "1"}, {"checkbox1", "1"}, {"checkbox2", "1"},
                                    {"checkbox3", "1"}, {"checkbox4", "0"}, {"sensitivity", "27"},
                                    {"shift", "2"}}));
  EXPECT_FALSE(Form2->Visible());
  EXPECT_EQ(registry.keysOpen, 0);
}

// One stored value and the full window state it must lead to. The other six values stay absent and
// so take their first-run defaults.
struct LoadCase {
  const char* name;
  const char* text;
  Settings shown;  // what the window shows after the load
};

// Lets googletest name the case in its messages, as in sensitivity="150", instead of dumping the
// struct's bytes.
std::ostream& operator<<(std::ostream& out, const LoadCase& c) { return out << c.name << "=\"" << c.text << '"'; }

// Returns a changed copy of kFirstRun, so a case spells out just the setting that its stored text
// affects.
Settings FirstRunWith(const std::function<void(Settings&)>& change) {
  Settings s = kFirstRun;
  change(s);
  return s;
}

class StoredTexts : public PreferencesStoreTest, public ::testing::WithParamInterface<LoadCase> {};

// The text has to be stored before CreateWindow, because the load happens while the form is
// created. No box may appear even for malformed text: that falls back to the default silently.
TEST_P(StoredTexts, AreShownAsTheRulesSay) {
  registry.Store(GetParam().name, GetParam().text);
  CreateWindow();
  EXPECT_EQ(Shown(), GetParam().shown);
  EXPECT_TRUE(widgets.boxes.empty());
}

// Text that is no number gives the default: "12 " with its trailing blank shows 27, though " 12"
// shows 12. A number out of range is treated by kind: a view outside 1 to 3 checks no button, a
// non-zero switch is on, and a spin edit is clamped to 0..99, so 150 shows 99. "$FFFFFFFF" shows 0
// and not 99, since it is read as the 32-bit value -1. "2147483648" does not fit, so it counts as
// no number and shows 27, not 99.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredTexts,
    ::testing::Values(
        LoadCase{"radiobutton", "2", FirstRunWith([](Settings& s) { s.view = 2; })},
        LoadCase{"radiobutton", "3", FirstRunWith([](Settings& s) { s.view = 3; })},
        LoadCase{"radiobutton", "0x3", FirstRunWith([](Settings& s) { s.view = 3; })},
        LoadCase{"radiobutton", "0", FirstRunWith([](Settings& s) { s.view = 0; })},
        LoadCase{"radiobutton", "4", FirstRunWith([](Settings& s) { s.view = 0; })},
        LoadCase{"radiobutton", "-1", FirstRunWith([](Settings& s) { s.view = 0; })},
        LoadCase{"radiobutton", "-2147483648", FirstRunWith([](Settings& s) { s.view = 0; })},
        LoadCase{"radiobutton", "free", kFirstRun},
        LoadCase{"radiobutton", "", kFirstRun},
        LoadCase{"checkbox1", "5", kFirstRun},
        LoadCase{"checkbox1", "0", FirstRunWith([](Settings& s) { s.memory = false; })},
        LoadCase{"checkbox1", "", kFirstRun},
        LoadCase{"checkbox2", "0", FirstRunWith([](Settings& s) { s.pageFile = false; })},
        LoadCase{"checkbox3", "0", FirstRunWith([](Settings& s) { s.timeDate = false; })},
        LoadCase{"checkbox4", "1", FirstRunWith([](Settings& s) { s.tivrel = true; })},
        LoadCase{"checkbox4", "-2147483648", FirstRunWith([](Settings& s) { s.tivrel = true; })},
        LoadCase{"checkbox4", "", kFirstRun},
        LoadCase{"sensitivity", "150", FirstRunWith([](Settings& s) { s.sensitivity = "99"; })},
        LoadCase{"sensitivity", "-7", FirstRunWith([](Settings& s) { s.sensitivity = "0"; })},
        LoadCase{"sensitivity", "0x1B", kFirstRun},
        LoadCase{"sensitivity", "0X1b", kFirstRun},
        LoadCase{"sensitivity", "$1b", kFirstRun},
        LoadCase{"sensitivity", " 12", FirstRunWith([](Settings& s) { s.sensitivity = "12"; })},
        LoadCase{"sensitivity", "12 ", kFirstRun},
        LoadCase{"sensitivity", "0x", kFirstRun},
        LoadCase{"sensitivity", "+ 5", kFirstRun},
        LoadCase{"sensitivity", "-2147483648", FirstRunWith([](Settings& s) { s.sensitivity = "0"; })},
        LoadCase{"sensitivity", "2147483648", kFirstRun},
        LoadCase{"shift", "+5", FirstRunWith([](Settings& s) { s.shift = "5"; })},
        LoadCase{"shift", "$FFFFFFFF", FirstRunWith([](Settings& s) { s.shift = "0"; })},
        LoadCase{"shift", "5x", kFirstRun}));

// Written straight into the memory registry, so that the test controls the spelling of the key as
// well as of the value name. 40 is not the default, so showing it proves that the value was found.
TEST_F(PreferencesStoreTest, NamesAreFoundWhateverTheirCase) {
  registry.memory.Set("SOFTWARE\\marqel", "Sensitivity", RegistryValue::Text("40"));
  CreateWindow();
  EXPECT_EQ(Form2->SpinEdit1->Text(), "40");
}

TEST_F(PreferencesStoreTest, ExpandableTextIsReadAsPlainText) {
  // The s suffix keeps the terminating zero byte inside the data, two bytes in all; a plain
  // literal would end at the first zero. The switch is on by default, so seeing it off shows that
  // the "0" was read.
  registry.Store("checkbox1", RegistryValue{ValueType::ExpandString, "0\0"s});
  CreateWindow();
  EXPECT_FALSE(Form2->CheckBox1->Checked());
}

// The unreadable flag selects two things in the test: how the failure is set up and which message
// is expected.
struct FailedLoadCase {
  const char* failing;  // the value whose read fails
  bool unreadable;      // its data cannot be read; otherwise it is stored as a number type
  Settings shown;       // the values before it loaded, it and the later ones as designed
};

std::ostream& operator<<(std::ostream& out, const FailedLoadCase& c) { return out << c.failing; }

class FailedLoads : public PreferencesStoreTest, public ::testing::WithParamInterface<FailedLoadCase> {};

// Every value holds something other than its default, so that what was loaded shows.
TEST_P(FailedLoads, StopAtTheFailingValueAndLeaveTheRestAsDesigned) {
  // The std::pair in the first element fixes the list's element type; the plain braces after it
  // convert to that type.
  for (const auto& [name, text] : {std::pair{"radiobutton", "3"}, {"checkbox1", "0"}, {"checkbox2", "0"},
                                   {"checkbox3", "0"}, {"checkbox4", "1"}, {"sensitivity", "50"}, {"shift", "7"}}) {
    registry.Store(name, text);
  }
  const std::string failing = GetParam().failing;
  if (GetParam().unreadable) {
    registry.unreadableValues[failing] = true;
  } else {
    // Replaces the text stored by the loop above with the four bytes of a little-endian 2. The
    // number itself would be valid for a setting; the load fails on the type alone.
    registry.Store(failing, RegistryValue{ValueType::Dword, "\x02\0\0\0"s});
  }
  CreateWindow();
  EXPECT_EQ(Shown(), GetParam().shown) << failing;
  const std::string expected = (GetParam().unreadable ? "Failed to get data for '" : "Invalid data type for '") + failing + "'";
  // Comparing the whole list also proves that there was exactly one box: the load gives up at the
  // first failure and does not go on to report others.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{expected});
  EXPECT_EQ(widgets.boxes[0].caption, "Marqel");
  EXPECT_EQ(registry.keysOpen, 0) << "the store is closed after a failed load";
  EXPECT_FALSE(Form2->Visible());
}

// A value that was not reached keeps its designed state, not its first-run default, so shift shows
// "1" here and not "2". With checkbox2 failing, view 3 and the cleared memory switch have loaded,
// while the page file switch and everything after it stay as designed. The view is read first, so
// its failure leaves kDesigned untouched.
INSTANTIATE_TEST_SUITE_P(
    Values, FailedLoads,
    ::testing::Values(FailedLoadCase{"shift", false, {3, false, false, false, true, "50", "1"}},
                      FailedLoadCase{"radiobutton", false, kDesigned},
                      FailedLoadCase{"checkbox2", false, {3, false, true, true, false, "27", "1"}},
                      FailedLoadCase{"sensitivity", true, {3, false, false, false, true, "27", "1"}}));

TEST_F(PreferencesStoreTest, AFailedLoadLeavesAWindowThatWorks) {
  // The wrong type makes the load stop at shift, which then shows its designed "1". The OK below
  // replaces the number-typed value with that text.
  registry.Store("shift", RegistryValue{ValueType::Dword, "\x02\0\0\0"s});
  CreateWindow();
  widgets.DismissBox();
  PressOk();
  EXPECT_FALSE(Form2->Visible());
  EXPECT_EQ(registry.Stored("shift"), "1") << "OK writes back what the window shows";
}

// 7 matches no button, so no view is checked and the save has no number to write for it. It leaves
// the value out, six writes instead of seven, and the user's stored 7 survives.
TEST_F(PreferencesStoreTest, WithNoViewChosenOkLeavesTheStoredViewAlone) {
  registry.Store("radiobutton", "7");
  CreateWindow();
  ASSERT_EQ(Shown().view, 0);
  PressOk();
  EXPECT_EQ(registry.writes, Texts({{"checkbox1", "1"}, {"checkbox2", "1"}, {"checkbox3", "1"}, {"checkbox4", "0"},
                                    {"sensitivity", "27"}, {"shift", "2"}}));
  EXPECT_EQ(registry.Stored("radiobutton"), "7");
}

// The load accepts several spellings, but the save writes plain decimal from what the controls
// hold: "0x2" becomes "2", the switch texts "5" and "-2147483648" become "1", "$0" becomes "0",
// and the clamped "150" becomes "99".
TEST_F(PreferencesStoreTest, OkRewritesEveryValueInItsOwnForm) {
  for (const auto& [name, text] : {std::pair{"radiobutton", "0x2"}, {"checkbox1", "5"}, {"checkbox2", "$0"},
                                   {"checkbox3", " 1"}, {"checkbox4", "-2147483648"}, {"sensitivity", "0x1B"},
                                   {"shift", "150"}}) {
    registry.Store(name, text);
  }
  registry.Store("comment", "kept");
  CreateWindow();
  PressOk();
  EXPECT_EQ(registry.writes, Texts({{"radiobutton", "2"}, {"checkbox1", "1"}, {"checkbox2", "0"}, {"checkbox3", "1"},
                                    {"checkbox4", "1"}, {"sensitivity", "27"}, {"shift", "99"}}));
  EXPECT_EQ(registry.Stored("comment"), "kept") << "other values are never removed";
}

// A write that fails with the given status, and the exact text of the box that must follow.
struct FailedSaveCase {
  const char* failing;
  WriteStatus status;
  std::string message;
};

std::ostream& operator<<(std::ostream& out, const FailedSaveCase& c) { return out << c.failing; }

class FailedSaves : public PreferencesStoreTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaves, StopAtTheFailingValueAndLeaveTheWindowOpen) {
  const std::vector<std::string> names = {"radiobutton", "checkbox1", "checkbox2", "checkbox3",
                                          "checkbox4", "sensitivity", "shift"};
  // "old" is no number, so each control shows its default, and a successful write replaces "old"
  // with digits. Comparing with "old" therefore tells whether a value was written.
  for (const std::string& name : names) registry.Store(name, "old");
  CreateWindow();
  registry.failingWrites[GetParam().failing] = GetParam().status;
  PressOk();
  EXPECT_TRUE(Form2->Visible()) << "a failed save ends OK before the hide";
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetParam().message});
  bool beforeFailure = true;
  // Relies on names being in the order of the save. With checkbox3 failing, radiobutton, checkbox1
  // and checkbox2 must have changed, while checkbox3 and the values after it must still be "old".
  for (const std::string& name : names) {
    if (name == GetParam().failing) beforeFailure = false;
    EXPECT_EQ(registry.Stored(name) != "old", beforeFailure) << name;
  }
  EXPECT_EQ(registry.keysOpen, 0) << "the store is closed after a failed save";

  widgets.DismissBox();
  registry.failingWrites.clear();
  // The window is still open, so the button is clicked directly; PressOk would first show the
  // window again.
  Click(*Form2->Button1);
  EXPECT_FALSE(Form2->Visible()) << "OK can be pressed again";
  for (const std::string& name : names) EXPECT_NE(registry.Stored(name), "old") << name;
}

// The first, a middle and the last value of the save. A key that cannot be created is reported by
// the key's name, a value that cannot be set by the value's name.
INSTANTIATE_TEST_SUITE_P(
    Values, FailedSaves,
    ::testing::Values(FailedSaveCase{"radiobutton", WriteStatus::KeyNotCreated, "Failed to create key Marqel."},
                      FailedSaveCase{"checkbox3", WriteStatus::ValueNotSet, "Failed to set data for 'checkbox3'"},
                      FailedSaveCase{"shift", WriteStatus::ValueNotSet, "Failed to set data for 'shift'"}));

// Unlike the two statuses above, KeyNotOpened does not end the save: shift, written after
// checkbox2, still arrives and the window hides as after a success.
TEST_F(PreferencesStoreTest, AValueTheKeyCannotBeOpenedForIsSkippedWithoutAReport) {
  CreateWindow();
  registry.failingWrites["checkbox2"] = WriteStatus::KeyNotOpened;
  PressOk();
  EXPECT_FALSE(Form2->Visible());
  EXPECT_TRUE(widgets.boxes.empty());
  EXPECT_EQ(registry.Stored("checkbox2"), "(none)");
  EXPECT_EQ(registry.Stored("shift"), "2");
}

// Closing hides the window as OK does, but without the save. The changed switch is not put back
// either, so it stays in effect though the registry knows nothing of it.
TEST_F(PreferencesStoreTest, ACloseRequestStoresNothing) {
  CreateWindow();
  Form2->SetVisible(true);
  Form2->CheckBox4->SetChecked(true);
  RequestClose(*Form2);
  EXPECT_FALSE(Form2->Visible());
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_TRUE(Form2->CheckBox4->Checked()) << "the edit stays live";
}

}  // namespace
}  // namespace marqel::test
