#include "FileRegistry.h"

#include <optional>

#include "RegFile.h"
#include "StoreFileAccess.h"

namespace marqel {
namespace {

constexpr std::string_view kUserRoot = "HKEY_CURRENT_USER\\";

// The file's content as the store sees it: missing reads as empty; unreadable, too large or a
// loop of links is damaged, like a text that does not parse.
RegFile ReadRegFile(const FileRegistry& registry, const std::optional<std::string>& file) {
  if (registry.Path().empty()) return RegFile::Parse({});
  if (!file) return RegFile::Unreadable();
  StoreText stored = ReadStoreText(*file, RegFile::kMaxFileBytes, registry.Files());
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

std::optional<std::string> FileOf(const FileRegistry& registry) {
  if (registry.Path().empty()) return std::nullopt;
  return StoreFileTarget(registry.Path(), registry.Files());
}

class FileKey : public RegistryKey {
 public:
  FileKey(const FileRegistry& registry, std::string_view name)
      : registry_(registry),
        keyPath_(std::string(kUserRoot) + std::string(name)),
        file_(FileOf(registry)),
        read_(ReadRegFile(registry, file_)) {}

  ValueRead ReadValue(std::string_view subkey, std::string_view name) override {
    std::optional<RegistryValue> value = read_.Find(SubkeyPath(subkey), name);
    if (!value) return {};
    return {ReadStatus::Found, std::move(*value)};
  }

  bool Damaged() const override { return read_.Damaged(); }

  WriteStatus WriteValue(std::string_view subkey, std::string_view name, const RegistryValue& value) override {
    const std::string keyPath = SubkeyPath(subkey);
    const WriteStatus status = Write(keyPath, name, value);
    // The key and its first value reach the file in one write: a key that was not there before a
    // write that failed was not created.
    if (status != WriteStatus::Written && !read_.HasKey(keyPath)) return WriteStatus::KeyNotCreated;
    return status;
  }

 private:
  WriteStatus Write(const std::string& keyPath, std::string_view name, const RegistryValue& value) {
    StoreFileSystem& files = registry_.Files();
    if (!file_ || !MakeFolders(FolderOf(*file_), files)) return WriteStatus::KeyNotCreated;
    if (IsReadOnlyFile(*file_, files)) return WriteStatus::ValueNotSet;
    if (!lock_.Held()) {
      lock_ = StoreLock::Acquire(*file_, registry_.LockTimeout(), files);
      if (!lock_.Held()) return WriteStatus::ValueNotSet;
      // Under the lock the file is what other copies last wrote.
      read_ = ReadRegFile(registry_, file_);
    }
    RegFile changed = read_;
    switch (changed.Set(keyPath, name, value)) {
      case RegFile::SetResult::Set:
        break;
      case RegFile::SetResult::Damaged:
      case RegFile::SetResult::KeyNotWritable:
        return WriteStatus::KeyNotCreated;
      case RegFile::SetResult::ValueNotWritable:
        return WriteStatus::ValueNotSet;
    }
    if (!ReplaceFileAtomically(*file_, changed.Text(), files)) return WriteStatus::ValueNotSet;
    read_ = std::move(changed);
    return WriteStatus::Written;
  }

  std::string SubkeyPath(std::string_view subkey) const { return keyPath_ + "\\" + std::string(subkey); }

  const FileRegistry& registry_;
  std::string keyPath_;
  // The file the store's path stands for (the end of its links); nothing without a path or for a loop.
  std::optional<std::string> file_;
  RegFile read_;
  StoreLock lock_;
};

}  // namespace

std::unique_ptr<RegistryKey> FileRegistry::OpenKey(std::string_view name) {
  return std::make_unique<FileKey>(*this, name);
}

}  // namespace marqel
