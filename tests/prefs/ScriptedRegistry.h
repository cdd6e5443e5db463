// An in-memory registry that records every write in order and fails the reads and writes a
// test names, as a real registry can.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ValuePrinting.h"
#include "support/MemoryRegistry.h"

namespace marqel::test {

inline const std::string kPreferencesKey = "Software\\Marqel";

struct RecordedWrite {
  std::string name;
  RegistryValue value;
  bool operator==(const RecordedWrite&) const = default;
};

class ScriptedRegistry : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenKey(std::string_view name) override;

  // A stored text of the preferences key, with its NUL.
  void Store(const std::string& name, const std::string& text) {
    memory.Set(kPreferencesKey, name, RegistryValue::Text(text));
  }
  void Store(const std::string& name, RegistryValue value) { memory.Set(kPreferencesKey, name, std::move(value)); }
  // The text stored under a name, without its NUL; "(none)" when there is no such value.
  std::string Stored(const std::string& name) const;

  MemoryRegistry memory;
  std::vector<RecordedWrite> writes;                  // the writes that took place, in order
  std::map<std::string, WriteStatus> failingWrites;   // value name -> how its write fails
  std::map<std::string, bool> unreadableValues;       // value name -> its data cannot be read
  bool damaged = false;                               // the store reads as damaged
  int keysOpened = 0;
  int keysOpen = 0;
};

}  // namespace marqel::test
