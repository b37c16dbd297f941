#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tovan {
namespace {

namespace fs = std::filesystem;

// What went wrong, in English.
std::optional<std::string> english(const std::optional<Text>& failure) {
  if (!failure) return std::nullopt;
  return failure->english();
}

void put(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// What the Open dialog's filter "*.TOP" shows, in either case.
std::vector<std::string> topFiles(const fs::path& folder) {
  std::vector<std::string> shown;
  for (const std::string& name : listing(folder)) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.ends_with(".top")) shown.push_back(name);
  }
  return shown;
}

// A process id that no process has: one of a child that has ended and been reaped.
pid_t deadPid() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

class ReplaceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("tovan-files-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

TEST_F(ReplaceFile, AKilledSaveLeavesTheOldFileWholeAndTheNextSaveCleansUp) {
  const fs::path file = folder() / "SHIELD.TOP";
  const std::string old = "2000,640\r\n0,0,0,0,0\r\n";
  const std::string next(200'000, '7');
  put(file, old);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // The child saves and stops between the write and the rename; it is killed there.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    replaceFileWith(file.string(), next, [&](const std::string& temporary) {
      const std::string line = temporary + "\n";
      if (::write(ready[1], line.data(), line.size()) < 0) ::_exit(3);
      for (;;) ::pause();
    });
    ::_exit(2);  // the save went past the rename: the hook never ran
  }
  ::close(ready[1]);
  std::string temporary;
  char c = 0;
  while (::read(ready[0], &c, 1) == 1 && c != '\n') temporary += c;
  ::close(ready[0]);
  ASSERT_FALSE(temporary.empty()) << "the child never reached the rename";
  const std::string leftover = fs::path(temporary).filename().string();
  EXPECT_EQ(fs::file_size(temporary), next.size()) << "stopped before the write was complete";
  EXPECT_EQ(fs::status(temporary).permissions(), fs::status(file).permissions());
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  EXPECT_EQ(contents(file), old);
  EXPECT_EQ(topFiles(folder()), std::vector<std::string>{"SHIELD.TOP"});
  EXPECT_EQ(listing(folder()), (std::vector<std::string>{"SHIELD.TOP", leftover}));
  EXPECT_EQ(leftover.rfind("SHIELD.TOP.tmp-" + std::to_string(child) + "-", 0), 0u) << leftover;

  ASSERT_EQ(replaceFileWith(file.string(), "new"), std::nullopt);
  EXPECT_EQ(contents(file), "new");
  EXPECT_EQ(listing(folder()), std::vector<std::string>{"SHIELD.TOP"});
}

TEST_F(ReplaceFile, ASaveRemovesOnlyItsOwnDeadOrDayOldTemporaries) {
  const std::string dead = std::to_string(deadPid());
  const std::string live = std::to_string(::getppid());
  struct Case {
    std::string name;
    int hoursOld;
    bool removed;
  };
  const Case cases[] = {
      {"A.TOP.tmp-" + dead + "-1f0c", 0, true},     // its writer was killed
      {"A.TOP.tmp-" + live + "-1f0c", 0, false},    // a save in progress elsewhere
      {"A.TOP.tmp-" + live + "-2a3b", 25, true},    // no save lasts a day
      {"A.TOP.tmp-beef", 0, false},                 // an earlier build's, maybe in progress
      {"A.TOP.tmp-beef0", 25, false},               // not a temporary's name
      {"A.TOP.tmp-c0de", 25, true},                 // an earlier build's, a day old
      {"B.TOP.tmp-" + dead + "-1f0c", 25, false},   // another file's
      {"A.TOP.tmp-notes", 25, false},               // the user's own
      {"A.TOP.tmp-" + dead + "-1F0C", 25, false},   // not as this program names them
      {"A.TOP.tmp--" + dead + "-1f0c", 25, false},  // nor this
      {"A.TOP.tmp-99999999999999999999-1f0c", 25, false},
  };
  const auto now = fs::file_time_type::clock::now();
  for (const Case& c : cases) {
    put(folder() / c.name, "x");
    fs::last_write_time(folder() / c.name, now - std::chrono::hours(c.hoursOld));
  }
  fs::create_directory(folder() / ("A.TOP.tmp-" + dead + "-dddd"));  // a folder is never removed

  ASSERT_EQ(replaceFileWith((folder() / "A.TOP").string(), "saved"), std::nullopt);

  EXPECT_EQ(contents(folder() / "A.TOP"), "saved");
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder() / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder() / ("A.TOP.tmp-" + dead + "-dddd")));
  EXPECT_EQ(topFiles(folder()), std::vector<std::string>{"A.TOP"});
}

TEST_F(ReplaceFile, ATemporaryThatCannotBeMadeIsReportedWithItsFolder) {
  // A name that fits the folder but leaves no room for the temporary's suffix.
  const std::string name = std::string(240, 'A') + ".TOP";
  EXPECT_EQ(english(replaceFileWith((folder() / name).string(), "text")),
            "no new file can be made in the folder " + folder().string() + " (File name too long)");
  EXPECT_TRUE(fs::is_empty(folder()));
}

// A disk that is full: the save's bytes go to /dev/full, which takes none of them.
std::FILE* fullDisk(const std::string&) {
  return std::fopen("/dev/full", "wb");
}

TEST_F(ReplaceFile, AFullDiskIsNamedAndWhatItLeavesIsSaidOfANewNameAndOfAnOldOne) {
  put(folder() / "OLD.TOP", "old contents");
  const std::string text(100'000, '7');
  EXPECT_EQ(english(replaceFileWith((folder() / "NEW.TOP").string(), text, {}, fullDisk)),
            "the file could not be written to its end (the disk is full), so no file was made");
  EXPECT_EQ(english(replaceFileWith((folder() / "OLD.TOP").string(), text, {}, fullDisk)),
            "the file could not be written to its end (the disk is full), so an existing file "
            "of that name was kept as it was");
  EXPECT_EQ(contents(folder() / "OLD.TOP"), "old contents");
  EXPECT_EQ(listing(folder()), std::vector<std::string>{"OLD.TOP"});
}

// A name that is not a file is named as what it is and left as it was; a link is written
// through to the file it names, made if it is not there, and stays a link.
TEST_F(ReplaceFile, ANameThatIsNoFileIsNamedAndALinkIsWrittenThrough) {
  const fs::path f = folder();
  ASSERT_EQ(::mkfifo((f / "PIPE.TOP").c_str(), 0600), 0);
  fs::create_directory(f / "DIR.TOP");
  fs::create_symlink("LOOP2.TOP", f / "LOOP1.TOP");
  fs::create_symlink("LOOP1.TOP", f / "LOOP2.TOP");
  fs::create_symlink("DIR.TOP", f / "TODIR.TOP");
  fs::create_symlink("no/such/folder/X.TOP", f / "LOST.TOP");
  fs::create_directory(f / "real");
  fs::create_symlink("real/NEW.TOP", f / "DANGLING.TOP");
  put(f / "real" / "OLD.TOP", "old");
  fs::create_symlink(f / "real" / "OLD.TOP", f / "LINKED.TOP");
  const std::vector<std::string> before = listing(f);

  const struct {
    const char* name;
    std::string says;
  } refused[] = {
      {"PIPE.TOP", "that name belongs to a named pipe (FIFO), not a file"},
      {"DIR.TOP", "that name belongs to a folder, not a file"},
      {"LOOP1.TOP", "that name is a link that leads round in a circle"},
      {"TODIR.TOP",
       "that name is a link to " + (f / "DIR.TOP").string() + ", a folder, not a file"},
      {"LOST.TOP", "that name is a link to " + (f / "no/such/folder/X.TOP").string() +
                       ", in a folder that does not exist"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(english(replaceFileWith((f / r.name).string(), "text")), r.says);
    EXPECT_EQ(english(notAFile((f / r.name).string())).value_or("a file"),
              r.name == std::string("LOST.TOP")
                  ? "that name is a link to " + (f / "no/such/folder/X.TOP").string() +
                        ", which is not there"
                  : r.says);
  }
  EXPECT_TRUE(fs::is_fifo(f / "PIPE.TOP"));
  EXPECT_TRUE(fs::is_empty(f / "DIR.TOP"));

  for (const char* name : {"DANGLING.TOP", "LINKED.TOP"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(replaceFileWith((f / name).string(), name), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(f / name));
    EXPECT_EQ(notAFile((f / name).string()), std::nullopt);
    EXPECT_EQ(contents(f / name), name);
  }
  EXPECT_EQ(fs::read_symlink(f / "DANGLING.TOP"), "real/NEW.TOP");
  EXPECT_EQ(listing(f), before);
  EXPECT_EQ(listing(f / "real"), (std::vector<std::string>{"NEW.TOP", "OLD.TOP"}));

  // As the File menu names it, without folder, from the folder it is in.
  const fs::path here = fs::current_path();
  fs::current_path(f / "real");
  fs::create_symlink("NEAR.TOP", "HERE.TOP");
  const auto saved = replaceFileWith("HERE.TOP", "near");
  fs::current_path(here);
  EXPECT_EQ(saved, std::nullopt);
  EXPECT_TRUE(fs::is_symlink(f / "real" / "HERE.TOP"));
  EXPECT_EQ(contents(f / "real" / "NEAR.TOP"), "near");
}

// A run's own folder: a new unforeseeable name each time, open to no one else; a link, another
// user's folder or one open to others is refused, and a link is never followed.
TEST_F(ReplaceFile, APrivateFolderIsNewAndClosedAndNothingElsePassesForOne) {
  const PrivateFolder a = makePrivateFolder(folder().string(), "run");
  const PrivateFolder b = makePrivateFolder(folder().string(), "run");
  ASSERT_FALSE(a.path.empty()) << a.error;
  ASSERT_FALSE(b.path.empty()) << b.error;
  EXPECT_NE(a.path, b.path);
  for (const std::string& made : {a.path, b.path}) {
    EXPECT_EQ(fs::path(made).parent_path(), folder());
    EXPECT_EQ(fs::path(made).filename().string().size(), std::string("run-XXXXXX").size());
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    EXPECT_EQ(notPrivate(made), std::nullopt);
  }

  const fs::path link = folder() / "link", open = folder() / "open", theirs = folder() / "theirs";
  fs::create_directory_symlink(a.path, link);
  fs::create_directory(open);
  fs::permissions(open, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_EQ(notPrivate(link.string()), link.string() + " is a link, not a folder");
  EXPECT_EQ(notPrivate(open.string()), open.string() + " is open to other users");
  EXPECT_EQ(notPrivate((folder() / "none").string()),
            (folder() / "none").string() + " cannot be opened (No such file or directory)");
  put(folder() / "file", "x");
  EXPECT_EQ(notPrivate((folder() / "file").string()),
            (folder() / "file").string() + " is not a folder");
  fs::create_directory(theirs);
  fs::permissions(theirs, fs::perms::owner_all);
  if (::chown(theirs.c_str(), 65534, 65534) == 0) {  // only root may give a folder away
    EXPECT_EQ(notPrivate(theirs.string()), theirs.string() + " belongs to another user (65534)");
  }
  EXPECT_EQ(
      makePrivateFolder((folder() / "none").string(), "run").error,
      "no folder can be made in " + (folder() / "none").string() + " (No such file or directory)");
}

}  // namespace
}  // namespace tovan
