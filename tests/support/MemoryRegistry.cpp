/*
 * Keeps all keys in one flat map from full path to values; an opened key is just a path and a
 * reference back to the registry. Reads and writes through a key join its path with the subkey and
 * go to Get and Set, so a test sees each write at once. The registry must outlive the keys it
 * opened.
 */
#include "support/MemoryRegistry.h"

namespace marqel {
namespace {

std::string SubkeyPath(std::string_view base, std::string_view subkey) {
  std::string path(base);
  path += '\\';
  path += subkey;
  return path;
}

class MemoryKey : public RegistryKey {
 public:
  MemoryKey(MemoryRegistry& registry, std::string_view path) : registry_(registry), path_(path) {}

  ValueRead ReadValue(std::string_view subkey, std::string_view name) override {
    std::optional<RegistryValue> value = registry_.Get(SubkeyPath(path_, subkey), name);
    if (!value) return {};
    return {ReadStatus::Found, std::move(*value)};
  }

  WriteStatus WriteValue(std::string_view subkey, std::string_view name, const RegistryValue& value) override {
    registry_.Set(SubkeyPath(path_, subkey), name, value);
    return WriteStatus::Written;
  }

 private:
  MemoryRegistry& registry_;
  std::string path_;
};

}  // namespace

std::unique_ptr<RegistryKey> MemoryRegistry::OpenKey(std::string_view name) {
  CreateKey(name);
  return std::make_unique<MemoryKey>(*this, name);
}

const MemoryRegistry::Values& MemoryRegistry::ValuesOf(std::string_view path) const {
  // A missing key is answered with a static empty map, so the returned reference stays valid after
  // the call and a lookup never creates a key.
  static const Values none;
  const auto key = keys_.find(path);
  return key == keys_.end() ? none : key->second;
}

std::optional<RegistryValue> MemoryRegistry::Get(std::string_view path, std::string_view name) const {
  const Values& values = ValuesOf(path);
  const auto value = values.find(name);
  if (value == values.end()) return std::nullopt;
  return value->second;
}

void MemoryRegistry::Set(std::string_view path, std::string_view name, RegistryValue value) {
  Values& values = keys_.try_emplace(std::string(path)).first->second;
  // Replaces an existing value, though the name keeps its first spelling where NameLess treats the
  // two as equal.
  values.insert_or_assign(std::string(name), std::move(value));
}

}  // namespace marqel
