// A small /proc file read again and again, such as /proc/meminfo ten times a second: opened once
// and read from its start with pread into a buffer that is kept, so a read costs one system
// call and no allocation.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marqel::linuxhost {

class KeptOpenFile {
 public:
  explicit KeptOpenFile(std::filesystem::path path);
  ~KeptOpenFile();
  KeptOpenFile(const KeptOpenFile&) = delete;
  KeptOpenFile& operator=(const KeptOpenFile&) = delete;

  // The whole text as it is now, valid until the next read; nothing when the file cannot be
  // opened or read. A failed read closes the file, so the next one opens it afresh.
  std::optional<std::string_view> Read();

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
  std::string buffer_;
};

}  // namespace marqel::linuxhost
