#include "Registry.h"

namespace marqel {
namespace {

class EmptyKey : public RegistryKey {
 public:
  ValueRead ReadValue(std::string_view, std::string_view) override { return {}; }
  WriteStatus WriteValue(std::string_view, std::string_view, const RegistryValue&) override {
    return WriteStatus::Written;
  }
};

class EmptyRegistry : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenKey(std::string_view) override { return std::make_unique<EmptyKey>(); }
};

EmptyRegistry emptyRegistry;
Registry* currentRegistry = nullptr;

}  // namespace

RegistryValue RegistryValue::Text(std::string_view text) {
  std::string data(text);
  data.push_back('\0');
  return {ValueType::String, std::move(data)};
}

Registry& CurrentRegistry() { return currentRegistry != nullptr ? *currentRegistry : emptyRegistry; }

void SetCurrentRegistry(Registry* registry) { currentRegistry = registry; }

}  // namespace marqel
