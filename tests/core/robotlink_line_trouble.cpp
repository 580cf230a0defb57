// The robot line when something is wrong with it: a step sent to no robot, a reply that does not
// come, and a flood of bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RobotLinkFixture.h"
#include "robotlink/Commands.h"
#include "robotlink/LinkStatus.h"

namespace tobrik::test {
namespace {

const std::string NoRobotText = SlovakWords(msg::NoRobotConnected);

int CountOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// An automatic run "V reále" with the gradient, started and at its first command.
void StartAutomaticRun(Program& p) {
  p.core.Click(Ctl::PrimaryMethod2);
  p.core.Click(Ctl::RealityRadioButton);
  p.core.Click(Ctl::AutoStepCheckBox);
  p.core.Click(Ctl::SuggestStep);
  p.form.Advance(6000);
}

// ---- a step sent nowhere --------------------------------------------------------------------------
// "Bez robota", and a port that could not be opened: the run does not stand at step 0 in silence.
class RobotLinkNowhere : public ::testing::TestWithParam<bool> {};

TEST_P(RobotLinkNowhere, TheFirstStepSaysSoAndEveryStepStopsTheRun) {
  const bool noRobot = GetParam();
  Program p;
  p.form.SerialSetPortName(noRobot ? "" : "COM1");
  if (!noRobot) p.form.SerialClose();  // as after a failed opening: the line is not open
  StartAutomaticRun(p);
  EXPECT_EQ(p.Notices(), std::vector<std::string>{NoRobotText});
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));
  EXPECT_FALSE(p.form.TimerEnabled(Timer::AutoStepTimerReal));
  EXPECT_FALSE(p.form.TimerEnabled(Timer::RealTimer));
  EXPECT_EQ(p.S().StepCount, 0);

  // Started again: stopped again, without a second notice.
  p.form.Printed.clear();
  StartAutomaticRun(p);
  EXPECT_EQ(p.Notices(), std::vector<std::string>{});
  EXPECT_FALSE(p.form.Checked(Ctl::AutoStepCheckBox));

  // A port chosen again ("Port robota…") that does not open says it again at its first step.
  p.form.Printed.clear();
  p.core.robot.ReopenPort("");
  p.S().PendingManeuver = 101;
  p.core.run.ExecuteStep();
  EXPECT_EQ(p.Notices(), std::vector<std::string>{NoRobotText});
}

INSTANTIATE_TEST_SUITE_P(Lines, RobotLinkNowhere, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "no_robot" : "port_not_open"; });

TEST(RobotLinkNowhere, AnOpenLineAndTheReleaseSayNothing) {
  RealityProgram p;
  p.form.Advance(10000);  // the release goes out at start, also with no robot
  p.S().PendingManeuver = 101;
  p.core.run.ExecuteStep();
  EXPECT_EQ(p.Sent(), "uf");
  EXPECT_EQ(p.Notices(), std::vector<std::string>{});

  Program none;
  none.form.SerialSetPortName("");
  none.form.Advance(10000);
  EXPECT_EQ(none.Notices(), std::vector<std::string>{});
}

// ---- a reply that does not come ---------------------------------------------------------------------
// What comes back after "f" has gone out, and whether the robot then counts as silent 15 s later.
struct AfterCommand {
  const char* name;
  std::string chunk;      // arrives 2 s after the command; empty: nothing
  int pendingAfterwards;  // a command sent 1 s after that (0: none)
  bool silent;
};

std::ostream& operator<<(std::ostream& os, const AfterCommand& c) { return os << c.name; }

class RobotLinkReplyTimeLimit : public ::testing::TestWithParam<AfterCommand> {};

TEST_P(RobotLinkReplyTimeLimit, OnlySilenceAfterAStepCommandIsReported) {
  const AfterCommand c = GetParam();
  RealityProgram p;
  p.Place({5, 5}, North, 101, 0);
  p.core.run.ExecuteStep();
  p.form.Advance(2000);
  if (!c.chunk.empty()) p.form.Receive(c.chunk);
  p.form.Advance(1000);
  if (c.pendingAfterwards) {
    p.S().PendingManeuver = c.pendingAfterwards;
    p.core.run.ExecuteStep();
  }
  p.form.Printed.clear();
  p.form.Advance(11999);
  EXPECT_EQ(p.Notices(), std::vector<std::string>{});
  p.form.Advance(60000);
  const std::string text = SlovakWords(msg::NoReplyFromRobot(CommandForward, 15));
  EXPECT_EQ(p.Notices(), c.silent ? std::vector<std::string>{text} : std::vector<std::string>{});
  EXPECT_EQ(CountOf(p.form.Memo(), text), c.silent ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RobotLinkReplyTimeLimit,
                         ::testing::Values(AfterCommand{"nothing", "", 0, true},
                                           AfterCommand{"its_reply", "\xEE", 0, false},
                                           AfterCommand{"a_garbled_reply", "\x55", 0, false},
                                           // A turn in place is answered by nothing: after it nothing is awaited.
                                           AfterCommand{"a_turn_sent_after_it", "", FaceEast, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RobotLinkReplyTimeLimit, EachStepCommandWaitsAnewAndTheLimitCanBeChosen) {
  RealityProgram p;
  p.core.robot.SetReplyTimeLimit(30000);
  p.Place({5, 5}, North, 105, 0);
  p.core.run.ExecuteStep();
  p.form.Advance(20000);
  p.form.Receive("\xEE");  // "g" goes out now and is awaited from now on
  EXPECT_EQ(p.Sent(), "fug");
  p.form.Advance(29999);
  EXPECT_EQ(p.Notices(), std::vector<std::string>{});
  p.form.Advance(1);
  EXPECT_EQ(p.Notices(), std::vector<std::string>{SlovakWords(msg::NoReplyFromRobot(CommandLeftForward, 30))});
  // The late reply is taken as ever.
  p.form.Receive("\xEE");
  EXPECT_EQ(p.S().Robot, (Cell{4, 6}));
  EXPECT_EQ(p.S().PendingManeuver, NoManeuver);
}

// ---- a flood of bytes -------------------------------------------------------------------------------
struct Flood {
  size_t bytes;
  std::string shown;  // how the chunk is named in the memo and the status
};

std::ostream& operator<<(std::ostream& os, const Flood& f) { return os << f.bytes << " bytes"; }

class RobotLinkFlood : public ::testing::TestWithParam<Flood> {};

TEST_P(RobotLinkFlood, AChunkIsBoundedAndShownByItsFirstBytes) {
  const Flood f = GetParam();
  RealityProgram p;
  p.Place({5, 5}, North, 101, 0);
  p.form.Receive(std::string(f.bytes, '\x55'));
  EXPECT_EQ(p.form.WaitingBytes(), "");
  EXPECT_EQ(p.form.Memo().back(),
            "Robot poslal neočakávanú odpoveď " + f.shown + ", jeho skutočná poloha nemusí zodpovedať mape.");
  EXPECT_NE(p.core.robot.LinkStatusLine().find("odpoveď " + f.shown + " (neprijatá odpoveď)"), std::string::npos);
  EXPECT_LT(p.core.robot.LinkStatusLine().size(), 200u);
  EXPECT_EQ(p.S().PendingManeuver, 101);
  // The robot's reply after the flood is still taken.
  p.form.Receive("\xEE");
  EXPECT_EQ(p.S().Robot, (Cell{5, 6}));
}

const std::string Eight = "55 55 55 55 55 55 55 55";

INSTANTIATE_TEST_SUITE_P(Sizes, RobotLinkFlood,
                         ::testing::Values(Flood{8, Eight}, Flood{9, Eight + " … (spolu 9 bajtov)"},
                                           Flood{4096, Eight + " … (spolu 4096 bajtov)"},
                                           Flood{4097, Eight + " … (spolu 4096 bajtov)"},
                                           Flood{1 << 20, Eight + " … (spolu 4096 bajtov)"}),
                         [](const auto& info) { return std::to_string(info.param.bytes); });

TEST(RobotLinkFlood, TheNewestBytesAreKept) {
  RealityProgram p;
  p.Place({5, 5}, North, 101, 0);
  // While the model is selected the bytes wait; of a flood only the newest.
  p.core.settings.SetChecked(Ctl::RealityRadioButton, false);
  p.form.Receive(std::string(100000, '\x55') + "\xEE");
  EXPECT_EQ(p.form.WaitingBytes().size(), static_cast<size_t>(MaxWaitingBytes));
  EXPECT_EQ(p.form.WaitingBytes().back(), '\xEE');
}

}  // namespace
}  // namespace tobrik::test
