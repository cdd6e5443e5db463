// Bytes shown in a failure message: printable ASCII as it is, everything else as \xNN.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace marqel::fuzz {

inline std::string Printable(std::string_view bytes) {
  std::string shown = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      shown.push_back(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      shown += escaped;
    }
  }
  return shown + "\"";
}

}  // namespace marqel::fuzz
