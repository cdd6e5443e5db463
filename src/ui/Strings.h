// The lines of a memo. Every change is reported to the memo, which tells its peer.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace marqel::ui {

class TStrings {
 public:
  explicit TStrings(std::function<void()> changed) : changed_(std::move(changed)) {}

  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int index) const { return lines_.at(static_cast<size_t>(index)); }
  const std::vector<std::string>& Lines() const { return lines_; }

  void Add(const std::string& line) {
    lines_.push_back(line);
    changed_();
  }
  void Clear() {
    if (lines_.empty()) return;
    lines_.clear();
    changed_();
  }

 private:
  std::vector<std::string> lines_;
  std::function<void()> changed_;
};

}  // namespace marqel::ui
