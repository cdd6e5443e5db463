// An application on null peers with one plain form, for the layer's own tests.
#pragma once

#include <gtest/gtest.h>

#include "support/NullWidgetSet.h"
#include "ui/Application.h"

namespace marqel::test {

class UiFixture : public ::testing::Test {
 protected:
  NullWidgetSet widgets;
  ui::TApplication application{widgets};

  ui::TForm* NewForm() {
    ui::TForm* form = nullptr;
    application.CreateForm(form);
    return form;
  }
};

}  // namespace marqel::test
