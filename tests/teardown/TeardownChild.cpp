// The program as its entry point builds it (Qt peers, the termination signals, the file store),
// on the offscreen platform and the fake host, with a scene played on the preferences window for
// the teardown tests to end it in:
//   edit         the window open with changes nobody confirmed
//   save         the same changes confirmed with OK, each fsync of the save made slow
//   failed-save  OK, with the disk full at the third value: the error box stays open
// When the scene is in place, one byte goes to the descriptor given: from then on the test may
// end the process. For "save" that is during the save, at its first fsync.
// Usage: teardown_child STORE_PATH SCENE READY_FD
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "prefs/Unit2.h"
#include "prefs/registry/FileRegistry.h"
#include "app/Startup.h"
#include "app/QtTerminationSignals.h"
#include "support/FakeHost.h"
#include "support/UserActions.h"
#include "ui/qt/QtWidgetSet.h"

namespace {

void SayReady(int fd) {
  const char byte = 1;
  [[maybe_unused]] ssize_t written = write(fd, &byte, 1);
  close(fd);
}

// Slow fsyncs, the first of which says the save has begun; or, for a full disk, a refused write.
class SceneFileSystem : public marqel::StoreFileSystem {
 public:
  SceneFileSystem(int readyFd, bool slow, int fullAtWrite) : readyFd_(readyFd), slow_(slow), fullAtWrite_(fullAtWrite) {}

  int Fsync(int fd) override {
    if (slow_) {
      if (readyFd_ >= 0) SayReady(std::exchange(readyFd_, -1));
      std::this_thread::sleep_for(std::chrono::milliseconds(80));
    }
    return StoreFileSystem::Fsync(fd);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (fullAtWrite_ > 0 && ++writes_ >= fullAtWrite_) {
      errno = ENOSPC;
      return -1;
    }
    return StoreFileSystem::Write(fd, data, size);
  }

 private:
  int readyFd_;
  bool slow_;
  int fullAtWrite_;
  int writes_ = 0;
};

// The changes the scenes make: every control away from what the file holds.
void EditPreferences() {
  using marqel::Form2;
  Form2->SetVisible(true);
  Form2->RadioButton3->SetChecked(true);
  Form2->CheckBox1->SetChecked(false);
  Form2->CheckBox2->SetChecked(false);
  Form2->CheckBox4->SetChecked(true);
  marqel::test::Type(*Form2->SpinEdit1, "50");
  marqel::test::Type(*Form2->SpinEdit2, "9");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string path = argv[1];
  const std::string scene = argv[2];
  const int readyFd = std::atoi(argv[3]);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  QApplication qtApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  marqel::ui::qt::QtWidgetSet widgets;
  marqel::test::FakeHost host;
  SceneFileSystem files(scene == "save" ? readyFd : -1, scene == "save", scene == "failed-save" ? 3 : 0);
  marqel::FileRegistry registry(path, files);
  marqel::QtTerminationSignals terminationSignals;

  QTimer::singleShot(100, [&] {
    EditPreferences();
    if (scene != "edit") marqel::test::Click(*marqel::Form2->Button1);
    if (scene != "save") SayReady(readyFd);
  });
  return marqel::RunMarqel(widgets, host, registry);
}
