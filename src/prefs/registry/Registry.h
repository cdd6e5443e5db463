// The current user's registry as the settings store speaks to it: base keys under the user's
// root, each with named subkeys whose named values carry a type and raw data. Every system has
// its own backend (a REGEDIT4 file on Linux, the real registry on Windows); tests use
// tests/support/MemoryRegistry.
//
// A base key stays open for one load or one save and is closed by destroying it. Reading never
// creates a subkey; only a write does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace marqel {

// Value types, numbered as the registry numbers them. Any other number is a type too.
enum class ValueType : std::uint32_t {
  None = 0,
  String = 1,
  ExpandString = 2,
  Binary = 3,
  Dword = 4,
  DwordBigEndian = 5,
  Link = 6,
  MultiString = 7,
  Qword = 11,
};

struct RegistryValue {
  ValueType Type = ValueType::String;
  // The bytes as stored; a text carries its terminating NUL.
  std::string Data;

  // A text value as the store writes it: the characters and one NUL.
  static RegistryValue Text(std::string_view text);

  bool operator==(const RegistryValue&) const = default;
};

enum class ReadStatus {
  Absent,      // no such subkey or value, or the subkey cannot be opened for full access
  Found,
  Unreadable,  // the value exists but its data could not be read
};

struct ValueRead {
  ReadStatus Status = ReadStatus::Absent;
  RegistryValue Value;
};

enum class WriteStatus {
  Written,
  KeyNotCreated,  // the subkey was missing and could not be created
  KeyNotOpened,   // the subkey exists (or was just created) but could not be opened
  ValueNotSet,
};

// A base key, open until destroyed.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;

  // The value `name` of the subkey `subkey`; the subkey is opened for full access, never created.
  virtual ValueRead ReadValue(std::string_view subkey, std::string_view name) = 0;
  // Sets the value `name` of the subkey `subkey`, creating the subkey when it is missing.
  virtual WriteStatus WriteValue(std::string_view subkey, std::string_view name,
                                 const RegistryValue& value) = 0;
  // The store could not be read as a whole when the key was opened (a damaged file): its reads
  // then find nothing.
  virtual bool Damaged() const { return false; }
};

class Registry {
 public:
  virtual ~Registry() = default;

  // Opens the base key `name` under the current user's root for full access, creating it where
  // the system has keys of its own. Never fails: a base key that cannot be had gives a key whose
  // reads find nothing and whose writes fail with KeyNotCreated.
  virtual std::unique_ptr<RegistryKey> OpenKey(std::string_view name) = 0;
};

// The registry the program stores its preferences in, set once at start-up (or by a test).
// The rule of the program-wide services (CurrentHost is the other): asking for one that is not
// set is a fault of the program, and throws std::logic_error.
Registry& CurrentRegistry();
void SetCurrentRegistry(Registry* registry);

}  // namespace marqel
