// The name a network mount's share goes by, from the source the mount names: the last folder of
// the remote path ("//nas/media" and "nas:/srv/media" give "media"), else the server's name
// ("user@box:" gives "box"), else the source as it stands (a 9p tag).
#pragma once

#include <string>
#include <string_view>

namespace marqel::linuxhost {

std::string ShareName(std::string_view source);

}  // namespace marqel::linuxhost
