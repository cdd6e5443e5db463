// Where the preferences file lives: ${XDG_CONFIG_HOME:-$HOME/.config}/marqel/user.reg.
#pragma once

#include <string>

namespace marqel {

// An XDG_CONFIG_HOME that is unset, empty or relative counts as unset, as the XDG base
// directory rules say; so does such a HOME. Empty when neither gives an absolute folder.
std::string StoreFilePath(const char* xdgConfigHome, const char* home);

// From this process's environment; without a usable HOME, the home folder of the user's account.
std::string UserStoreFilePath();

}  // namespace marqel
