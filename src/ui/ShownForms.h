// The forms a peer set has on the screen, and the one task bar entry that stands for them all:
// the program's windows take no task bar entries of their own, and the entry is there while any
// of them is shown, named by the application's title.
#pragma once

#include <string>
#include <vector>

#include "Form.h"

namespace marqel::ui {

class ShownForms {
 public:
  // What the task bar entry shows.
  struct TaskBarEntry {
    bool shown = false;
    std::string title;
  };

  // A form was shown or hidden, or has gone; what the entry shows from now on.
  TaskBarEntry Set(const TForm& form, bool shown);

  // The form shown last of those still shown, if any: the one a click on the entry raises.
  const TForm* Last() const { return forms_.empty() ? nullptr : forms_.back(); }

 private:
  std::vector<const TForm*> forms_;  // in the order they were shown
};

}  // namespace marqel::ui
