// The reveal delay: a 32-bit number beside the seven settings, read by the load and never
// written by it or by OK.
#include "PreferencesFixture.h"

namespace marqel::test {
namespace {

using namespace std::string_literals;

using RevealDelayStore = PreferencesFixture;

// Builds the four bytes lowest first, as the registry keeps a Dword: 400 is 0x190 and becomes 90
// 01 00 00. The shift binds tighter than the mask, so each round takes one byte.
RegistryValue Dword(std::uint32_t number) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(number >> shift & 0xFF));
  return {ValueType::Dword, bytes};
}

struct StoredDelayCase {
  const char* name;
  std::optional<RegistryValue> stored;  // nothing: no such value
  bool unreadable;
  std::int32_t delay;
};

class StoredDelays : public RevealDelayStore, public ::testing::WithParamInterface<StoredDelayCase> {};

TEST_P(StoredDelays, ReadAsTheirNumberWithinTheRangeAndAsZeroOtherwise) {
  const StoredDelayCase& c = GetParam();
  if (c.stored) registry.Store("revealdelay", *c.stored);
  if (c.unreadable) registry.unreadableValues["revealdelay"] = true;
  // The value must be in place before this call, since the load reads it here.
  CreateWindow();
  EXPECT_EQ(Form2->RevealDelay(), c.delay);
  EXPECT_TRUE(widgets.boxes.empty()) << "a damaged delay is no error";
  EXPECT_TRUE(registry.writes.empty()) << "the load writes nothing";
  EXPECT_EQ(Shown(), kFirstRun);
}

// 2000 is the last delay accepted, and 2001 gives 0, not 2000: the range rejects and does not
// clamp. ThreeBytes and Binary carry the bytes of 400 with one missing or under another type, so
// size and type are tested apart. The names become part of the test names, where GoogleTest
// accepts no spaces or duplicates.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredDelays,
    ::testing::Values(StoredDelayCase{"Missing", std::nullopt, false, 0},
                      StoredDelayCase{"Zero", Dword(0), false, 0},
                      StoredDelayCase{"FourHundred", Dword(400), false, 400},
                      StoredDelayCase{"TheLargest", Dword(2000), false, 2000},
                      StoredDelayCase{"OneBeyond", Dword(2001), false, 0},
                      StoredDelayCase{"AllBits", Dword(0xFFFFFFFF), false, 0},
                      StoredDelayCase{"Text", RegistryValue::Text("400"), false, 0},
                      StoredDelayCase{"ThreeBytes", RegistryValue{ValueType::Dword, "\x90\x01\0"s}, false, 0},
                      StoredDelayCase{"Binary", RegistryValue{ValueType::Binary, "\x90\x01\0\0"s}, false, 0},
                      StoredDelayCase{"Unreadable", Dword(400), true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class StoredDelaysAtOk : public RevealDelayStore, public ::testing::WithParamInterface<RegistryValue> {};

// Neither drops nor rewrites it, in range or not.
TEST_P(StoredDelaysAtOk, StayAsTheyStand) {
  registry.Store("revealdelay", GetParam());
  CreateWindow();
  PressOk();
  // The count is asserted first, because the loop below would pass on an empty list.
  ASSERT_EQ(registry.writes.size(), 7u) << "the seven";
  for (const RecordedWrite& write : registry.writes) EXPECT_NE(write.name, "revealdelay");
  // Type and bytes must both survive, even for 5000, which the load reads as 0.
  EXPECT_EQ(registry.memory.Get(kPreferencesKey, "revealdelay"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredDelaysAtOk,
                         ::testing::Values(Dword(400), Dword(5000), RegistryValue::Text("junk")));

// The seven stop at their first failing value; the delay is read on its own.
TEST_F(RevealDelayStore, AFailingSettingDoesNotHoldTheDelayBack) {
  registry.Store("revealdelay", Dword(400));
  // A 2 would do as text; stored as a Dword it fails the load of the settings on its type.
  registry.Store("radiobutton", Dword(2));
  CreateWindow();
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Invalid data type for 'radiobutton'"});
  EXPECT_EQ(Form2->RevealDelay(), 400);
}

}  // namespace
}  // namespace marqel::test
