// The program's own headers after <windows.h>: none of their names is one of its macros, so the
// include order does not matter. This file builds only while that holds.
#include "ui/win32/Win32Api.h"

#include <gtest/gtest.h>

#include "accel/Accelerator.h"
#include "accel/FloatText.h"
#include "accel/NudgePointer.h"
#include "accel/VariantConversion.h"
#include "format/DateTimeText.h"
#include "format/FormatSize.h"
#include "host/Host.h"
#include "prefs/RegIniFile.h"
#include "prefs/StoredNumber.h"
#include "prefs/Unit2.h"
#include "prefs/registry/KeyNames.h"
#include "prefs/registry/RegFile.h"
#include "prefs/registry/Registry.h"
#include "strip/Unit1.h"
#include "ui/Application.h"
#include "ui/Bevel.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"
#include "ui/TabOrder.h"
#include "ui/Timer.h"

namespace marqel::test {
namespace {

// The Windows host passes the metrics on as they are, so they must be the system's indices.
TEST(IncludeOrder, TheScreenMetricsAreTheSystemsIndices) {
  EXPECT_EQ(static_cast<int>(SystemMetric::FullScreenClientHeight), SM_CYFULLSCREEN);
  EXPECT_EQ(static_cast<int>(SystemMetric::CaptionButtonHeight), SM_CYSIZE);
}

}  // namespace
}  // namespace marqel::test
