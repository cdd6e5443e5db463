// The value of one hexadecimal digit, either case; -1 for any other character. Independent of
// the C library's locale. The integer conversion, the registry text's hex values and the udev
// label names all read their digits with it.
#pragma once

namespace marqel::ui {

constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace marqel::ui
