// The libFuzzer entry point of one target: MARQEL_FUZZ_CHECK names the property it checks. A
// broken property is printed and aborts, which libFuzzer records as a crash with its input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    marqel::fuzz::MARQEL_FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const marqel::fuzz::PropertyViolation& violation) {
    std::fprintf(stderr, "property broken: %s\n", violation.what());
    std::abort();
  }
  return 0;
}
