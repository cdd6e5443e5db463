// The registry class: typed reads with defaults, decimal writes, and the four error texts.
#include <gtest/gtest.h>

#include "ScriptedRegistry.h"
#include "prefs/RegIniFile.h"

namespace marqel::test {
namespace {

using namespace std::string_literals;

// GoogleTest builds a new fixture for each test, so the registry starts without values. A store
// declared in a test body is destroyed before the registry its key refers to.
class RegIniFileTest : public ::testing::Test {
 protected:
  ScriptedRegistry registry;
};

// Turns a throw into a string, so one comparison covers both outcomes: the exception's text, or
// "(no error)" when the step returns. An exception of another type passes through and fails the
// test.
std::string MessageOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const ERegistryException& error) {
    return error.what();
  }
  return "(no error)";
}

TEST_F(RegIniFileTest, ReadingCreatesTheBaseKeyButNeverThePreferencesKey) {
  TRegIniFile store(registry, "Software");
  EXPECT_EQ(store.ReadInteger("Marqel", "sensitivity", 27), 27);
  EXPECT_TRUE(store.ReadBool("Marqel", "checkbox1", true));
  EXPECT_TRUE(registry.memory.HasKey("Software"));
  EXPECT_FALSE(registry.memory.HasKey(kPreferencesKey));
}

// keysOpen rises in a key's constructor and falls in its destructor. The end of the inner block
// destroys the store, so a count of 0 shows that its key went with it.
TEST_F(RegIniFileTest, TheKeyIsOpenOnlyWhileTheStoreIs) {
  {
    TRegIniFile store(registry, "Software");
    EXPECT_EQ(registry.keysOpen, 1);
  }
  EXPECT_EQ(registry.keysOpen, 0);
}

struct TypedCase {
  const char* what;
  RegistryValue stored;
  std::string result;  // the number read with the default 99, or the error's message
};

class TypedReads : public RegIniFileTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedReads, GiveTheNumberTheDefaultOrTheError) {
  registry.Store("shift", GetParam().stored);
  TRegIniFile store(registry, "Software");
  std::string result;
  // When ReadInteger throws, result stays empty and the message is compared instead. The default
  // 99 matches no stored number in the table, so "99" proves that the default was used.
  const std::string message = MessageOf([&] { result = std::to_string(store.ReadInteger("Marqel", "shift", 99)); });
  EXPECT_EQ(message == "(no error)" ? result : message, GetParam().result) << GetParam().what;
}

// Member by member: mingw's GCC 12 warns of an uninitialised string when the value is
// brace-initialised inside the table.
RegistryValue Stored(ValueType type, std::string data) {
  RegistryValue value;
  value.Type = type;
  value.Data = std::move(data);
  return value;
}

// Missing data outranks the type: a Dword without data gives 99, while one with four bytes is an
// error. With data, only String and ExpandString are read as numbers. The s suffix keeps the NULs
// inside a literal; without it the string would end at the first one. "5\0" "7\0" is split because
// "\07" would be one octal escape.
const TypedCase kTypedCases[] = {
    TypedCase{"text", RegistryValue::Text("27"), "27"},
    TypedCase{"expandable text, read as plain text", Stored(ValueType::ExpandString, "0x1B\0"s), "27"},
    TypedCase{"text without its NUL", Stored(ValueType::String, "27"), "27"},
    TypedCase{"text with data after the NUL", Stored(ValueType::String, "5\0" "7\0"s), "5"},
    TypedCase{"empty text", RegistryValue::Text(""), "99"},
    TypedCase{"no data at all", Stored(ValueType::String, ""), "99"},
    TypedCase{"no number", RegistryValue::Text("abc"), "99"},
    TypedCase{"a 32-bit number type", Stored(ValueType::Dword, "\x1b\0\0\0"s), "Invalid data type for 'shift'"},
    TypedCase{"binary", Stored(ValueType::Binary, "27"), "Invalid data type for 'shift'"},
    TypedCase{"no type and no data", Stored(ValueType::None, ""), "99"},
    TypedCase{"a 32-bit number type without data", Stored(ValueType::Dword, ""), "99"},
    TypedCase{"no type, with data", Stored(ValueType::None, "27"), "Invalid data type for 'shift'"},
    TypedCase{"several texts", Stored(ValueType::MultiString, "27\0\0"s), "Invalid data type for 'shift'"},
    TypedCase{"a 64-bit number type", Stored(ValueType::Qword, "\x1b\0\0\0\0\0\0\0"s), "Invalid data type for 'shift'"},
};

INSTANTIATE_TEST_SUITE_P(Values, TypedReads, ::testing::ValuesIn(kTypedCases));

TEST_F(RegIniFileTest, DataThatCannotBeReadIsAnError) {
  registry.Store("sensitivity", "27");
  registry.unreadableValues["sensitivity"] = true;
  TRegIniFile store(registry, "Software");
  // The stored text is a good number, so only the unreadable mark can cause the error. A read that
  // fell back to the default would show as "(no error)".
  EXPECT_EQ(MessageOf([&] { store.ReadInteger("Marqel", "sensitivity", 27); }),
            "Failed to get data for 'sensitivity'");
}

struct FlagCase {
  const char* stored;  // nullptr: no value
  bool defaultFlag;
  bool on;
};

class FlagReads : public RegIniFileTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagReads, AreOnWhenTheNumberIsNotZero) {
  if (GetParam().stored != nullptr) registry.Store("checkbox1", GetParam().stored);
  TRegIniFile store(registry, "Software");
  EXPECT_EQ(store.ReadBool("Marqel", "checkbox1", GetParam().defaultFlag), GetParam().on)
      << (GetParam().stored ? GetParam().stored : "(none)");
}

// In the rows for 1, 0, 5 and -2147483648 the default is the opposite of the expected flag, so it
// cannot pass for the stored number. The low 31 bits of -2147483648 are clear, so a conversion
// that kept only the low bytes would read it as off. The two "" rows show the default passed
// through both ways.
INSTANTIATE_TEST_SUITE_P(Flags, FlagReads,
                         ::testing::Values(FlagCase{"1", false, true}, FlagCase{"0", true, false},
                                           FlagCase{"5", false, true}, FlagCase{"-2147483648", false, true},
                                           FlagCase{"", true, true}, FlagCase{"", false, false},
                                           FlagCase{"x", true, true}, FlagCase{nullptr, false, false},
                                           FlagCase{nullptr, true, true}));

TEST_F(RegIniFileTest, WritesAreDecimalTextsWithTheirNul) {
  TRegIniFile store(registry, "Software");
  store.WriteInteger("Marqel", "sensitivity", -7);
  store.WriteInteger("Marqel", "shift", INT32_MIN);
  store.WriteBool("Marqel", "checkbox1", true);
  store.WriteBool("Marqel", "checkbox2", false);
  // The whole list is compared, so order, type, bytes and the absence of further writes all count.
  // The s suffix keeps the closing NUL in the expected data.
  const std::vector<RecordedWrite> expected = {{"sensitivity", {ValueType::String, "-7\0"s}},
                                               {"shift", {ValueType::String, "-2147483648\0"s}},
                                               {"checkbox1", {ValueType::String, "1\0"s}},
                                               {"checkbox2", {ValueType::String, "0\0"s}}};
  EXPECT_EQ(registry.writes, expected);
  EXPECT_TRUE(registry.memory.HasKey(kPreferencesKey)) << "a write creates the preferences key";
}

struct WriteFailureCase {
  WriteStatus status;
  std::string message;
};

class WriteFailures : public RegIniFileTest, public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(WriteFailures, HaveTheirTexts) {
  registry.failingWrites["checkbox2"] = GetParam().status;
  TRegIniFile store(registry, "Software");
  EXPECT_EQ(MessageOf([&] { store.WriteBool("Marqel", "checkbox2", true); }), GetParam().message);
}

// KeyNotOpened is the silent status: WriteBool returns without throwing. The text for a key names
// the section, the one for data names the value.
INSTANTIATE_TEST_SUITE_P(
    Statuses, WriteFailures,
    ::testing::Values(WriteFailureCase{WriteStatus::KeyNotCreated, "Failed to create key Marqel"},
                      WriteFailureCase{WriteStatus::ValueNotSet, "Failed to set data for 'checkbox2'"},
                      WriteFailureCase{WriteStatus::KeyNotOpened, "(no error)"}));

}  // namespace
}  // namespace marqel::test
