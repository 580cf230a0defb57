// DataFolder: where the programs look for Images/ and tobrik.hlp, in a build folder and in an
// installed tree.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "world/DataFolder.h"

namespace fs = std::filesystem;

namespace {

// A scratch tree prefix/{bin, share/tobrik}, removed at the end.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tobrik-test-data-folder-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(bin());
    fs::create_directories(share());
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path bin() const { return root / "prefix" / "bin"; }
  fs::path share() const { return root / "prefix" / "share" / "tobrik"; }
  static void Help(const fs::path& folder) { std::ofstream(folder / "tobrik.hlp") << "help\n"; }
  static void Images(const fs::path& folder) { fs::create_directory(folder / "Images"); }
  std::string Found() const { return tobrik::DataFolder(bin().string()); }
  fs::path root;
};

TEST_F(DataFolderTest, BesideTheExecutableComesFirst) {
  Images(bin());
  Images(share());
  Help(share());
  EXPECT_EQ(Found(), bin().string());

  // The help file alone marks the folder as well (Images/ given with --images, say).
  fs::remove(bin() / "Images");
  Help(bin());
  EXPECT_EQ(Found(), bin().string());
}

TEST_F(DataFolderTest, InstalledTreeBesideTheBinFolder) {
  Images(share());
  EXPECT_EQ(Found(), share().string());
  fs::remove(share() / "Images");
  Help(share());
  EXPECT_EQ(Found(), share().string());
}

TEST_F(DataFolderTest, NothingAnywhereLeavesTheExecutableFolder) {
  // A file named Images is no picture folder, and an empty share/tobrik holds nothing.
  std::ofstream(bin() / "Images") << "";
  EXPECT_EQ(Found(), bin().string());
}

}  // namespace
