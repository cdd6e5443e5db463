// Registry values in test messages: their type number and their bytes, NULs and all, with
// bytes that do not print as \xNN.
#pragma once

#include <ostream>

#include "prefs/registry/Registry.h"

namespace marqel {

inline void PrintTo(const RegistryValue& value, std::ostream* out) {
  *out << "type " << static_cast<std::uint32_t>(value.Type) << " \"";
  static constexpr char kDigits[] = "0123456789abcdef";
  for (char c : value.Data) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      *out << "\\0";
    } else if (byte < 0x20 || byte >= 0x7f) {
      *out << "\\x" << kDigits[byte >> 4] << kDigits[byte & 0xF];
    } else {
      *out << c;
    }
  }
  *out << '"';
}

}  // namespace marqel
