#include "KeptOpenFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace marqel::linuxhost {
namespace {

constexpr std::size_t kFirstBufferSize = 4096;
constexpr std::size_t kLargestText = 1 << 20;  // /proc files are far smaller

}  // namespace

KeptOpenFile::KeptOpenFile(std::filesystem::path path) : path_(std::move(path)) {}

KeptOpenFile::~KeptOpenFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::string_view> KeptOpenFile::Read() {
  if (descriptor_ < 0) {
    descriptor_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) return std::nullopt;
  }
  if (buffer_.empty()) buffer_.resize(kFirstBufferSize);
  std::size_t length = 0;
  for (;;) {
    const ssize_t got = pread(descriptor_, buffer_.data() + length, buffer_.size() - length, static_cast<off_t>(length));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      close(descriptor_);
      descriptor_ = -1;
      return std::nullopt;
    }
    length += static_cast<std::size_t>(got);
    if (got == 0 || length < buffer_.size()) break;
    // The buffer was filled: the text may go on. A larger buffer is kept for the next reads.
    if (buffer_.size() >= kLargestText) break;
    buffer_.resize(buffer_.size() * 2);
  }
  return std::string_view(buffer_.data(), length);
}

}  // namespace marqel::linuxhost
