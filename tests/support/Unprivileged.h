// Tests of what the kernel refuses to an ordinary user (a folder without write permission, a
// file without read permission) cannot run as root, whom it refuses nothing. CI runs as root:
// there such a test runs its body as nobody instead, in a child process.
#pragma once

#include <functional>
#include <string>

namespace marqel::test {

// Runs `body` as a user without privileges: directly when the test is not root; as root, in a
// child process that first becomes nobody (user and group 65534, no supplementary groups, as
// `setpriv --reuid=65534 --regid=65534 --clear-groups` does), after `folder` (the test's own
// temporary folder) and all in it were given to nobody. The child's failures are printed as it
// meets them and fail the test.
void RunUnprivileged(const std::string& folder, const std::function<void()>& body);

}  // namespace marqel::test
