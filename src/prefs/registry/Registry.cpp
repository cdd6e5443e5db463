/*
 * Holds the one process-wide pointer through which the program reaches its registry; the pointer
 * is never deleted here, so the registry set must outlive its use.
 */
#include "Registry.h"

#include <stdexcept>

namespace marqel {
namespace {

Registry* currentRegistry = nullptr;

}  // namespace

RegistryValue RegistryValue::Text(std::string_view text) {
  std::string data(text);
  data.push_back('\0');
  return {ValueType::String, std::move(data)};
}

Registry& CurrentRegistry() {
  if (currentRegistry == nullptr) throw std::logic_error("no registry is set");
  return *currentRegistry;
}

void SetCurrentRegistry(Registry* registry) { currentRegistry = registry; }

}  // namespace marqel
