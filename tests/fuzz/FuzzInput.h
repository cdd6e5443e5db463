// The fuzzer's bytes read as a small structure: numbers and length-prefixed texts from the
// front, the rest as one text. Past the end every read gives zeros or nothing, so any input is
// a valid one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace marqel::fuzz {

class FuzzInput {
 public:
  explicit FuzzInput(std::string_view bytes) : bytes_(bytes) {}

  std::uint8_t Byte() {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
  }

  // Little-endian.
  std::uint64_t Uint64() {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(Byte()) << (8 * i);
    return value;
  }

  std::uint32_t Uint32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return value;
  }

  // A length byte, then that many bytes (fewer when the input ends first).
  std::string_view Text() {
    const std::size_t length = Byte();
    const std::string_view text = bytes_.substr(0, length);
    bytes_.remove_prefix(text.size());
    return text;
  }

  std::string_view Rest() {
    const std::string_view rest = bytes_;
    bytes_ = {};
    return rest;
  }

 private:
  std::string_view bytes_;
};

}  // namespace marqel::fuzz
