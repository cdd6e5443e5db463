// The Linux store file in a temporary folder: what a load reads and never touches, what a save
// writes and keeps, the lock, and the files it refuses to rewrite.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <functional>

#include "PreferencesFixture.h"
#include "TempFolder.h"
#include "support/Unprivileged.h"
#include "prefs/RegIniFile.h"
#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/RegFile.h"
#include "prefs/registry/StoreFileAccess.h"
#include "prefs/registry/StorePath.h"

namespace marqel::test {
namespace {

using namespace std::string_literals;

// The exact bytes SaveDefaults leaves in a new file: the values stand in the order it writes them,
// and numbers and flags alike are quoted text. Several tests cut this string or compare whole
// files with it, so its order, its last value and its final line break all matter.
const std::string kDesignExample =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"1\"\n\"checkbox1\"=\"1\"\n"
    "\"checkbox2\"=\"1\"\n\"checkbox3\"=\"1\"\n\"checkbox4\"=\"0\"\n\"sensitivity\"=\"27\"\n\"shift\"=\"2\"\n";

// The members are initialised in the order they are declared, each path from the one before, so
// temp must stay first and registry last. Nothing below the temporary folder exists yet when a
// test starts; a test that needs the store's folder or file makes it.
class FileRegistryTest : public ::testing::Test {
 protected:
  // The seven writes of a save, as OK makes them.
  void SaveDefaults(Registry& target) {
    // One store object serves all seven writes. A lock taken by the first of them lasts until the
    // key closes, which happens when this object goes at the end of the function.
    TRegIniFile store(target, "Software");
    store.WriteInteger("Marqel", "radiobutton", 1);
    for (const char* flag : {"checkbox1", "checkbox2", "checkbox3"}) store.WriteBool("Marqel", flag, true);
    store.WriteBool("Marqel", "checkbox4", false);
    store.WriteInteger("Marqel", "sensitivity", 27);
    store.WriteInteger("Marqel", "shift", 2);
  }

  // The message of the error that ends the save, nothing when it succeeds.
  std::optional<std::string> SaveError(Registry& target) {
    // Only a registry error becomes a result. The text shows how far the save came: the key
    // "Marqel" is named when the key could not be made, 'radiobutton' when the key was there but
    // the first value failed.
    try {
      SaveDefaults(target);
    } catch (const ERegistryException& error) {
      return std::string(error.what());
    }
    return std::nullopt;
  }

  // Read and Write open a key for one call and drop it at the end of the statement. For Write that
  // also gives back the lock, so the next write in the same test is not kept out by this one.
  ValueRead Read(const std::string& name) { return registry.OpenKey("Software")->ReadValue("Marqel", name); }
  WriteStatus Write(const std::string& name, const std::string& text) {
    return registry.OpenKey("Software")->WriteValue("Marqel", name, RegistryValue::Text(text));
  }

  // Sorted, because the iterator promises no order and two listings are compared as a whole. A
  // lock, a temporary file or a new folder anywhere below the test's folder makes them differ.
  std::vector<std::string> FolderListing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path())) {
      names.push_back(entry.path().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder temp;
  std::string config = temp.Path() + "/config";
  std::string folder = config + "/marqel";
  std::string path = folder + "/user.reg";
  FileRegistry registry{path};
};

TEST_F(FileRegistryTest, AMissingFileReadsAsNothingAndTheLoadCreatesNothing) {
  EXPECT_EQ(Read("shift").Status, ReadStatus::Absent);
  // Checks the upper folder, not just the file: a load must not even prepare the place for a later
  // save.
  EXPECT_FALSE(Exists(config));
}

TEST_F(FileRegistryTest, TheFirstSaveCreatesTheFolderAndTheFilePrivately) {
  SaveDefaults(registry);
  // A comparison of the whole text, so an extra blank line or another order of values fails as
  // well.
  EXPECT_EQ(ReadFile(path), kDesignExample);
  EXPECT_EQ(ModeOf(config), 0700u);
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_FALSE(Exists(path + ".lock")) << "the lock goes with the save";
  EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST_F(FileRegistryTest, AFileOfAnotherModeIsRewrittenPrivate) {
  // Mode 0644 still has the owner's write bit, so the write is accepted, unlike the modes in
  // ReadOnlyStoreFiles. The rewritten file then gets 0600 instead of taking over the old mode.
  WriteFile(path, kDesignExample);
  ::chmod(path.c_str(), 0644);
  ASSERT_EQ(Write("shift", "3"), WriteStatus::Written);
  EXPECT_EQ(ModeOf(path), 0600u);
}

class FileRoundTrip : public FileRegistryTest, public ::testing::WithParamInterface<RegistryValue> {};

TEST_P(FileRoundTrip, GivesBackEveryType) {
  ASSERT_EQ(registry.OpenKey("Software")->WriteValue("Marqel", "value", GetParam()), WriteStatus::Written);
  // A second registry on the same path, so the value has to come from the disk and not from
  // anything the first object still holds.
  FileRegistry reopened(path);
  const ValueRead read = reopened.OpenKey("Software")->ReadValue("Marqel", "value");
  EXPECT_EQ(read.Status, ReadStatus::Found);
  // Compares the whole RegistryValue, so type and data must both come back.
  EXPECT_EQ(read.Value, GetParam());
}

// The values are chosen for what is hard to write as text: quotes and backslashes, a line break,
// zero bytes, empty data and a type number without a name here. The s suffix keeps the zero bytes,
// where a plain literal would end at the first. The Dword is stored low byte first: 1b 00 00 00 is
// 27.
INSTANTIATE_TEST_SUITE_P(
    Types, FileRoundTrip,
    ::testing::Values(RegistryValue::Text("27"), RegistryValue::Text(""), RegistryValue::Text("a \"quoted\" \\ text"),
                      RegistryValue{ValueType::String, "27"}, RegistryValue{ValueType::String, "a\r\nb\0"s},
                      RegistryValue{ValueType::ExpandString, "%HOME%\0"s},
                      RegistryValue{ValueType::Dword, "\x1b\0\0\0"s}, RegistryValue{ValueType::Binary, "\0\x01\xff"s},
                      RegistryValue{ValueType::Binary, ""}, RegistryValue{ValueType::MultiString, "a\0b\0\0"s},
                      RegistryValue{ValueType::Qword, std::string(8, '\x7f')},
                      RegistryValue{ValueType::None, ""}, RegistryValue{static_cast<ValueType>(0x4000), "x"}));

// A file edited by hand, with something in it for each way a save could do harm: a "shift" under
// another key, comments, a value continued over two lines, a line that does not parse and a
// subkey. Under Marqel only "sensitivity" and "shift" exist, so the other five values have to be
// added.
const std::string kUsersFile =
    "REGEDIT4\n"
    "; my settings\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Other]\n"
    "\"shift\"=\"9\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Marqel]\n"
    "\"sensitivity\"=\"0x1B\"\n"
    "; keep this comment\n"
    "\"colour\"=hex:01,02,\\\n"
    "  03\n"
    "\"shift\"=dword:00000005\n"
    "this line does not parse\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Marqel\\Sub]\n"
    "@=\"unnamed\"\n";

TEST_F(FileRegistryTest, ASaveKeepsEveryKeyValueAndLineItDoesNotOwn) {
  WriteFile(path, kUsersFile);
  SaveDefaults(registry);
  // Values that exist are replaced on their own lines: "sensitivity" stays above the comment, and
  // "shift" turns from a dword into text. The five missing ones follow the last line of the
  // section, before the blank line, in the order they were written. The "shift" under Other keeps
  // its 9.
  EXPECT_EQ(ReadFile(path),
            "REGEDIT4\n"
            "; my settings\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Other]\n"
            "\"shift\"=\"9\"\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Marqel]\n"
            "\"sensitivity\"=\"27\"\n"
            "; keep this comment\n"
            "\"colour\"=hex:01,02,\\\n"
            "  03\n"
            "\"shift\"=\"2\"\n"
            "this line does not parse\n"
            "\"radiobutton\"=\"1\"\n"
            "\"checkbox1\"=\"1\"\n"
            "\"checkbox2\"=\"1\"\n"
            "\"checkbox3\"=\"1\"\n"
            "\"checkbox4\"=\"0\"\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Marqel\\Sub]\n"
            "@=\"unnamed\"\n");
}

TEST_F(FileRegistryTest, ATruncatedFileReadsWhatIsWholeAndASaveKeepsTheRest) {
  // find gives the position of the opening quote of "27", and two more characters keep that quote
  // and the 2. The file therefore ends inside the value, without a closing quote or a line break.
  const std::string cut = kDesignExample.substr(0, kDesignExample.find("\"27\"") + 2);  // ..."sensitivity"="2
  WriteFile(path, cut);
  EXPECT_EQ(Read("checkbox4").Value, RegistryValue::Text("0"));
  // The unfinished value must not be read as 2: a wrong number would be worse than none, since a
  // missing value lets the caller's default apply.
  EXPECT_EQ(Read("sensitivity").Status, ReadStatus::Absent);
  ASSERT_EQ(Write("sensitivity", "27"), WriteStatus::Written);
  // The cut line stays as it is. A line break is put after it first, or the new value would run on
  // from the broken one and be unreadable too.
  EXPECT_EQ(ReadFile(path), cut + "\n\"sensitivity\"=\"27\"\n");
  EXPECT_EQ(Read("sensitivity").Value, RegistryValue::Text("27"));
}

// A file the store cannot use: it reads as nothing, a save fails at the key, and the file stays
// exactly as it was.
struct DamagedCase {
  const char* what;
  // Gets the store file's path and puts the damaged thing there. The folder exists by then, so a
  // case can call mkfifo or create a folder directly.
  std::function<void(const std::string& path)> make;
  bool needsUnprivilegedUser = false;
};

// Lets the test framework print the case by name when a check fails; the function inside it has no
// readable form.
std::ostream& operator<<(std::ostream& out, const DamagedCase& c) { return out << c.what; }

class DamagedFiles : public FileRegistryTest, public ::testing::WithParamInterface<DamagedCase> {
 protected:
  // A method of its own rather than the test's body, so that the same checks can run directly or
  // inside the call to RunUnprivileged.
  void ReadAsDefaultsAndNeverRewrite();
};

// Describes what lies at the path so that two moments can be compared as text. The time of change,
// down to the nanosecond, shows a rewrite that put the same bytes back. lstat looks at a link
// itself, and only a regular file is read, since opening a FIFO for reading could wait forever.
std::string Snapshot(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "(missing)";
  std::string kind = S_ISREG(info.st_mode) ? "file " + ReadFile(path) : S_ISDIR(info.st_mode) ? "folder" : "other";
  return kind + " mode " + std::to_string(info.st_mode & 07777) + " mtime " + std::to_string(info.st_mtim.tv_sec) +
         "." + std::to_string(info.st_mtim.tv_nsec);
}

TEST_P(DamagedFiles, ReadAsDefaultsAndAreNeverRewritten) {
  // Root reads any file: a case that needs the kernel's refusal runs as nobody there.
  if (GetParam().needsUnprivilegedUser) {
    RunUnprivileged(temp.Path(), [this] { ReadAsDefaultsAndNeverRewrite(); });
  } else {
    ReadAsDefaultsAndNeverRewrite();
  }
}

void DamagedFiles::ReadAsDefaultsAndNeverRewrite() {
  std::filesystem::create_directories(folder);
  GetParam().make(path);
  const std::string before = Snapshot(path);

  // Damage counts as an absent value, not as an error. For the FIFO this also means that the read
  // has to return although no writer ever comes.
  EXPECT_EQ(Read("shift").Status, ReadStatus::Absent);
  EXPECT_EQ(Snapshot(path), before);

  TRegIniFile store(registry, "Software");
  // The caller's default, 2, comes back, so a damaged file gives the same result as a missing one.
  EXPECT_EQ(store.ReadInteger("Marqel", "shift", 2), 2);
  // The inner catch checks the message and throws the error on. Without that second throw
  // EXPECT_THROW would see a statement that threw nothing and fail.
  EXPECT_THROW(
      {
        try {
          store.WriteInteger("Marqel", "shift", 3);
        } catch (const ERegistryException& error) {
          EXPECT_STREQ(error.what(), "Failed to create key Marqel");
          throw;
        }
      },
      ERegistryException);
  EXPECT_EQ(Snapshot(path), before);
  EXPECT_FALSE(Exists(path + ".tmp"));
}

// Pads with comment lines, so size is the only thing that can make the store refuse the file. Each
// line adds 10 bytes, so the result may exceed the wanted size by up to 9.
std::string ValidFileOf(std::size_t bytes) {
  std::string text = kDesignExample;
  while (text.size() < bytes) text += "; padding\n";
  return text;
}

// The binary case puts its foreign bytes before a complete, valid example: a good section further
// down must not save a file with a bad start. Its literal is split after \x7f because the E that
// follows is a hex digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(
        DamagedCase{"binary", [](const std::string& p) { WriteFile(p, "\x7f" "ELF\x02\x01\x01\0\0\0\0"s + kDesignExample); }},
        DamagedCase{"UTF-16", [](const std::string& p) { WriteFile(p, "\xff\xfeR\0E\0G\0"s); }},
        DamagedCase{"over 1 MiB", [](const std::string& p) { WriteFile(p, ValidFileOf(RegFile::kMaxFileBytes + 1)); }},
        DamagedCase{"not a REGEDIT4 file", [](const std::string& p) { WriteFile(p, "radiobutton=1\nshift=2\n"); }},
        DamagedCase{"a header cut short", [](const std::string& p) { WriteFile(p, "REGED"); }},
        DamagedCase{"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        DamagedCase{"a FIFO nobody writes to", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
        DamagedCase{"unreadable",
                    [](const std::string& p) {
                      // The file is written first and loses its permissions afterwards, as it
                      // could not be filled the other way round by an ordinary user.
                      WriteFile(p, kDesignExample);
                      ::chmod(p.c_str(), 0);
                    },
                    true}));

TEST_F(FileRegistryTest, AFileOfWhiteSpaceOnlyIsAnEmptyFileThatOkFills) {
  WriteFile(path, " \n\t\n\n");
  EXPECT_EQ(Read("shift").Status, ReadStatus::Absent);
  EXPECT_EQ(SaveError(registry), std::nullopt);
  // The white space is not kept: the result is the same, byte for byte, as a first save without
  // any file.
  EXPECT_EQ(ReadFile(path), kDesignExample);
}

// Names of files the store's writes leave behind: its lock and its temporary file.
std::vector<std::string> LeftBehind(const std::string& root) {
  std::vector<std::string> names;
  // Searches from the root down, so a lock or temporary file is found whether it was left beside
  // the link or beside the link's target.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".lock") || name.ends_with(".tmp")) names.push_back(entry.path().string());
  }
  return names;
}

// Returns the link's text unresolved, so even a link rewritten to the same place in other words is
// noticed. The error_code form does not throw: if a save put a regular file in the link's place,
// the comparison fails with a readable text.
std::string LinkText(const std::string& link) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink(link, error);
  return error ? "(not a link)" : target.string();
}

// A user.reg that is a symbolic link, as dotfile managers make them. Every link is given by its
// place below the test's folder and its text; "<root>" in a text stands for the test's folder.
struct LinkCase {
  const char* what;
  // Place first, text second. A link may name something that is made later or never, as symlink
  // does not look at what its text points to.
  std::vector<std::pair<std::string, std::string>> links;
  std::string target;  // where the chain ends, below the test's folder
  bool targetExists = true;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) { return out << c.what; }

class LinkedStoreFiles : public FileRegistryTest, public ::testing::WithParamInterface<LinkCase> {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(temp.Path() + "/dotfiles");
    for (const auto& [at, text] : GetParam().links) {
      std::string resolved = text;
      // The 6 is the length of "<root>". The temporary folder is known only at run time, so an
      // absolute link cannot be written out in the table.
      if (resolved.starts_with("<root>")) resolved.replace(0, 6, temp.Path());
      std::filesystem::create_directories(std::filesystem::path(temp.Path() + "/" + at).parent_path());
      // A fatal failure in SetUp keeps the test's body from running, so the checks never work on a
      // half-built chain.
      ASSERT_EQ(::symlink(resolved.c_str(), (temp.Path() + "/" + at).c_str()), 0) << at;
      texts.push_back(resolved);
    }
    // The file is written by its real place and not through the links, so a mistake in the chain
    // shows up as a failed read instead of being hidden.
    target = temp.Path() + "/" + GetParam().target;
    if (GetParam().targetExists) WriteFile(target, kShift7);
  }

  // Takes off the last three characters, the 2, the quote and the line break, and puts 7 in place
  // of the 2. As 7 is not what SaveDefaults writes, it proves both that the read went through the
  // link and that the save changed the target.
  const std::string kShift7 = kDesignExample.substr(0, kDesignExample.size() - 3) + "7\"\n";
  std::vector<std::string> texts;
  std::string target;
};

TEST_P(LinkedStoreFiles, AreReadAndWrittenThroughAndStayLinks) {
  // A dangling link reads like a missing file: the value that comes back is an empty
  // RegistryValue.
  EXPECT_EQ(Read("shift").Value, GetParam().targetExists ? RegistryValue::Text("7") : RegistryValue{});
  EXPECT_EQ(SaveError(registry), std::nullopt);

  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(LinkText(temp.Path() + "/" + GetParam().links[i].first), texts[i]) << "the link was replaced";
  }
  struct stat info {};
  // lstat again, so the end of the chain must itself be a regular file and not one more link.
  ASSERT_EQ(::lstat(target.c_str(), &info), 0) << "the link's target was not made";
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(ReadFile(target), kDesignExample);
  EXPECT_EQ(ReadFile(path), kDesignExample);
  EXPECT_EQ(LeftBehind(temp.Path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedStoreFiles,
    ::testing::Values(
        LinkCase{"an absolute link", {{"config/marqel/user.reg", "<root>/dotfiles/marqel.reg"}}, "dotfiles/marqel.reg"},
        LinkCase{"a relative link", {{"config/marqel/user.reg", "../../dotfiles/marqel.reg"}}, "dotfiles/marqel.reg"},
        LinkCase{"a chain, each link relative to its own folder",
                 {{"config/marqel/user.reg", "../../links/current"}, {"links/current", "../dotfiles/v2/user.reg"}},
                 "dotfiles/v2/user.reg"},
        LinkCase{"a link to a link beside it",
                 {{"config/marqel/user.reg", "user.reg.mine"}, {"config/marqel/user.reg.mine", "<root>/dotfiles/m.reg"}},
                 "dotfiles/m.reg"},
        // ".." in the link is taken from the folder the link really lies in, as the system does.
        LinkCase{"a relative link in a linked folder",
                 {{"config/marqel", "../dotfiles/marqel-config"}, {"dotfiles/marqel-config/user.reg", "../marqel.reg"}},
                 "dotfiles/marqel.reg"},
        LinkCase{"a dangling link", {{"config/marqel/user.reg", "../../dotfiles/marqel.reg"}}, "dotfiles/marqel.reg",
                 false},
        LinkCase{"a dangling chain", {{"config/marqel/user.reg", "../../links/a"}, {"links/a", "b"}},
                 "links/b", false},
        LinkCase{"a dangling link into a missing folder", {{"config/marqel/user.reg", "../../dotfiles/new/marqel.reg"}},
                 "dotfiles/new/marqel.reg", false}));

// The calls that touch the disk, as the protocol in StoreFileAccess.h names them.
class RecordingFileSystem : public StoreFileSystem {
 public:
  // Notes only opens of a folder and opens that may create a file; plain reads pass unrecorded.
  // Each call still goes on to the real file system, so the write really takes place while it is
  // being watched.
  int Open(const char* path, int flags, mode_t mode) override {
    if ((flags & O_DIRECTORY) != 0) calls.push_back(std::string("sync folder ") + path);
    else if ((flags & O_CREAT) != 0) calls.push_back(std::string("create ") + path);
    return StoreFileSystem::Open(path, flags, mode);
  }
  int Rename(const char* from, const char* to) override {
    calls.push_back(std::string("rename ") + from + " " + to);
    return StoreFileSystem::Rename(from, to);
  }
  std::vector<std::string> calls;
};

// The temporary file has to lie beside the target, because rename replaces a file in one step only
// within one file system. Renaming onto the link's own path would replace the link. The folder is
// synced last, since the new name is what has to reach the disk.
TEST_F(FileRegistryTest, AWriteThroughALinkLocksWritesAndRenamesInTheTargetsFolder) {
  const std::string dotfiles = temp.Path() + "/dotfiles";
  WriteFile(dotfiles + "/marqel.reg", kDesignExample);
  std::filesystem::create_directories(folder);
  ASSERT_EQ(::symlink("../../dotfiles/marqel.reg", path.c_str()), 0);
  // Not shortened on purpose: the calls are compared as text, and the store joins the link's
  // folder and the link's text without resolving the "..".
  const std::string target = folder + "/../../dotfiles/marqel.reg";
  RecordingFileSystem files;
  FileRegistry linked(path, files);
  ASSERT_EQ(linked.OpenKey("Software")->WriteValue("Marqel", "shift", RegistryValue::Text("3")), WriteStatus::Written);
  EXPECT_EQ(files.calls, (std::vector<std::string>{"create " + target + ".lock", "create " + target + ".tmp",
                                                    "rename " + target + ".tmp " + target,
                                                    "sync folder " + folder + "/../../dotfiles"}));
}

// Links that never end at a file: no file to read, and none a save could write.
class LinkLoops : public FileRegistryTest, public ::testing::WithParamInterface<int> {};

TEST_P(LinkLoops, ReadAsDefaultsAndFailTheSaveAtTheKey) {
  const int length = GetParam();
  std::filesystem::create_directories(folder);
  // Link 0 is the store file itself and the last one points back to it. Length 1 gives user.reg to
  // user.reg, length 2 gives user.reg to link1 and back, and length 41 goes through link1 to
  // link40. Linux gives up after 40 links.
  for (int i = 0; i < length; ++i) {
    const std::string at = i == 0 ? path : folder + "/link" + std::to_string(i);
    const std::string to = i + 1 == length ? "user.reg" : "link" + std::to_string(i + 1);
    ASSERT_EQ(::symlink(to.c_str(), at.c_str()), 0);
  }
  const std::vector<std::string> before = FolderListing();
  EXPECT_EQ(Read("shift").Status, ReadStatus::Absent);
  // No file can be reached, so there is none that already holds the key, and the save ends before
  // any value is tried.
  EXPECT_EQ(SaveError(registry), "Failed to create key Marqel");
  EXPECT_EQ(FolderListing(), before);
  EXPECT_EQ(LinkText(path), length == 1 ? "user.reg" : "link1");
}

// A link to itself, two links to each other, and a circle longer than the system follows.
INSTANTIATE_TEST_SUITE_P(Lengths, LinkLoops, ::testing::Values(1, 2, 41));

// A file the user made read-only stays as it is, mode and all; the save fails at its first value.
class ReadOnlyStoreFiles : public FileRegistryTest, public ::testing::WithParamInterface<mode_t> {};

// The mode alone has to stop the save. Root could write the file all the same, so asking the
// system for permission would not be enough when the tests run as root.
TEST_P(ReadOnlyStoreFiles, AreLeftAloneAndFailTheFirstValue) {
  WriteFile(path, kUsersFile);
  ASSERT_EQ(::chmod(path.c_str(), GetParam()), 0);
  const std::string before = Snapshot(path);
  struct stat info {};
  ::stat(path.c_str(), &info);

  EXPECT_EQ(Read("sensitivity").Value, RegistryValue::Text("0x1B")) << "the load still reads it";
  // The file already has the Marqel key, so making the key succeeds and the first value is the
  // first thing that needs a write.
  EXPECT_EQ(SaveError(registry), "Failed to set data for 'radiobutton'");
  EXPECT_EQ(Snapshot(path), before);
  struct stat after {};
  ::stat(path.c_str(), &after);
  // A replacement by rename brings a new inode even when bytes and mode are equal, and Snapshot
  // does not record the inode.
  EXPECT_EQ(after.st_ino, info.st_ino) << "the file was replaced";
  EXPECT_EQ(LeftBehind(temp.Path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyStoreFiles, ::testing::Values(0400, 0444, 0555));

// Something that is not a regular file where the save makes its lock or its temporary file: the
// save fails at its first value without waiting, the thing and the store file stay as they are.
struct OwnFileCase {
  const char* what;
  const char* suffix;  // ".lock" or ".tmp"
  std::function<void(const std::string&)> make;
};

std::ostream& operator<<(std::ostream& out, const OwnFileCase& c) { return out << c.what << " at " << c.suffix; }

class ForeignOwnFiles : public FileRegistryTest, public ::testing::WithParamInterface<OwnFileCase> {};

// Opens the FIFO's other end after a while, so that an open that waits for it ends and the test
// fails on its checks instead of hanging.
class FifoRelease {
 public:
  // The thread waits up to five seconds for the destructor's signal. If the save is done by then,
  // it ends without touching the path. Otherwise it opens the reading end first, because opening a
  // FIFO for writing with O_NONBLOCK fails while there is no reader.
  explicit FifoRelease(std::string path)
      : thread_([this, path = std::move(path)] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (done_.wait_for(lock, std::chrono::seconds(5), [this] { return finished_; })) return;
          // Both ends, kept open until the test is over: a writer would meet no closed pipe.
          for (int flags : {O_RDONLY | O_NONBLOCK, O_WRONLY | O_NONBLOCK}) ends_.push_back(::open(path.c_str(), flags));
        }) {}
  ~FifoRelease() {
    {
      // The flag is set under the mutex, so the signal cannot fall between the thread's check of
      // the flag and its wait and get lost.
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    // Joined before ends_ is read: after this only one thread uses the list, so it needs no lock.
    // An open that failed left -1 in it, which is skipped.
    thread_.join();
    for (int fd : ends_) {
      if (fd >= 0) ::close(fd);
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::vector<int> ends_;
  // Declared last because the thread starts at once and uses the members above, which must be
  // constructed before it.
  std::thread thread_;
};

TEST_P(ForeignOwnFiles, AreRefusedAtTheFirstValueWithoutWaiting) {
  WriteFile(path, kUsersFile);
  const std::string own = path + GetParam().suffix;
  GetParam().make(own);
  const std::string ownBefore = Snapshot(own);
  const std::string before = Snapshot(path);

  const auto start = std::chrono::steady_clock::now();
  std::optional<std::string> error;
  {
    // The inner block ends the helper as soon as the save returns, so a quick refusal does not
    // cost the five seconds.
    FifoRelease release(own);
    error = SaveError(registry);
  }
  // The same five seconds as in FifoRelease: a save that got stuck on the FIFO is freed only after
  // that time and so always misses this limit.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "the save waited for a reader";
  EXPECT_EQ(error, "Failed to set data for 'radiobutton'");
  EXPECT_EQ(Snapshot(path), before);
  EXPECT_EQ(Snapshot(own), ownBefore);
}

// A FIFO with a reader opens for writing at once, and is refused all the same.
void FifoWithAReader(const std::string& p) {
  ::mkfifo(p.c_str(), 0600);
  // Static, so the reading end stays open after the function returns; closed here, the FIFO would
  // have no reader when the save meets it. The next call closes the one before. O_NONBLOCK lets
  // this open return although nobody writes.
  static int reader = -1;
  if (reader >= 0) ::close(reader);
  reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
}

// A plain file left at ".tmp" is replaced, as a later test shows; these things are not. The link
// is refused even though it leads to an ordinary file, so what counts is the thing at the name
// itself and not what it points to.
INSTANTIATE_TEST_SUITE_P(
    Things, ForeignOwnFiles,
    ::testing::Values(
        OwnFileCase{"a FIFO nobody reads", ".tmp", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
        OwnFileCase{"a FIFO with a reader", ".tmp", FifoWithAReader},
        OwnFileCase{"a folder", ".tmp", [](const std::string& p) { std::filesystem::create_directory(p); }},
        OwnFileCase{"a link to a file", ".tmp",
                    [](const std::string& p) {
                      WriteFile(p + ".target", "elsewhere");
                      ASSERT_EQ(::symlink((p + ".target").c_str(), p.c_str()), 0);
                    }},
        OwnFileCase{"a FIFO", ".lock", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
        OwnFileCase{"a folder", ".lock", [](const std::string& p) { std::filesystem::create_directory(p); }}));

// The target's mode decides, not the link's. The link must survive as well, with its text
// unchanged.
TEST_F(FileRegistryTest, AReadOnlyFileBehindALinkIsLeftAlone) {
  const std::string target = temp.Path() + "/dotfiles/marqel.reg";
  WriteFile(target, kDesignExample);
  ::chmod(target.c_str(), 0444);
  std::filesystem::create_directories(folder);
  ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
  EXPECT_EQ(SaveError(registry), "Failed to set data for 'radiobutton'");
  EXPECT_EQ(ReadFile(target), kDesignExample);
  EXPECT_EQ(ModeOf(target), 0444u);
  EXPECT_EQ(LinkText(path), target);
}

// Without our key the read-only file cannot take it: the key is what fails.
TEST_F(FileRegistryTest, AReadOnlyFileWithoutTheKeyFailsTheKey) {
  WriteFile(path, "REGEDIT4\n; mine\n");
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(SaveError(registry), "Failed to create key Marqel");
  EXPECT_EQ(ReadFile(path), "REGEDIT4\n; mine\n");
}

// A file the system says this process may not write (another user's), though its owner may.
class UnwritableFiles : public StoreFileSystem {
 public:
  // Refuses only the question whether the store file may be written and answers all others
  // truthfully. It sets errno as the real call does, so the store meets the same result as with
  // another user's file, without needing a second user.
  int Access(const char* path, int mode) override {
    if ((mode & W_OK) != 0 && std::string_view(path).ends_with("user.reg")) {
      errno = EACCES;
      return -1;
    }
    return StoreFileSystem::Access(path, mode);
  }
};

TEST_F(FileRegistryTest, AFileThisProcessMayNotWriteIsLeftAlone) {
  WriteFile(path, kDesignExample);
  ::chmod(path.c_str(), 0644);
  // Mode 0644 allows the owner to write, so the mode gives no reason to stop: only the refused
  // Access call can.
  UnwritableFiles files;
  FileRegistry guarded(path, files);
  EXPECT_EQ(SaveError(guarded), "Failed to set data for 'radiobutton'");
  EXPECT_EQ(ModeOf(path), 0644u);
}

// The kernel's own refusal: a folder the user may not write to, and no file in it yet. Root
// writes anywhere, so there it runs as nobody; store_fault_tests injects the same refusal too.
TEST_F(FileRegistryTest, AReadOnlyFolderWithoutTheFileFailsTheKey) {
  RunUnprivileged(temp.Path(), [this] {
    std::filesystem::create_directories(folder);
    // Mode 0500 lets the user enter and list the folder but not create anything in it, so neither
    // a lock nor a store file can be made there.
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    EXPECT_EQ(SaveError(registry), "Failed to create key Marqel");
    ::chmod(folder.c_str(), 0700);
    EXPECT_FALSE(Exists(path));
    EXPECT_FALSE(Exists(path + ".lock"));
  });
}

TEST_F(FileRegistryTest, TheLoadNeverWritesAFileItCanRead) {
  WriteFile(path, kUsersFile);
  const std::vector<std::string> before = FolderListing();
  const std::string file = Snapshot(path);
  TRegIniFile store(registry, "Software");
  // The text 0x1B is read as hexadecimal, 1 * 16 + 11 = 27. The default is 0, so a value that was
  // missed would show.
  EXPECT_EQ(store.ReadInteger("Marqel", "sensitivity", 0), 27);
  EXPECT_EQ(FolderListing(), before) << "no lock or temporary file for a load";
  EXPECT_EQ(Snapshot(path), file);
}

// The first key is opened before the other copy writes, so its own write has to start from the
// file as it is then. Had it used what it saw at the open, the 7 would be lost.
TEST_F(FileRegistryTest, AnotherCopysWritesSinceTheOpenAreKept) {
  std::unique_ptr<RegistryKey> mine = registry.OpenKey("Software");
  FileRegistry otherCopy(path);
  ASSERT_EQ(otherCopy.OpenKey("Software")->WriteValue("Marqel", "shift", RegistryValue::Text("7")),
            WriteStatus::Written);
  ASSERT_EQ(mine->WriteValue("Marqel", "radiobutton", RegistryValue::Text("2")), WriteStatus::Written);
  mine.reset();
  EXPECT_EQ(Read("shift").Value, RegistryValue::Text("7"));
  EXPECT_EQ(Read("radiobutton").Value, RegistryValue::Text("2"));
}

TEST_F(FileRegistryTest, TheLockIsHeldFromTheFirstWriteUntilTheClose) {
  std::unique_ptr<RegistryKey> key = registry.OpenKey("Software");
  ASSERT_EQ(key->WriteValue("Marqel", "shift", RegistryValue::Text("7")), WriteStatus::Written);
  // With a timeout of 0 the attempt does not wait, so the answer shows whether the lock is free at
  // this moment. The lock gained in the second check below is dropped at the end of its statement.
  EXPECT_FALSE(StoreLock::Acquire(path, std::chrono::milliseconds(0)).Held());
  key.reset();
  EXPECT_TRUE(StoreLock::Acquire(path, std::chrono::milliseconds(0)).Held());
}

TEST_F(FileRegistryTest, ALockThatStaysTakenFailsTheWriteInBoundedTime) {
  WriteFile(path, kDesignExample);
  StoreLock other = StoreLock::Acquire(path, std::chrono::milliseconds(0));
  ASSERT_TRUE(other.Held());
  // Short, so that the test does not sit out the default wait. The limit of two seconds below
  // leaves ample room for a slow machine.
  registry.SetLockTimeout(std::chrono::milliseconds(50));
  const auto start = std::chrono::steady_clock::now();
  // The key is already in the file, so it is the value that is reported as not set.
  EXPECT_EQ(Write("shift", "3"), WriteStatus::ValueNotSet);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(ReadFile(path), kDesignExample);
  // Assigning an empty lock gives up the held one. The same registry can then write, so an earlier
  // timeout leaves no lasting failure behind.
  other = StoreLock();
  EXPECT_EQ(Write("shift", "3"), WriteStatus::Written);
}

TEST_F(FileRegistryTest, AFolderThatCannotBeMadeFailsTheKey) {
  // A regular file takes the place of the upper folder, so no folder can be made below it. It must
  // not be removed to make room.
  WriteFile(config, "a file where the folder should be");
  EXPECT_EQ(Write("shift", "3"), WriteStatus::KeyNotCreated);
  EXPECT_EQ(ReadFile(config), "a file where the folder should be");
}

// An empty path is what StoreFilePath returns when the environment offers no usable folder. The
// key is still an object that can be called: reads find nothing and writes fail, so callers need
// no special case.
TEST_F(FileRegistryTest, WithoutAPathThereIsNoStore) {
  FileRegistry none("");
  std::unique_ptr<RegistryKey> key = none.OpenKey("Software");
  EXPECT_EQ(key->ReadValue("Marqel", "shift").Status, ReadStatus::Absent);
  EXPECT_EQ(key->WriteValue("Marqel", "shift", RegistryValue::Text("3")), WriteStatus::KeyNotCreated);
}

TEST_F(FileRegistryTest, ATemporaryFileLeftByACrashIsReplaced) {
  WriteFile(path, kDesignExample);
  // Unlike the things in ForeignOwnFiles this is a regular file, so it does not block the save.
  // Its half-written text must not reach the store file.
  WriteFile(path + ".tmp", "REGEDIT4\n; half written");
  ASSERT_EQ(Write("shift", "3"), WriteStatus::Written);
  EXPECT_FALSE(Exists(path + ".tmp"));
  EXPECT_EQ(Read("shift").Value, RegistryValue::Text("3"));
}

struct PathCase {
  // A null pointer stands for a variable that is not set, an empty string for one that is set to
  // nothing; the rules have to treat both alike.
  const char* xdgConfigHome;
  const char* home;
  std::string path;
};

std::ostream& operator<<(std::ostream& out, const PathCase& c) {
  // The null check is needed because sending a null char pointer to a stream is undefined.
  return out << "XDG_CONFIG_HOME " << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << ", HOME "
             << (c.home ? c.home : "(unset)");
}

class StorePaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(StorePaths, FollowTheBaseDirectoryRules) {
  EXPECT_EQ(StoreFilePath(GetParam().xdgConfigHome, GetParam().home), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, StorePaths,
    ::testing::Values(PathCase{"/x/config", "/home/u", "/x/config/marqel/user.reg"},
                      PathCase{nullptr, "/home/u", "/home/u/.config/marqel/user.reg"},
                      PathCase{"", "/home/u", "/home/u/.config/marqel/user.reg"},
                      PathCase{"relative/config", "/home/u", "/home/u/.config/marqel/user.reg"},
                      PathCase{nullptr, nullptr, ""}, PathCase{nullptr, "relative", ""}));

// The whole road: a prepared file with unusual values, the window that shows them, and OK.
class PreferencesOnFile : public PreferencesFixture {
 protected:
  // Declared in this order because path is built from temp and file from path.
  TempFolder temp;
  std::string path = temp.Path() + "/marqel/user.reg";
  FileRegistry file{path};
};

TEST_F(PreferencesOnFile, UnusualValuesAreShownAsTheRulesSayAndWrittenBackInTheirForm) {
  WriteFile(path,
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"7\"\n\"checkbox1\"=\"5\"\n"
            "\"checkbox2\"=\"\"\n\"checkbox3\"=hex(2):30,00\n\"checkbox4\"=\" 1\"\n\"sensitivity\"=\"0x1B\"\n"
            "\"shift\"=\"150\"\n\"mine\"=\"kept\"\n");
  // The registry has to be set before the form is created, as creating the form loads the
  // settings.
  SetCurrentRegistry(&file);
  application.CreateForm(Form2);
  // 7 matches no radio button, so none is chosen (0). 5 and the empty text show as checked, the
  // bytes 30,00 are the text 0 and show as unchecked, and " 1" counts as 1. 0x1B is shown as 27,
  // and 150 is brought down to 99.
  EXPECT_EQ(Shown(), (Settings{0, true, true, false, true, "27", "99"}));
  PressOk();
  EXPECT_FALSE(Form2->Visible());
  // The radiobutton line keeps its 7, since no button was chosen to replace it. The other six
  // values are written as plain text, checkbox3 too, though it was stored as another type, and the
  // foreign "mine" is left in place.
  EXPECT_EQ(ReadFile(path),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"7\"\n\"checkbox1\"=\"1\"\n"
            "\"checkbox2\"=\"1\"\n\"checkbox3\"=\"0\"\n\"checkbox4\"=\"1\"\n\"sensitivity\"=\"27\"\n"
            "\"shift\"=\"99\"\n\"mine\"=\"kept\"\n");
}

// A key deletion line after our values, as a merged export may hold: the window shows what an
// import would leave (nothing, so the first run's settings), and OK writes after the deletion,
// where an import keeps the values.
TEST_F(PreferencesOnFile, AKeyDeletedAfterItsValuesLoadsAsDeletedAndOkWritesAfterTheDeletion) {
  const std::string before =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"2\"\n\"sensitivity\"=\"40\"\n\n"
      "[-HKEY_CURRENT_USER\\Software\\Marqel]\n";
  WriteFile(path, before);
  SetCurrentRegistry(&file);
  application.CreateForm(Form2);
  EXPECT_EQ(Shown(), kFirstRun);
  // Button 3 differs from the 2 in the deleted section, so the last check can tell the new value
  // from the old one.
  Form2->RadioButton3->SetChecked(true);
  PressOk();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  // All earlier text stays, the deleted values included. The new section comes after the deletion
  // line; written into the old section, the values would be deleted again at the next load.
  EXPECT_EQ(ReadFile(path),
            before + "\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"3\"\n\"checkbox1\"=\"1\"\n"
                     "\"checkbox2\"=\"1\"\n\"checkbox3\"=\"1\"\n\"checkbox4\"=\"0\"\n\"sensitivity\"=\"27\"\n"
                     "\"shift\"=\"2\"\n");
  EXPECT_EQ(file.OpenKey("Software")->ReadValue("Marqel", "radiobutton").Value, RegistryValue::Text("3"));
}

// A read-only file: OK shows the store's error, the window stays open, the file stays.
TEST_F(PreferencesOnFile, OkOnAReadOnlyFileShowsTheErrorAndKeepsTheWindowOpen) {
  const std::string before = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"sensitivity\"=\"40\"\n";
  WriteFile(path, before);
  ::chmod(path.c_str(), 0444);
  SetCurrentRegistry(&file);
  application.CreateForm(Form2);
  PressOk();
  // One box only: the save stops at its first failed value and does not go on to report the other
  // six.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Failed to set data for 'radiobutton'"});
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_EQ(ModeOf(path), 0444u);
}

// "sensitivity" is read before "shift", so its 40 is already shown when the error comes. The
// second field shows 1, neither the stored 5 nor the 2 of a first run: after the error nothing is
// put into it.
TEST_F(PreferencesOnFile, AShiftStoredAsANumberStopsTheLoadThere) {
  WriteFile(path, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"sensitivity\"=\"40\"\n\"shift\"=dword:00000005\n");
  SetCurrentRegistry(&file);
  application.CreateForm(Form2);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Invalid data type for 'shift'"});
  EXPECT_EQ(Form2->SpinEdit1->Text(), "40");
  EXPECT_EQ(Form2->SpinEdit2->Text(), "1");
}

}  // namespace
}  // namespace marqel::test
