// tobrik-robot --help tells how to try the robot link with the programs as the user has them: their
// paths in a build folder, their names once installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

std::string Output(const fs::path& program) {
  std::string text;
  FILE* pipe = popen(("'" + program.string() + "' --help").c_str(), "r");
  if (!pipe) return text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  pclose(pipe);
  return text;
}

TEST(RobotHelp, NamesTheProgramsAsTheUserHasThem) {
  const fs::path built = fs::path(TOBRIK_PICTURES).parent_path() / "tobrik-robot";
  if (!fs::exists(built)) GTEST_SKIP() << "tobrik-robot is not built";
  // An installed tree: the program in bin/, its data in share/tobrik/.
  const fs::path prefix = fs::temp_directory_path() / ("tobrik-installed-" + std::to_string(getpid()));
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/tobrik/Images");
  fs::copy_file(built, prefix / "bin/tobrik-robot");

  struct Case {
    const char* name;
    fs::path program;
    std::vector<const char*> says, never;
  };
  const Case cases[] = {
      {"build folder",
       built,
       {"  build/bin/tobrik-robot --link /tmp/tobrik-robot", "  scripts/run.sh --port /tmp/tobrik-robot"},
       {}},
      {"installed",
       prefix / "bin/tobrik-robot",
       {"\n  tobrik-robot --link /tmp/tobrik-robot", "\n  tobrik --port /tmp/tobrik-robot"},
       {"build/", "scripts/"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string help = Output(c.program);
    EXPECT_NE(help.find("--link CESTA"), std::string::npos) << help;
    for (const char* text : c.says) EXPECT_NE(help.find(text), std::string::npos) << text << "\n" << help;
    for (const char* text : c.never) EXPECT_EQ(help.find(text), std::string::npos) << text << "\n" << help;
  }
  fs::remove_all(prefix);
}

}  // namespace
}  // namespace tobrik::test
