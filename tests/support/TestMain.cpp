// The main of every test program. Qt tests run on the offscreen platform, with one
// QApplication for the whole program; test discovery runs these programs at build time too.
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef MARQEL_QT
#include <QApplication>
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifdef MARQEL_QT
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  QApplication application(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
