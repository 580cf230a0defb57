// A strategy on a run state of its own, with fake ports: no Core, no form, no run control. What it
// asks of the run as a whole (RunEvents) and what it draws (MapPainter) is recorded in order.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "advisor/Advisor.h"
#include "advisor/ProgramLink.h"
#include "knowledge/Knowledge.h"
#include "world/Explanation.h"
#include "world/Maps.h"

namespace tobrik::test {
namespace {

struct FakeControls : Controls {
  std::vector<std::string> memo;
  void SetText(Ctl, const std::string&) override {}
  void SetChecked(Ctl, bool) override {}
  void SetVisible(Ctl, bool) override {}
  void MemoClear() override { memo.clear(); }
  void MemoAdd(const std::string& line) override { memo.push_back(line); }
  void LogClear() override {}
  void LogAdd(const LogRow&) override {}
  void LogScroll(int) override {}
  void SetCell(Ctl, int, int, const std::string&) override {}
  void SetScoreTable(const ScoreTable&, char32_t) override {}
};

struct FakeHost : Host {
  std::vector<MessageId> notices;
  void Notify(const Message& m) override { notices.push_back(m.id); }
  void NotifyError(const std::string&, const Message& m) override { notices.push_back(m.id); }
  std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
  void ShowWindow(SecondaryWindow) override {}
  void ShowHelp(const std::string&) override {}
  void CloseMainWindow() override {}
  std::string ExecutableFolder() const override { return "."; }
};

// A program that never runs, and a clock whose timers are only remembered.
struct FakePipe : ProgramPipe {
  int ProgramStart(const std::vector<std::string>&, const std::string&) override { return ENOENT; }
  bool ProgramRunning() const override { return false; }
  int ProgramWrite(const std::string&) override { return EPIPE; }
  void ProgramAwait(std::optional<int>) override {}
  void ProgramStop() override {}
};
struct FakeClock : Clock {
  bool TimerEnabled(Timer) const override { return false; }
  void SetTimerEnabled(Timer, bool) override {}
  int TimerInterval(Timer) const override { return 0; }
  void SetTimerInterval(Timer, int) override {}
  long long ClockMilliseconds() const override { return 0; }
  void SetReplyAlarm(std::optional<long long>) override {}
};

// Every request to the run and every drawing, as one list of names in the order they came.
struct Recorder : RunEvents, MapPainter {
  std::vector<std::string> calls;
  void InitializeRun() override { calls.push_back("InitializeRun"); }
  void StopAutoStepping() override { calls.push_back("StopAutoStepping"); }
  void ArmAutoStepTimers() override { calls.push_back("ArmAutoStepTimers"); }
  void AnnounceGoalInTestMode() override { calls.push_back("AnnounceGoalInTestMode"); }
  void SelectTemporaryGoalRecovery() override { calls.push_back("SelectTemporaryGoalRecovery"); }
  void DrawWorldObstacle(int, int) override {}
  void DrawMapObstacle(int, int) override {}
  void DrawMapVirtualObstacle(int x, int y) override { Draw("virtual", x, y); }
  void DrawMapTemporaryGoal(int x, int y) override { Draw("temporary", x, y); }
  void DrawMapFree(int, int) override {}
  void DrawGoalTiles() override { calls.push_back("goal"); }
  void DrawWorldObstacles() override {}
  void DrawRobotMapTiles() override { calls.push_back("robot map"); }
  void ShowStepCount() override {}
  void DrawSituationPicture(int code) override { calls.push_back("situation " + std::to_string(code)); }
  void Draw(const char* what, int x, int y) {
    calls.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
  }
};

// The gradient method's advisor with nothing but its parts: the robot's map known free west of
// x = 7 and unknown east of it, the goal at (11, 11), the robot at (5, 5) facing north, both
// detectors off.
struct LoneAdvisor : ::testing::Test {
  SharedState S;
  FakeControls controls;
  FakeHost host;
  Recorder recorder;
  Settings settings{controls};
  Randomizer random;
  DecimalFormat format;
  // The explanation's lines as their identifiers: no catalogue is needed to tell them apart.
  Explanation explanation{controls, format, [](const Message& m, const DecimalFormat&) {
                            return std::to_string(static_cast<int>(m.id));
                          }};
  Knowledge knowledge{S, controls, host, random, recorder};
  Maps maps{S, settings, recorder};
  FakePipe pipe;
  FakeClock clock;
  ProgramLink program{S, pipe, explanation, host, clock, recorder};
  Advisor advisor{S, settings, controls, host, random, format, explanation, knowledge, maps, recorder, program};

  LoneAdvisor() {
    for (int x = 0; x < GridSize; ++x)
      for (int y = 0; y < GridSize; ++y) S.RobotMap[x][y] = !InInterior(x, y) ? Obstacle : x < 7 ? Free : Unmapped;
    S.Goal = {11, 11};
    S.Robot = {5, 5};
    S.Heading = North;
    S.PrimaryMethod = 2;
    settings.SetChecked(Ctl::BlindHolesCheckBox, false);
    settings.SetChecked(Ctl::ZonesCheckBox, false);
  }
};

TEST_F(LoneAdvisor, GradientStepArmsTheTimersAndDrawsTheSituation) {
  advisor.RunSelectedStrategy();
  EXPECT_EQ(S.PendingManeuver, MoveNorth);  // north and east are equally near: north comes first
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"ArmAutoStepTimers", "situation 0"}));
  EXPECT_TRUE(host.notices.empty());
}

TEST_F(LoneAdvisor, GradientOnTheGoalStopsTheRunAndSaysSo) {
  S.Robot = S.Goal;
  advisor.RunSelectedStrategy();
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"StopAutoStepping"});
  EXPECT_EQ(host.notices, std::vector<MessageId>{MessageId::RobotReachedGoal});
  ASSERT_EQ(explanation.Lines().size(), 1u);
  EXPECT_EQ(explanation.Lines()[0].id, MessageId::ExplainRobotOnGoal);
  EXPECT_EQ(controls.memo, std::vector<std::string>{std::to_string(static_cast<int>(MessageId::ExplainRobotOnGoal))});
}

// A cycle under each recovery method: what the strategy asks of the run, and in which order.
struct CycleCase {
  int recovery;
  std::vector<std::string> calls;
  std::vector<MessageId> notices;
  int recoveryAfter;
};

class LoneAdvisorCycle : public LoneAdvisor, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(LoneAdvisorCycle, AsksTheRunForWhatTheRecoveryNeeds) {
  const CycleCase& c = GetParam();
  S.RecoveryMethod = c.recovery;
  S.CycleDetected = 1;
  advisor.RunSelectedStrategy();
  EXPECT_EQ(recorder.calls, c.calls);
  EXPECT_EQ(host.notices, c.notices);
  EXPECT_EQ(S.RecoveryMethod, c.recoveryAfter);
}

// Under metric 2 the temporary goal is the unknown cell nearest to the goal: (7, 11).
INSTANTIATE_TEST_SUITE_P(
    Gradient, LoneAdvisorCycle,
    ::testing::Values(CycleCase{0, {"ArmAutoStepTimers", "StopAutoStepping"}, {MessageId::NoRecovery}, 0},
                      CycleCase{1, {"ArmAutoStepTimers", "SelectTemporaryGoalRecovery", "temporary 7,11"}, {}, 3},
                      CycleCase{3, {"ArmAutoStepTimers", "temporary 7,11"}, {}, 3}),
    [](const auto& info) { return "recovery" + std::to_string(info.param.recovery); });

}  // namespace
}  // namespace tobrik::test
