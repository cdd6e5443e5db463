// The root of every component: what handlers receive as their Sender.
#pragma once

namespace marqel::ui {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

}  // namespace marqel::ui
