// The free-space worker: a helper process that runs the statvfs queries, so that a query stuck
// in the kernel (a FUSE or sshfs mount whose server is gone: such a wait cannot be interrupted,
// not even by SIGKILL) holds that process and never Marqel. A program with a thread stuck that
// way could not end: after exit it would stay a zombie until the mount answered.
//
// The helper is forked while the program still has a single thread (main does it before the
// toolkit starts its own), and forked twice so that init is its parent: nobody ever waits for
// it. One that replaces a helper that was killed is forked from the running program; it then
// uses only what the C library keeps working in a forked child (memory, threads), never the
// toolkit. It answers each query on a thread of its own, kept for the next query once done,
// so a hung mount holds one thread and the other mounts still answer. It ends as soon as
// Marqel's end of the socket closes, however Marqel ended; a thread of it still stuck in the
// kernel is then the kernel's to finish, and Marqel does not wait for it.
//
// Messages go over a socket pair of datagrams in order (SOCK_SEQPACKET), one message per query
// and per answer, so neither side has to reassemble anything, and a gone helper is an error
// rather than a SIGPIPE.
#pragma once

#include <memory>
#include <sys/types.h>

#include "SpaceChannel.h"

namespace marqel::linuxhost {

class FreeSpaceHelper : public SpaceChannel {
 public:
  // Forks the helper that answers with `query` (statvfs unless told otherwise); nothing when
  // no process could be made.
  static std::unique_ptr<FreeSpaceHelper> Start(SpaceQuery query);
  static std::unique_ptr<FreeSpaceHelper> Start();

  // Closes Marqel's end, which ends the helper; waits for nothing.
  ~FreeSpaceHelper() override;
  FreeSpaceHelper(const FreeSpaceHelper&) = delete;
  FreeSpaceHelper& operator=(const FreeSpaceHelper&) = delete;

  bool Send(std::uint32_t ticket, const std::string& mountPoint) override;
  std::optional<SpaceAnswer> Receive(SpaceClock::time_point deadline) override;
  bool Gone() const override { return gone_; }

  // The helper's process id, as it was when it started.
  pid_t HelperId() const { return helperId_; }

 private:
  FreeSpaceHelper(int socket, pid_t helperId) : socket_(socket), helperId_(helperId) {}

  int socket_;
  pid_t helperId_;
  bool gone_ = false;
};

}  // namespace marqel::linuxhost
