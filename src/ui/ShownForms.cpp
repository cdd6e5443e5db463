/*
 * Lists each shown form once and derives the task bar entry from that list.
 */
#include "ShownForms.h"

#include <algorithm>

#include "Application.h"

namespace marqel::ui {

ShownForms::TaskBarEntry ShownForms::Set(const TForm& form, bool shown) {
  const bool known = std::find(forms_.begin(), forms_.end(), &form) != forms_.end();
  // A form already listed keeps its place, so Last() stays the same.
  if (shown && !known) forms_.push_back(&form);
  if (!shown) std::erase(forms_, &form);
  return {!forms_.empty(), Application != nullptr ? Application->Title() : std::string()};
}

}  // namespace marqel::ui
