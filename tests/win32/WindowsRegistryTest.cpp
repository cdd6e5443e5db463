// The registry backend against the system's registry (Wine's, in these tests), under a base key
// of the tests' own that is removed before and after each test.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "prefs/RegIniFile.h"
#include "prefs/win32/RegistryKeyWatch.h"
#include "prefs/win32/WindowsRegistry.h"

#include <windows.h>

namespace marqel {
namespace {

// Each use is under HKEY_CURRENT_USER, and the fixture deletes this key with all below it, so it
// must name a key nothing else keeps data in.
constexpr const char* kBase = "Software\\MarqelRegistryTest";
// Must stay kBase followed by the section name "Marqel" that the tests pass to the backend;
// otherwise the direct checks would look at a different key.
constexpr const char* kSection = "Software\\MarqelRegistryTest\\Marqel";

// Store, Read and SectionExists use the Win32 calls directly and not `registry`, so a mistake in
// the backend cannot hide itself by being made in both directions.
class WindowsRegistryTest : public ::testing::Test {
 protected:
  // The result is ignored because the key is normally absent here; the deletion matters when an
  // earlier run ended before its destructor.
  WindowsRegistryTest() { RegDeleteTreeA(HKEY_CURRENT_USER, kBase); }
  ~WindowsRegistryTest() override { RegDeleteTreeA(HKEY_CURRENT_USER, kBase); }

  static bool SectionExists() {
    HKEY key = nullptr;
    // Opening, unlike RegCreateKeyExA, never makes the key, so the check cannot bring about what
    // it looks for.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSection, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }

  static void Store(const char* name, DWORD type, const std::string& data) {
    HKEY key = nullptr;
    // Makes missing parent keys as well, so a test may call Store before anything has created
    // kBase. A failed assertion leaves only Store, not the calling test.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kSection, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Exactly data.size() bytes are passed, so a text has a terminating NUL only if the caller
    // counted it in: std::string("1\0", 2) passes two bytes.
    RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
  }

  struct Stored {
    DWORD type = 0;
    std::string data;
  };

  // A missing value, or one larger than the 256-byte buffer, comes back with empty data.
  static Stored Read(const char* name) {
    Stored stored;
    char buffer[256] = {};
    DWORD size = sizeof buffer;
    // RRF_NOEXPAND keeps a REG_EXPAND_SZ text as it is stored, without replacing its environment
    // variables.
    if (RegGetValueA(HKEY_CURRENT_USER, kSection, name, RRF_RT_ANY | RRF_NOEXPAND, &stored.type, buffer, &size) ==
        ERROR_SUCCESS) {
      // `size` now holds the bytes copied, the NUL of a text included, so "27" gives three bytes.
      stored.data.assign(buffer, size);
    }
    return stored;
  }

  WindowsRegistry registry;
};

TEST_F(WindowsRegistryTest, AReadOfAMissingSectionFindsNothingAndCreatesNothing) {
  auto key = registry.OpenKey(kBase);
  EXPECT_EQ(key->ReadValue("Marqel", "sensitivity").Status, ReadStatus::Absent);
  EXPECT_FALSE(SectionExists());
}

TEST_F(WindowsRegistryTest, OpeningTheBaseKeyCreatesIt) {
  registry.OpenKey(kBase);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kBase, 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(WindowsRegistryTest, AWriteCreatesTheSectionAndStoresTheTextWithItsNul) {
  auto key = registry.OpenKey(kBase);
  EXPECT_EQ(key->WriteValue("Marqel", "sensitivity", RegistryValue::Text("27")), WriteStatus::Written);
  const Stored stored = Read("sensitivity");
  EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(stored.data, std::string("27\0", 3));

  const ValueRead read = key->ReadValue("Marqel", "sensitivity");
  EXPECT_EQ(read.Status, ReadStatus::Found);
  EXPECT_EQ(read.Value, RegistryValue::Text("27"));
}

struct StoredCase {
  const char* name;
  DWORD type;
  std::string data;
};

class StoredValueTest : public WindowsRegistryTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValueTest, IsReadWithItsTypeAndBytesAsStored) {
  const StoredCase& c = GetParam();
  Store("value", c.type, c.data);
  const ValueRead read = registry.OpenKey(kBase)->ReadValue("Marqel", "value");
  ASSERT_EQ(read.Status, ReadStatus::Found);
  EXPECT_EQ(static_cast<DWORD>(read.Value.Type), c.type);
  EXPECT_EQ(read.Value.Data, c.data);
}

// Explicit lengths keep the NULs inside the strings. EmptyText has no bytes at all, not even a
// NUL; Number is 27 as a little-endian DWORD.
INSTANTIATE_TEST_SUITE_P(Types, StoredValueTest,
                         ::testing::Values(StoredCase{"Text", REG_SZ, std::string("0x1B\0", 5)},
                                           StoredCase{"EmptyText", REG_SZ, std::string()},
                                           StoredCase{"ExpandableText", REG_EXPAND_SZ, std::string("2\0", 2)},
                                           StoredCase{"Number", REG_DWORD, std::string("\x1b\0\0\0", 4)},
                                           StoredCase{"Binary", REG_BINARY, std::string("\x01\x02", 2)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsRegistryTest, AMissingValueInAnExistingSectionIsAbsent) {
  // Creates the section, so the Absent below can come only from the missing value.
  Store("checkbox1", REG_SZ, std::string("1\0", 2));
  EXPECT_EQ(registry.OpenKey(kBase)->ReadValue("Marqel", "checkbox2").Status, ReadStatus::Absent);
}

// A subkey that must last cannot be made under a key that lasts only for the session.
TEST_F(WindowsRegistryTest, ASectionThatCannotBeCreatedFailsTheWrite) {
  HKEY base = nullptr;
  // Has to come before OpenKey: the volatile option counts only when a key is created, and a key
  // that already exists keeps its kind.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kBase, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &base,
                            nullptr),
            ERROR_SUCCESS);
  RegCloseKey(base);
  EXPECT_EQ(registry.OpenKey(kBase)->WriteValue("Marqel", "shift", RegistryValue::Text("2")),
            WriteStatus::KeyNotCreated);
  EXPECT_FALSE(SectionExists());
}

TEST_F(WindowsRegistryTest, AValueThatCannotBeSetFailsTheWrite) {
  // Longer than the 16,383 characters the registry allows in a value name. The section can still
  // be created, so the failure is ValueNotSet and not KeyNotCreated.
  const std::string tooLong(20000, 'n');
  EXPECT_EQ(registry.OpenKey(kBase)->WriteValue("Marqel", tooLong, RegistryValue::Text("2")), WriteStatus::ValueNotSet);
}

// The settings store's class over the real registry: the texts it writes, and a number type
// where text is expected as the error the program reports.
TEST_F(WindowsRegistryTest, TheStoreWritesDecimalTextsAndRefusesANumberType) {
  {
    TRegIniFile store(registry, kBase);
    store.WriteInteger("Marqel", "sensitivity", 27);
    store.WriteBool("Marqel", "checkbox4", false);
  }
  EXPECT_EQ(Read("sensitivity").data, std::string("27\0", 3));
  EXPECT_EQ(Read("checkbox4").data, std::string("0\0", 2));

  Store("shift", REG_DWORD, std::string("\x02\0\0\0", 4));
  TRegIniFile store(registry, kBase);
  EXPECT_EQ(store.ReadInteger("Marqel", "sensitivity", 0), 27);
  try {
    // The stored number and the default are both 2, so a returned value could not show which was
    // used; only the exception passes the test.
    store.ReadInteger("Marqel", "shift", 2);
    ADD_FAILURE() << "a number type was read as text";
  } catch (const ERegistryException& error) {
    EXPECT_STREQ(error.what(), "Invalid data type for 'shift'");
  }
}

// The watch of the preferences key: a value set in it is told, and so is the key made where
// there was none; nothing is told while nothing changes.
class RegistryKeyWatchTest : public WindowsRegistryTest {
 protected:
  // Creates the base key but not the section, which lets a test begin with the section missing.
  RegistryKeyWatchTest() {
    HKEY base = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, kBase, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &base, nullptr);
    if (base != nullptr) RegCloseKey(base);
  }
  // Each test's watch is a local of the test body, so it is destroyed before this closes the event
  // that `tell` signals.
  ~RegistryKeyWatchTest() override {
    if (changed_ != nullptr) CloseHandle(changed_);
  }

  // True when the watch told a change within `ms`.
  bool Told(DWORD ms) { return WaitForSingleObject(changed_, ms) == WAIT_OBJECT_0; }

  // An auto-reset event, at first unsignalled: a successful Told consumes the signal, and several
  // signals before one wait count as one.
  HANDLE changed_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  std::function<void()> tell = [this] { SetEvent(changed_); };
};

TEST_F(RegistryKeyWatchTest, TellsAValueSetInTheKey) {
  // Stored before the watch exists, so the section is already there and this write is not the
  // change awaited. The length 2 takes in the literal's own NUL.
  Store("checkbox3", REG_SZ, std::string("1", 2));
  RegistryKeyWatch watch(kBase, "Marqel", tell);
  Sleep(200);  // the watch is waiting
  EXPECT_FALSE(Told(0));
  Store("checkbox3", REG_SZ, std::string("0", 2));
  // Returns as soon as the event is signalled; the five seconds are only the limit for a slow
  // system.
  EXPECT_TRUE(Told(5000));
  // And the next one too: the watch waits again after each change.
  Store("checkbox2", REG_SZ, std::string("0", 2));
  // The earlier successful wait reset the event, so this one needs a further signal.
  EXPECT_TRUE(Told(5000));
}

TEST_F(RegistryKeyWatchTest, TellsTheKeyMadeWhereThereWasNone) {
  RegistryKeyWatch watch(kBase, "Marqel", tell);
  Sleep(200);
  EXPECT_FALSE(SectionExists()) << "the watch made the key";
  // Makes the section and then sets a value in it; one signal, from either step, is enough for the
  // wait below.
  Store("checkbox3", REG_SZ, std::string("0", 2));
  EXPECT_TRUE(Told(5000));
}

}  // namespace
}  // namespace marqel
