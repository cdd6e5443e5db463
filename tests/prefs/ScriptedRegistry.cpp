/*
 * Wraps the keys of an in-memory registry so that a test can script failures and see what was
 * written. OpenKey puts a ScriptedKey around the memory's own key, and reads and writes consult
 * the registry's tables by value name before they are passed on. The key holds a reference to the
 * registry, which must outlive it.
 */
#include "ScriptedRegistry.h"

namespace marqel::test {
namespace {

class ScriptedKey : public RegistryKey {
 public:
  ScriptedKey(ScriptedRegistry& registry, std::unique_ptr<RegistryKey> key)
      : registry_(registry), key_(std::move(key)) {
    ++registry_.keysOpened;
    ++registry_.keysOpen;
  }
  ~ScriptedKey() override { --registry_.keysOpen; }

  ValueRead ReadValue(std::string_view subkey, std::string_view name) override {
    if (registry_.unreadableValues.count(std::string(name)) != 0) return {ReadStatus::Unreadable, {}};
    return key_->ReadValue(subkey, name);
  }

  bool Damaged() const override { return registry_.damaged; }

  WriteStatus WriteValue(std::string_view subkey, std::string_view name, const RegistryValue& value) override {
    const auto failure = registry_.failingWrites.find(std::string(name));
    // A scripted failure changes neither the memory nor the list of writes.
    if (failure != registry_.failingWrites.end()) return failure->second;
    const WriteStatus status = key_->WriteValue(subkey, name, value);
    registry_.writes.push_back({std::string(name), value});
    return status;
  }

 private:
  ScriptedRegistry& registry_;
  std::unique_ptr<RegistryKey> key_;
};

}  // namespace

std::unique_ptr<RegistryKey> ScriptedRegistry::OpenKey(std::string_view name) {
  return std::make_unique<ScriptedKey>(*this, memory.OpenKey(name));
}

std::string ScriptedRegistry::Stored(const std::string& name) const {
  const std::optional<RegistryValue> value = memory.Get(kPreferencesKey, name);
  if (!value) return "(none)";
  // Without a NUL, find gives npos and substr takes the whole text.
  return value->Data.substr(0, value->Data.find('\0'));
}

}  // namespace marqel::test
