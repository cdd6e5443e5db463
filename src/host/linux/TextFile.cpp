#include "TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace marqel::linuxhost {
namespace {

// Closes the file however the read ends.
struct OpenFile {
  int descriptor;
  ~OpenFile() { close(descriptor); }
};

}  // namespace

// Read with the system's calls: the files are small and read often (a rescan reads two or three
// for every block device), and a stream's buffer and locale cost more than the read itself.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  const OpenFile file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.descriptor < 0) return std::nullopt;
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t count = read(file.descriptor, chunk, sizeof chunk);
    if (count == 0) return text;
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    text.append(chunk, static_cast<std::size_t>(count));
  }
}

std::string_view TrimSpace(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace marqel::linuxhost
