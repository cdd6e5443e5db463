// The main of the Qt peers' test programs: they run on the offscreen platform, with one
// QApplication for the whole program; test discovery runs these programs at build time too.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
