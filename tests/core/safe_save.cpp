// What a save does with what it finds at the name it is given: links, pipes, devices, folders that
// take no new file, names near the system's limit, and files of other owners.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "Fixture.h"
#include "console/Batch.h"
#include "world/SafeSave.h"

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class SaveTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tobrik-save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

// A save through a symbolic link writes the file the link points to and leaves the link a link.
TEST_F(SaveTarget, LinksAreFollowedToTheFileTheyName) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;  // makes "link" and whatever it points to
    const char* file;                           // the file that must hold the new contents
  };
  const Case cases[] = {
      {"relative",
       [](const fs::path& d) {
         Put(d / "maze.blu", "old");
         fs::create_symlink("maze.blu", d / "link");
       },
       "maze.blu"},
      {"absolute",
       [](const fs::path& d) {
         fs::create_directories(d / "sub");
         Put(d / "sub/maze.blu", "old");
         fs::create_symlink(d / "sub/maze.blu", d / "link");
       },
       "sub/maze.blu"},
      {"into a folder, relative to the link's own folder",
       [](const fs::path& d) {
         fs::create_directories(d / "sub");
         Put(d / "sub/maze.blu", "old");
         fs::create_symlink("sub/maze.blu", d / "link");
       },
       "sub/maze.blu"},
      {"a link to a link",
       [](const fs::path& d) {
         Put(d / "maze.blu", "old");
         fs::create_symlink("maze.blu", d / "middle");
         fs::create_symlink("middle", d / "link");
       },
       "maze.blu"},
      {"pointing to nothing yet", [](const fs::path& d) { fs::create_symlink("new.blu", d / "link"); }, "new.blu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(dir_);
    EXPECT_EQ(SaveFile(Path("link"), "new"), SaveResult::Saved);
    EXPECT_TRUE(fs::is_symlink(dir_ / "link"));
    EXPECT_EQ(Slurp(dir_ / c.file), "new");
  }
  // A loop of links names no file.
  fs::create_symlink("loop-b", dir_ / "loop-a");
  fs::create_symlink("loop-a", dir_ / "loop-b");
  EXPECT_EQ(SaveFile(Path("loop-a"), "new"), SaveResult::CannotOpen);
  EXPECT_TRUE(fs::is_symlink(dir_ / "loop-a"));
}

// A pipe is refused at once, with or without a reader at its other end; a character device is
// written; a folder is refused. Nothing waits: a pipe without a reader used to hold the program.
TEST_F(SaveTarget, PipesAndFoldersAreRefusedAndDevicesWritten) {
  const auto previous = std::signal(SIGALRM, SIG_DFL);
  alarm(20);  // a save that waits for a reader ends the test program instead of holding it
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0666), 0);
  EXPECT_EQ(SaveFile(Path("pipe"), "new"), SaveResult::CannotOpen);  // nobody reads it
  // A pipe that a program reads is written to it, as `--csv /dev/stdout | sort` wants.
  const int reader = open(Path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(CanSave(Path("pipe")));
  EXPECT_EQ(SaveFile(Path("pipe"), "new"), SaveResult::Saved);
  char buffer[8];
  EXPECT_EQ(read(reader, buffer, sizeof buffer), 3);
  EXPECT_EQ(std::string(buffer, 3), "new");
  close(reader);
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
  alarm(0);
  std::signal(SIGALRM, previous);

  EXPECT_EQ(SaveFile("/dev/null", "new"), SaveResult::Saved);
  EXPECT_TRUE(CanSave("/dev/null"));
  fs::create_directories(dir_ / "folder");
  EXPECT_EQ(SaveFile(Path("folder"), "new"), SaveResult::CannotOpen);
  EXPECT_FALSE(CanSave(Path("folder")));
}

// Names up to the system's limit of 255 bytes save like any other, also when the limit falls in the
// middle of a character; the temporary file beside them is shortened, and no file is left over.
TEST_F(SaveTarget, NamesUpToTheLimitSave) {
  const std::string twoByte = "č";
  for (const std::string& name : {std::string(255, 'a'), std::string(251, 'a') + ".blu", std::string(1, 'a') + [&] {
                                    std::string s;
                                    while (s.size() + twoByte.size() <= 254) s += twoByte;
                                    return s;
                                  }()}) {
    SCOPED_TRACE(name.size());
    ASSERT_LE(name.size(), 255u);
    EXPECT_TRUE(CanSave(Path(name)));
    EXPECT_EQ(SaveFile(Path(name), "new"), SaveResult::Saved);
    EXPECT_EQ(SaveFile(Path(name), "newer"), SaveResult::Saved);
    EXPECT_EQ(Slurp(dir_ / name), "newer");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
    fs::remove(dir_ / name);
  }
  // Past the limit no file can have the name.
  EXPECT_EQ(SaveFile(Path(std::string(256, 'a')), "new"), SaveResult::CannotOpen);
  EXPECT_FALSE(CanSave(Path(std::string(256, 'a'))));
  EXPECT_TRUE(fs::is_empty(dir_));
}

// A writable file in a folder that takes no new files is written in place; a new file there, or a
// read-only file, cannot be saved. Permissions do not stop root, so the saves run in a child
// process that takes another user's identity when the tests run as root.
TEST_F(SaveTarget, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
  Put(dir_ / "maze.blu", "old");
  Put(dir_ / "locked.blu", "old");
  fs::permissions(dir_ / "maze.blu", fs::perms::all);
  fs::permissions(dir_ / "locked.blu", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    int failures = 0;
    failures += !CanSave(Path("maze.blu"));
    failures += SaveFile(Path("maze.blu"), "new") != SaveResult::Saved;
    failures += CanSave(Path("other.blu"));
    failures += SaveFile(Path("other.blu"), "new") != SaveResult::CannotOpen;
    failures += CanSave(Path("locked.blu"));
    failures += SaveFile(Path("locked.blu"), "new") != SaveResult::CannotOpen;
    _exit(failures);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Slurp(dir_ / "maze.blu"), "new");
  EXPECT_EQ(Slurp(dir_ / "locked.blu"), "old");
  EXPECT_FALSE(fs::exists(dir_ / "other.blu"));
}

// A replaced file keeps its owner and group (only root can give a file to another user).
TEST_F(SaveTarget, ReplacedFileKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another owner to replace";
  Put(dir_ / "maze.blu", "old");
  ASSERT_EQ(chown(Path("maze.blu").c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod(Path("maze.blu").c_str(), 0640), 0);
  EXPECT_EQ(SaveFile(Path("maze.blu"), "new"), SaveResult::Saved);
  struct stat st {};
  ASSERT_EQ(stat(Path("maze.blu").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Slurp(dir_ / "maze.blu"), "new");
}

// Every file the program writes goes through the same save: a write that fails half-way (here:
// beyond the file size limit, as on a full disk) leaves the old file whole and no other file behind.
TEST_F(SaveTarget, FailedWritesOfPicturesAndBatchFilesKeepTheOldFile) {
  struct Case {
    const char* name;
    const char* file;
    std::function<bool(const std::string&)> write;  // given the file's path; false when no failure was reported
  };
  const auto batch = [](const char* option, const std::string& path) {
    std::ostringstream out, err;
    return batch::RunBatch({"--mazes", "1", "--obstacles", "0", "--config", "gradient/temporary/goal/on", option, path},
                           out, err) == 1 &&
           err.str().find("nemožno zapísať " + path) != std::string::npos;
  };
  const auto click = [](Ctl control) {
    Program p;
    try {
      p.core.Click(control);
    } catch (const PlatformError& e) {
      return std::string(e.what()).find("sa nepodarilo zapísať") != std::string::npos;
    }
    return false;
  };
  const Case cases[] = {
      {"Ulož ako obrázok", "bludisko.bmp", [&](const std::string&) { return click(Ctl::SaveAsImageButton); }},
      {"a click on the graph", "graf.bmp", [&](const std::string&) { return click(Ctl::ProgressGraphImage); }},
      {"--csv", "runs.csv", [&](const std::string& path) { return batch("--csv", path); }},
      {"--chart", "chart.png", [&](const std::string& path) { return batch("--chart", path); }},
  };
  // The pictures are exported to the current folder; it is restored however the test ends.
  struct Restore {
    fs::path folder = fs::current_path();
    ~Restore() { fs::current_path(folder); }
  } restore;
  fs::current_path(dir_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(dir_ / c.file, "old");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 8;  // less than any of the files
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool reported = c.write(Path(c.file));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(reported);
    EXPECT_EQ(Slurp(dir_ / c.file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
    fs::remove(dir_ / c.file);
  }
}

// The batch checks the names of its files before its runs: a typo costs no computation.
TEST_F(SaveTarget, BatchRefusesFilesItCannotWriteBeforeItsRuns) {
  fs::create_directories(dir_ / "folder");
  for (const auto& [option, path] : std::vector<std::pair<std::string, std::string>>{
           {"--csv", Path("missing/runs.csv")}, {"--chart", Path("folder")}, {"--csv", Path("runs.csv/x")}}) {
    SCOPED_TRACE(option + " " + path);
    std::ostringstream out, err;
    EXPECT_EQ(batch::RunBatch({"--mazes", "1", "--obstacles", "0", option, path}, out, err), 2);
    EXPECT_EQ(out.str(), "");  // no table: no run was made
    EXPECT_EQ(err.str(), "error: nemožno zapísať " + path + "\n");
  }
}

}  // namespace
}  // namespace tobrik::test
