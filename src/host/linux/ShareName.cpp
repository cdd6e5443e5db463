/*
 * Splits a mount source into server and remote path, then picks the most specific name that is not
 * empty. The helpers pass views into the source; only the result is copied.
 */
#include "ShareName.h"

namespace marqel::linuxhost {
namespace {

struct RemotePlace {
  std::string_view Server;
  std::string_view Path;
};

// "//server/path", "server:/path", "server:path"; nothing of either when the source names no server.
RemotePlace SplitSource(std::string_view source) {
  if (source.starts_with("//")) {
    source.remove_prefix(2);
    const std::size_t slash = source.find('/');
    if (slash == std::string_view::npos) return {source, {}};
    return {source.substr(0, slash), source.substr(slash + 1)};
  }
  // Looking for ":/" first skips colons inside an address: "[fe80::1]:/srv" splits after the
  // bracket, not at the first colon.
  std::size_t colon = source.find(":/");
  if (colon == std::string_view::npos) colon = source.find(':');
  if (colon == std::string_view::npos) return {};
  return {source.substr(0, colon), source.substr(colon + 1)};
}

std::string_view LastFolder(std::string_view path) {
  while (path.ends_with('/')) path.remove_suffix(1);
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view WithoutUser(std::string_view server) {
  const std::size_t at = server.rfind('@');
  return at == std::string_view::npos ? server : server.substr(at + 1);
}

}  // namespace

std::string ShareName(std::string_view source) {
  const RemotePlace place = SplitSource(source);
  // Both parts are empty when no server form was recognised, so the source itself is the name.
  if (place.Server.empty() && place.Path.empty()) return std::string(source);
  const std::string_view folder = LastFolder(place.Path);
  if (!folder.empty()) return std::string(folder);
  return std::string(WithoutUser(place.Server));
}

}  // namespace marqel::linuxhost
