// A registry held in memory, for tests: keys by their path below the user's root
// ("Software\\Marqel"), each with its values. Opening a base key creates it, as the registry does.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "prefs/registry/KeyNames.h"
#include "prefs/registry/Registry.h"

namespace marqel {

class MemoryRegistry : public Registry {
 public:
  using Values = std::map<std::string, RegistryValue, NameLess>;

  std::unique_ptr<RegistryKey> OpenKey(std::string_view name) override;

  bool HasKey(std::string_view path) const { return keys_.find(path) != keys_.end(); }
  // The key's values; empty for a missing key.
  const Values& ValuesOf(std::string_view path) const;
  std::optional<RegistryValue> Get(std::string_view path, std::string_view name) const;
  // Sets a value, creating its key.
  void Set(std::string_view path, std::string_view name, RegistryValue value);
  void CreateKey(std::string_view path) { keys_.try_emplace(std::string(path)); }

 private:
  std::map<std::string, Values, NameLess> keys_;
};

}  // namespace marqel
