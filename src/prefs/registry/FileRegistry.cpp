#include "FileRegistry.h"

#include <optional>

#include "RegFile.h"
#include "StoreFileAccess.h"

namespace marqel {
namespace {

constexpr std::string_view kUserRoot = "HKEY_CURRENT_USER\\";

// The file's content as the store sees it: missing reads as empty; unreadable or too large is
// damaged, like a text that does not parse.
RegFile ReadRegFile(const FileRegistry& registry) {
  const std::string& path = registry.Path();
  if (path.empty()) return RegFile::Parse({});
  StoreText stored = ReadStoreText(path, RegFile::kMaxFileBytes, registry.Files());
  switch (stored.state) {
    case StoreText::State::Missing:
      return RegFile::Parse({});
    case StoreText::State::Read:
      return RegFile::Parse(std::move(stored.text));
    case StoreText::State::Unreadable:
    case StoreText::State::TooLarge:
      break;
  }
  return RegFile::Unreadable();
}

class FileKey : public RegistryKey {
 public:
  FileKey(const FileRegistry& registry, std::string_view name)
      : registry_(registry), keyPath_(std::string(kUserRoot) + std::string(name)), read_(ReadRegFile(registry)) {}

  ValueRead ReadValue(std::string_view subkey, std::string_view name) override {
    std::optional<RegistryValue> value = read_.Find(SubkeyPath(subkey), name);
    if (!value) return {};
    return {ReadStatus::Found, std::move(*value)};
  }

  WriteStatus WriteValue(std::string_view subkey, std::string_view name, const RegistryValue& value) override {
    const std::string& path = registry_.Path();
    StoreFileSystem& files = registry_.Files();
    if (path.empty() || !MakeFolders(FolderOf(path), files)) return WriteStatus::KeyNotCreated;
    if (!lock_.Held()) {
      lock_ = StoreLock::Acquire(path, registry_.LockTimeout(), files);
      if (!lock_.Held()) return WriteStatus::ValueNotSet;
      // Under the lock the file is what other copies last wrote.
      read_ = ReadRegFile(registry_);
    }
    RegFile changed = read_;
    switch (changed.Set(SubkeyPath(subkey), name, value)) {
      case RegFile::SetResult::Set:
        break;
      case RegFile::SetResult::Damaged:
      case RegFile::SetResult::KeyNotWritable:
        return WriteStatus::KeyNotCreated;
      case RegFile::SetResult::ValueNotWritable:
        return WriteStatus::ValueNotSet;
    }
    if (!ReplaceFileAtomically(path, changed.Text(), files)) return WriteStatus::ValueNotSet;
    read_ = std::move(changed);
    return WriteStatus::Written;
  }

 private:
  std::string SubkeyPath(std::string_view subkey) const { return keyPath_ + "\\" + std::string(subkey); }

  const FileRegistry& registry_;
  std::string keyPath_;
  RegFile read_;
  StoreLock lock_;
};

}  // namespace

std::unique_ptr<RegistryKey> FileRegistry::OpenKey(std::string_view name) {
  return std::make_unique<FileKey>(*this, name);
}

}  // namespace marqel
