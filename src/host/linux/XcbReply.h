// An xcb reply owns its memory, which the caller frees with free(): held here until it goes.
#pragma once

#include <cstdlib>
#include <memory>

namespace marqel::linuxhost {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

}  // namespace marqel::linuxhost
