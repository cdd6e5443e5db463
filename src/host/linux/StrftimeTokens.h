// A strftime pattern split into literal text and conversions ("%-d", "%OH", "%Ey"): each
// conversion with its flags (one or more of "_-0^#+"), any field width and any "E" or "O"
// modifier taken off. "%%" is a literal "%", "%n" a line end and "%t" a tab.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marqel::linuxhost {

struct StrftimeToken {
  char Conversion = 0;  // 0 for literal text
  char Padding = 0;     // the last of the flags "_", "-", "0", or 0 when there is none
  std::string Literal;  // the text, when Conversion is 0
};

std::vector<StrftimeToken> TokenizeStrftime(std::string_view pattern);

}  // namespace marqel::linuxhost
