// The process's own memory, as the soak measures it: the resident set from /proc/self/statm and
// the heap bytes in use from the C library's allocator (mallinfo2).
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace marqel::test {

struct MemoryUse {
  std::uint64_t residentBytes = 0;
  std::uint64_t heapInUseBytes = 0;
};

inline MemoryUse CurrentMemoryUse() {
  MemoryUse use;
  std::ifstream statm("/proc/self/statm");
  std::uint64_t sizePages = 0;
  std::uint64_t residentPages = 0;
  if (statm >> sizePages >> residentPages) {
    use.residentBytes = residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  }
  const struct mallinfo2 info = mallinfo2();
  use.heapInUseBytes = info.uordblks + info.hblkhd;
  return use;
}

}  // namespace marqel::test
