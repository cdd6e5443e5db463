// The preferences follow a change of the store on disk while their window is hidden, as the
// start-up load would read it; a store that does not read whole changes nothing.
#include "PreferencesFixture.h"

namespace marqel::test {
namespace {

using namespace std::string_literals;

class StoreChanged : public PreferencesFixture {
 protected:
  void SetUp() override {
    for (const auto& [name, text] : {std::pair{"radiobutton", "2"}, {"checkbox1", "0"}, {"checkbox2", "1"},
                                     {"checkbox3", "1"}, {"checkbox4", "0"}, {"sensitivity", "50"}, {"shift", "7"}}) {
      registry.Store(name, text);
    }
    CreateWindow();
    ASSERT_EQ(Shown(), kLoaded);
    registry.writes.clear();
  }
  static constexpr Settings kLoaded{2, false, true, true, false, "50", "7"};
};

TEST_F(StoreChanged, WhileTheWindowIsHiddenLoadsTheSettingsAgainAsTheStartDoes) {
  registry.Store("checkbox3", "0");
  registry.Store("radiobutton", "3");
  registry.Store("sensitivity", RegistryValue{ValueType::String, ""});  // no data: its default
  registry.Store("revealdelay", RegistryValue{ValueType::Dword, "\x90\x01\0\0"s});
  Form2->StoreChanged();
  EXPECT_EQ(Shown(), (Settings{3, false, true, false, false, "27", "7"})) << "a value without data gives its default";
  EXPECT_EQ(Form2->RevealDelay(), 400);
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_TRUE(widgets.boxes.empty());
}

TEST_F(StoreChanged, AStoredViewOutsideTheThreeLeavesNoneChosenAsAtStart) {
  registry.Store("radiobutton", "7");
  Form2->StoreChanged();
  EXPECT_EQ(Shown().view, 0);
}

TEST_F(StoreChanged, WhileTheWindowIsOpenNothingIsLoadedAndOkStoresWhatItShows) {
  Form2->SetVisible(true);
  registry.Store("checkbox3", "0");
  Form2->StoreChanged();
  EXPECT_EQ(Shown(), kLoaded);
  Click(*Form2->Button1);
  EXPECT_EQ(registry.Stored("checkbox3"), "1");
}

// The watch sees OK's own save too: the store then holds what was stored, and the window keeps
// texts the store cannot hold.
TEST_F(StoreChanged, OkOwnSaveChangesNothing) {
  Form2->SetVisible(true);
  Form2->SpinEdit2->SetText("");
  Click(*Form2->Button1);
  ASSERT_EQ(registry.Stored("shift"), "0");
  Form2->StoreChanged();
  EXPECT_EQ(Form2->SpinEdit2->Text(), "");
}

TEST_F(StoreChanged, ADamagedStoreChangesNothing) {
  registry.Store("checkbox3", "0");
  registry.damaged = true;
  Form2->StoreChanged();
  EXPECT_EQ(Shown(), kLoaded);
}

TEST_F(StoreChanged, AValueThatWouldFailTheLoadChangesNothingAndReportsNothing) {
  registry.Store("checkbox1", "1");
  registry.Store("shift", RegistryValue{ValueType::Dword, "\x02\0\0\0"s});
  Form2->StoreChanged();
  EXPECT_EQ(Shown(), kLoaded);
  EXPECT_TRUE(widgets.boxes.empty());
  registry.Store("shift", "7");
  Form2->StoreChanged();
  EXPECT_TRUE(Shown().memory) << "the next change that reads whole is loaded";
}

}  // namespace
}  // namespace marqel::test
