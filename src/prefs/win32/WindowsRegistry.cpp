/*
 * Implements the registry interface with the ANSI calls of the Windows registry. OpenKey makes a
 * WindowsKey that holds its base key open for its lifetime, while each read or write opens the
 * subkey in a KeyHandle that closes it on return. Failures become statuses, so a base key that
 * could not be opened shows only when it is used.
 */
#include "WindowsRegistry.h"

#include <string>

#include <windows.h>

namespace marqel {
namespace {

// Closes a registry key when it goes out of scope.
class KeyHandle {
 public:
  KeyHandle() = default;
  ~KeyHandle() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  KeyHandle(const KeyHandle&) = delete;
  KeyHandle& operator=(const KeyHandle&) = delete;

  // The address is handed out without closing a key already held, so a handle is filled only once.
  HKEY* Out() { return &key_; }
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

bool OpenForFullAccess(HKEY parent, const std::string& subkey, KeyHandle& opened) {
  return RegOpenKeyExA(parent, subkey.c_str(), 0, KEY_ALL_ACCESS, opened.Out()) == ERROR_SUCCESS;
}

bool CreateForFullAccess(HKEY parent, const std::string& subkey, KeyHandle& created) {
  return RegCreateKeyExA(parent, subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                         created.Out(), nullptr) == ERROR_SUCCESS;
}

// The size is asked first; data that cannot be had at that size (or at all) is unreadable.
ValueRead QueryValue(HKEY key, const std::string& name) {
  DWORD type = 0;
  DWORD size = 0;
  const LONG asked = RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size);
  if (asked == ERROR_FILE_NOT_FOUND) return {};
  if (asked != ERROR_SUCCESS) return {ReadStatus::Unreadable, {}};
  std::string data(size, '\0');
  // An empty value needs no second call: it is Found, with the type from the first and no data.
  if (size > 0) {
    DWORD got = size;
    if (RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got) !=
        ERROR_SUCCESS) {
      return {ReadStatus::Unreadable, {}};
    }
    // The second call sets got to the bytes it copied, fewer than size if the value shrank in
    // between; one that grew fails above with ERROR_MORE_DATA.
    data.resize(got);
  }
  return {ReadStatus::Found, {static_cast<ValueType>(type), std::move(data)}};
}

class WindowsKey : public RegistryKey {
 public:
  explicit WindowsKey(const std::string& name) { opened_ = CreateForFullAccess(HKEY_CURRENT_USER, name, base_); }

  ValueRead ReadValue(std::string_view subkey, std::string_view name) override {
    KeyHandle section;
    // The empty result is Absent, whatever kept the subkey from opening.
    if (!opened_ || !OpenForFullAccess(base_.Get(), std::string(subkey), section)) return {};
    return QueryValue(section.Get(), std::string(name));
  }

  WriteStatus WriteValue(std::string_view subkey, std::string_view name, const RegistryValue& value) override {
    if (!opened_) return WriteStatus::KeyNotCreated;
    const std::string subkeyName(subkey);
    {
      // This handle is closed before the subkey is opened again, and the two steps tell
      // KeyNotCreated from KeyNotOpened.
      KeyHandle created;
      if (!CreateForFullAccess(base_.Get(), subkeyName, created)) return WriteStatus::KeyNotCreated;
    }
    KeyHandle section;
    if (!OpenForFullAccess(base_.Get(), subkeyName, section)) return WriteStatus::KeyNotOpened;
    // The size counts the terminating NUL that a text carries in Data: "27" goes in as three
    // bytes.
    const LONG set = RegSetValueExA(section.Get(), std::string(name).c_str(), 0, static_cast<DWORD>(value.Type),
                                    reinterpret_cast<const BYTE*>(value.Data.data()),
                                    static_cast<DWORD>(value.Data.size()));
    return set == ERROR_SUCCESS ? WriteStatus::Written : WriteStatus::ValueNotSet;
  }

 private:
  KeyHandle base_;
  bool opened_ = false;
};

}  // namespace

std::unique_ptr<RegistryKey> WindowsRegistry::OpenKey(std::string_view name) {
  return std::make_unique<WindowsKey>(std::string(name));
}

}  // namespace marqel
