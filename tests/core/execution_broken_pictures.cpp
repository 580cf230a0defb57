// A picture file that breaks while an automatic run goes on: the run stops at the first error, with
// one notice, and records no step beyond the one that met it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "console/Program.h"
#include "pictures/PictureCache.h"

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

struct BrokenCase {
  const char* name;
  std::vector<const char*> files;
  bool removed;  // removed, or replaced by bytes that are no picture
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenPicture : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPicture, StopsTheAutomaticRunAtTheFirstError) {
  const BrokenCase& c = GetParam();
  const fs::path images = fs::temp_directory_path() / ("tobrik-broken-" + std::string(c.name));
  fs::remove_all(images);
  fs::copy(TOBRIK_PICTURES, images, fs::copy_options::recursive);

  HeadlessProgram p(images.string());
  p.SetDecimalSeparator(U'.');
  p.Start(1, false);
  p.core.EditField(Ctl::ObstacleAmmountEdit, "30");
  p.core.Click(Ctl::GenerateModelButton);
  p.core.Click(Ctl::AutoStepCheckBox);
  p.core.Click(Ctl::SuggestStep);
  p.form.Advance(100);  // a few steps at the start speed
  ASSERT_TRUE(p.form.Checked(Ctl::AutoStepCheckBox));
  const int before = p.core.S.StepCount;
  ASSERT_GT(before, 0);

  for (const char* file : c.files) {
    if (c.removed) {
      fs::remove(images / file);
    } else {
      std::ofstream(images / file, std::ios::binary | std::ios::trunc) << "no picture";
    }
  }
  // The picture board looks at its files again once its check interval has passed.
  std::this_thread::sleep_for(PictureCache::CheckInterval + std::chrono::milliseconds(5));
  p.form.Printed.clear();
  p.form.Advance(1000000);

  std::vector<std::string> notices;
  for (const std::string& line : p.form.Printed)
    if (line.rfind("notice: ", 0) == 0) notices.push_back(line);
  ASSERT_EQ(notices.size(), 1u) << ::testing::PrintToString(notices);
  EXPECT_NE(notices[0].find("sa nepodarilo načítať"), std::string::npos);
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));
  EXPECT_FALSE(p.form.TimerEnabled(Timer::AutoStepTimer));
  // The step that met the error was carried out (a maneuver records at most two); nothing after it.
  EXPECT_LE(p.core.S.StepCount, before + 2);
  EXPECT_EQ(p.core.S.PendingManeuver, NoManeuver);
  fs::remove_all(images);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenPicture,
                         ::testing::Values(BrokenCase{"free_tile_garbled", {"free.bmp"}, false},
                                           BrokenCase{"robot_pictures_removed",
                                                      {"robotn.jpg", "robote.jpg", "robots.jpg", "robotw.jpg"},
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tobrik::test
