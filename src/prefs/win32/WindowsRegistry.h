// The real registry, the Windows backend: base keys under HKEY_CURRENT_USER.
//
// Opening a base key creates it when it is missing and opens it for full access. A read opens
// the subkey for full access without creating it and takes the value's type and bytes as
// stored; a write creates the subkey when it is missing, opens it again for full access and
// sets the value. Every subkey is closed again within its read or write.
#pragma once

#include "prefs/registry/Registry.h"

namespace marqel {

class WindowsRegistry : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenKey(std::string_view name) override;
};

}  // namespace marqel
