// The robot's replies: every transition of the reply machine (north written out, the other headings
// by rotation), the replies a state does not accept, chunks that are no reply, replies that would
// leave the map, and random chunks in random states.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "RobotLinkFixture.h"

namespace tobrik::test {
namespace {

constexpr const char* Executed = "Navrhovaný krok bol vykonaný";

// The memo after a chunk that the reply machine did not take, hex as the line names the bytes.
std::vector<std::string> NotTaken(const std::string& hex) {
  return {Executed, "Robot poslal neočakávanú odpoveď " + hex + ", jeho skutočná poloha nemusí zodpovedať mape."};
}

const std::string EE = "\xEE", F0 = "\xF0";

// ---- the transitions ----------------------------------------------------------------------------
// One done reply from (5, 5): where the robot ends and which way it faces, and what is sent next
// ("" when the maneuver ends). The blocked variant of each row leaves the robot at (5, 5), marks the
// cell it would have entered and ends the maneuver with the same heading.
struct Transition {
  int maneuver, phase, heading;
  bool backward;  // the step is backward: done F0, blocked E9..EB
  Cell end;
  int headingAfter;
  std::string next;
};

std::ostream& operator<<(std::ostream& os, const Transition& t) {
  return os << t.maneuver << " phase " << t.phase << " heading " << t.heading;
}

const Cell Start{5, 5};

// The robot facing north, row by row; the moves 11..14 are given with the heading the move table
// leaves, and the last rows are cases with other headings worth reading on their own.
const std::vector<Transition> NorthRows = {
    {11, 0, 1, false, {5, 6}, 1, ""},
    {12, 0, 2, false, {6, 5}, 2, ""},
    {13, 0, 1, true, {5, 4}, 1, ""},
    {14, 0, 4, false, {4, 5}, 4, ""},
    {101, 0, 1, false, {5, 6}, 1, ""},
    {102, 0, 1, false, {6, 5}, 2, ""},
    {103, 0, 1, false, {4, 5}, 4, ""},
    {104, 0, 1, true, {5, 4}, 1, ""},
    {105, 1, 1, false, {5, 6}, 1, "g"},
    {105, 2, 1, false, {4, 5}, 4, ""},
    {106, 1, 1, false, {5, 6}, 1, "h"},
    {106, 2, 1, false, {6, 5}, 2, ""},
    {107, 1, 1, false, {4, 5}, 4, "h"},
    {107, 2, 4, false, {5, 6}, 1, ""},
    {108, 1, 1, false, {6, 5}, 2, "g"},
    {108, 2, 2, false, {5, 6}, 1, ""},
    {109, 1, 1, false, {4, 5}, 4, "g"},
    {109, 2, 4, false, {5, 4}, 3, ""},
    {110, 1, 1, false, {6, 5}, 2, "h"},
    {110, 2, 2, false, {5, 4}, 3, ""},
    {111, 1, 1, true, {5, 4}, 1, "g"},
    {111, 2, 1, false, {4, 5}, 4, ""},
    {112, 1, 1, true, {5, 4}, 1, "h"},
    {112, 2, 1, false, {6, 5}, 2, ""},
    // The robot backed north with "b": it keeps facing south.
    {11, 0, 3, true, {5, 6}, 3, ""},
    // R from west ends facing north.
    {102, 0, 4, false, {5, 6}, 1, ""},
    // BL facing east: back west, keep east, then turn left and step north.
    {111, 1, 2, true, {4, 5}, 2, "g"},
    {111, 2, 2, false, {5, 6}, 1, ""},
};

// The same transition with the whole picture turned by quarter turns to the right around (5, 5).
Transition Rotated(Transition t, int quarterTurns) {
  auto turn = [&](int heading) { return (heading - 1 + quarterTurns) % 4 + 1; };
  int dx = t.end.x - Start.x, dy = t.end.y - Start.y;
  for (int i = 0; i < quarterTurns; ++i) std::tie(dx, dy) = std::make_tuple(dy, -dx);
  t.end = {Start.x + dx, Start.y + dy};
  t.heading = turn(t.heading);
  t.headingAfter = turn(t.headingAfter);
  if (t.maneuver >= 11 && t.maneuver <= 14) t.maneuver = 10 + turn(t.maneuver - 10);
  return t;
}

class RobotLinkTransitions : public ::testing::TestWithParam<std::tuple<Transition, int>> {};

TEST_P(RobotLinkTransitions, DoneMovesTheRobotAndContinuesOrEnds) {
  const Transition t = Rotated(std::get<0>(GetParam()), std::get<1>(GetParam()));
  RealityProgram p;
  p.Place(Start, t.heading, t.maneuver, t.phase);
  p.form.Receive(t.backward ? F0 : EE);
  EXPECT_EQ(p.S().Robot, t.end);
  EXPECT_EQ(p.S().RobotMap[t.end.x][t.end.y], Free);
  EXPECT_EQ(p.S().Heading, t.headingAfter);
  EXPECT_EQ(p.Sent(), t.next);
  if (t.next.empty()) {
    EXPECT_EQ(p.S().PendingManeuver, NoManeuver);
    EXPECT_EQ(p.S().LinkPhase, 0);
    EXPECT_TRUE(p.form.TimerEnabled(Timer::RealTimer));
  } else {
    EXPECT_EQ(p.S().PendingManeuver, t.maneuver);
    EXPECT_EQ(p.S().LinkPhase, 2);
    EXPECT_FALSE(p.form.TimerEnabled(Timer::RealTimer));  // the run waits for the second reply
  }
  EXPECT_EQ(p.form.TimerInterval(Timer::RealTimer), UntouchedInterval);
  EXPECT_EQ(p.S().StepCount, 1);
  ASSERT_EQ(p.form.Log().size(), 1u);
  EXPECT_EQ(p.form.Log()[0].cells[1], std::to_string(PositionCode(t.end.x, t.end.y)));
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{Executed});
  EXPECT_EQ(p.S().StepExecuted, 1);
  EXPECT_EQ(p.form.Text(Ctl::StepCounterLabel), "1");
  EXPECT_EQ(p.form.Text(Ctl::CodeLabel), std::to_string(p.core.knowledge.ComputeSituationCode(t.end.x, t.end.y)));
}

TEST_P(RobotLinkTransitions, BlockedMarksTheCellAndEndsWithTheRunTimerReset) {
  const Transition t = Rotated(std::get<0>(GetParam()), std::get<1>(GetParam()));
  for (int variant = 0; variant < 3; ++variant) {
    RealityProgram p;
    p.Place(Start, t.heading, t.maneuver, t.phase);
    p.form.Receive(std::string(1, static_cast<char>((t.backward ? 0xE9 : 0xE6) + variant)));
    EXPECT_EQ(p.S().Robot, Start);
    EXPECT_EQ(p.S().RobotMap[t.end.x][t.end.y], Obstacle);
    EXPECT_EQ(p.S().Heading, t.headingAfter);  // a turn before the step has been made
    EXPECT_EQ(p.Sent(), "");
    EXPECT_EQ(p.S().PendingManeuver, NoManeuver);
    EXPECT_EQ(p.S().LinkPhase, 0);
    EXPECT_TRUE(p.form.TimerEnabled(Timer::RealTimer));
    EXPECT_EQ(p.form.TimerInterval(Timer::RealTimer), BlockedInterval);
    EXPECT_EQ(p.S().StepCount, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryHeading, RobotLinkTransitions,
                         ::testing::Combine(::testing::ValuesIn(NorthRows), ::testing::Values(0, 1, 2, 3)),
                         [](const auto& info) { return ReadableName(info); });

// A catalogue maneuver waits for replies of one direction (a move 11..14 accepts both): a reply of the
// other direction is not this state's reply, nothing changes, but it is a step.
std::vector<Transition> ManeuverRows() {
  std::vector<Transition> rows;
  for (const Transition& t : NorthRows)
    if (t.maneuver > 100) rows.push_back(t);
  return rows;
}

class RobotLinkOtherDirection : public ::testing::TestWithParam<std::tuple<Transition, int>> {};

TEST_P(RobotLinkOtherDirection, RepliesAreRecordedOnly) {
  const Transition t = Rotated(std::get<0>(GetParam()), std::get<1>(GetParam()));
  using Reply = std::pair<std::string, std::string>;  // the byte and its hex
  for (const auto& [reply, hex] :
       t.backward ? std::vector<Reply>{{EE, "EE"}, {"\xE6", "E6"}, {"\xE7", "E7"}, {"\xE8", "E8"}}
                  : std::vector<Reply>{{F0, "F0"}, {"\xE9", "E9"}, {"\xEA", "EA"}, {"\xEB", "EB"}}) {
    RealityProgram p;
    p.Place(Start, t.heading, t.maneuver, t.phase);
    const Grid map = p.S().RobotMap;
    p.form.Receive(reply);
    EXPECT_EQ(p.S().Robot, Start);
    EXPECT_EQ(p.S().RobotMap, map);
    EXPECT_EQ(p.S().Heading, t.heading);
    EXPECT_EQ(p.S().PendingManeuver, t.maneuver);
    EXPECT_EQ(p.S().LinkPhase, t.phase);
    EXPECT_EQ(p.Sent(), "");
    EXPECT_FALSE(p.form.TimerEnabled(Timer::RealTimer));
    EXPECT_EQ(p.S().StepCount, 1);
    EXPECT_EQ(p.form.Memo(), NotTaken(hex));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryHeading, RobotLinkOtherDirection,
                         ::testing::Combine(::testing::ValuesIn(ManeuverRows()), ::testing::Values(0, 1, 2, 3)),
                         [](const auto& info) { return ReadableName(info); });

// ---- whole maneuvers ------------------------------------------------------------------------------
TEST(RobotLinkReplies, ForwardThenLeftFromFiveFiveFacingNorth) {
  for (const bool secondBlocked : {false, true}) {
    RealityProgram p;
    p.Place({5, 5}, North, 105, 0);
    p.core.run.ExecuteStep();
    EXPECT_EQ(p.Sent(), "f");
    EXPECT_EQ(p.S().LinkPhase, 1);

    p.form.Receive(EE);
    EXPECT_EQ(p.S().Robot, (Cell{5, 6}));
    EXPECT_EQ(p.S().RobotMap[5][6], Free);
    EXPECT_EQ(p.S().LinkPhase, 2);
    EXPECT_EQ(p.Sent(), "g");
    EXPECT_EQ(p.S().StepCount, 1);
    EXPECT_EQ(p.S().Heading, North);

    p.form.Receive(secondBlocked ? "\xE7" : EE);
    EXPECT_EQ(p.S().Robot, secondBlocked ? (Cell{5, 6}) : (Cell{4, 6}));
    EXPECT_EQ(p.S().RobotMap[4][6], secondBlocked ? Obstacle : Free);
    EXPECT_EQ(p.S().Heading, West);
    EXPECT_EQ(p.S().PendingManeuver, NoManeuver);
    EXPECT_EQ(p.S().LinkPhase, 0);
    EXPECT_TRUE(p.form.TimerEnabled(Timer::RealTimer));
    EXPECT_EQ(p.form.TimerInterval(Timer::RealTimer), secondBlocked ? BlockedInterval : UntouchedInterval);
    EXPECT_EQ(p.S().StepCount, 2);
  }
}

TEST(RobotLinkReplies, AReplyWhileNothingIsPendingIsAStepOnly) {
  RealityProgram p;
  p.Place({5, 5}, East, NoManeuver, 0);
  p.form.MemoAdd("older line");
  const Grid map = p.S().RobotMap;
  p.form.Receive(EE);
  EXPECT_EQ(p.S().Robot, (Cell{5, 5}));
  EXPECT_EQ(p.S().Heading, East);
  EXPECT_EQ(p.S().RobotMap, map);
  EXPECT_EQ(p.S().StepCount, 1);
  EXPECT_EQ(p.form.Memo(), NotTaken("EE"));
  EXPECT_FALSE(p.form.TimerEnabled(Timer::RealTimer));
}

// States that wait for no reply: a two-command maneuver without its phase, turns, NoMove, others.
class RobotLinkNoRow : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(RobotLinkNoRow, RepliesAreStepsThatChangeNothingElse) {
  const auto [maneuver, phase] = GetParam();
  RealityProgram p;
  p.Place({5, 5}, South, maneuver, phase);
  const Grid map = p.S().RobotMap;
  p.form.Receive(EE);
  EXPECT_EQ(p.S().Robot, (Cell{5, 5}));
  EXPECT_EQ(p.S().RobotMap, map);
  EXPECT_EQ(p.S().Heading, South);
  EXPECT_EQ(p.S().PendingManeuver, maneuver);
  EXPECT_EQ(p.S().LinkPhase, phase);
  EXPECT_EQ(p.S().StepCount, 1);
  EXPECT_FALSE(p.form.TimerEnabled(Timer::RealTimer));
}

INSTANTIATE_TEST_SUITE_P(States, RobotLinkNoRow,
                         ::testing::Values(std::make_tuple(105, 0), std::make_tuple(112, 0), std::make_tuple(108, 3),
                                           std::make_tuple(FaceEast, 0), std::make_tuple(NoMove, 1),
                                           std::make_tuple(NoDirection, 2), std::make_tuple(113, 1),
                                           std::make_tuple(-4, 0)),
                         [](const auto& info) {
                           return "maneuver_" + NumberName(std::get<0>(info.param)) + "_phase_" +
                                  NumberName(std::get<1>(info.param));
                         });

// Chunks that are no single reply byte: nothing is applied and nothing recorded, but the memo is reset.
class RobotLinkNotAReply : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(RobotLinkNotAReply, ChangesNoStateAndRecordsNoStep) {
  const auto& [chunk, hex] = GetParam();
  RealityProgram p;
  p.Place({5, 5}, North, 101, 0);
  p.form.Receive(chunk);
  EXPECT_EQ(p.S().Robot, (Cell{5, 5}));
  EXPECT_EQ(p.S().PendingManeuver, 101);
  EXPECT_EQ(p.S().StepCount, 0);
  EXPECT_EQ(p.form.Memo(), NotTaken(hex));
  EXPECT_EQ(p.S().StepExecuted, 1);
  EXPECT_FALSE(p.form.TimerEnabled(Timer::RealTimer));  // an automatic run waits
  EXPECT_EQ(p.form.WaitingBytes(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, RobotLinkNotAReply,
    ::testing::Values(std::make_pair(std::string("\xEE\xEE"), "EE EE"),
                      std::make_pair(std::string("\xEE\xF0"), "EE F0"), std::make_pair(std::string("\x55"), "55"),
                      std::make_pair(std::string("f"), "66"), std::make_pair(std::string(1, '\0'), "00"),
                      std::make_pair(std::string("\xEC"), "EC"), std::make_pair(std::string("\xEF"), "EF"),
                      std::make_pair(std::string("\xE5"), "E5"), std::make_pair(std::string("\xF1"), "F1"),
                      std::make_pair(std::string("\xEE\xEE\xEE"), "EE EE EE")),
    [](const auto& info) { return "bytes_" + ReadableName(info); });

TEST(RobotLinkReplies, BytesStayUnreadWhileTheModelIsSelected) {
  RealityProgram p;
  p.core.settings.SetChecked(Ctl::RealityRadioButton, false);
  p.core.settings.SetChecked(Ctl::SimulateRadioButton, true);
  p.Place({5, 5}, North, 101, 0);
  p.form.MemoAdd("older line");
  const std::vector<std::string> memo = p.form.Memo();
  p.form.Receive(EE);
  EXPECT_EQ(p.form.WaitingBytes(), EE);
  EXPECT_EQ(p.S().Robot, (Cell{5, 5}));
  EXPECT_EQ(p.S().PendingManeuver, 101);
  EXPECT_EQ(p.S().StepCount, 0);
  EXPECT_EQ(p.S().StepExecuted, 0);
  EXPECT_EQ(p.form.Memo(), memo);
}

TEST(RobotLinkReplies, TheChunkIsWhatThePortHandsOverNotWhatWasAnnounced) {
  RealityProgram p;
  p.Place({5, 5}, North, 101, 0);
  p.form.Receive("");  // nothing waiting: no event
  p.core.robot.ReceiveBytes(0);
  p.core.robot.ReceiveBytes(-3);
  EXPECT_EQ(p.S().StepCount, 0);
  EXPECT_EQ(p.S().PendingManeuver, 101);
  EXPECT_EQ(p.form.Memo(), std::vector<std::string>{Executed});  // nothing arrived, nothing unexpected

  // Announced three, one arrived.
  p.core.settings.SetChecked(Ctl::RealityRadioButton, false);
  p.form.Receive(EE);
  p.core.settings.SetChecked(Ctl::RealityRadioButton, true);
  p.core.robot.ReceiveBytes(3);
  EXPECT_EQ(p.S().Robot, (Cell{5, 6}));
  EXPECT_EQ(p.S().StepCount, 1);
}

// ---- the edge of the map ------------------------------------------------------------------------
TEST(RobotLinkReplies, AStepOntoTheRingIsTrustedButNotOffTheMap) {
  RealityProgram p;
  p.Place({5, 11}, North, 101, 0);
  p.form.Receive(EE);
  EXPECT_EQ(p.S().Robot, (Cell{5, 12}));
  EXPECT_EQ(p.S().RobotMap[5][12], Free);

  // From the ring a done reply northward has no cell to go to: refused, the maneuver ends.
  p.S().PendingManeuver = 105;
  p.S().LinkPhase = 1;
  const Grid map = p.S().RobotMap;
  p.form.Receive(EE);
  EXPECT_EQ(p.S().Robot, (Cell{5, 12}));
  EXPECT_EQ(p.S().RobotMap, map);
  EXPECT_EQ(p.Sent(), "");  // no second command
  EXPECT_EQ(p.S().PendingManeuver, NoManeuver);
  EXPECT_EQ(p.S().LinkPhase, 0);
  EXPECT_TRUE(p.form.TimerEnabled(Timer::RealTimer));
  EXPECT_EQ(p.form.TimerInterval(Timer::RealTimer), BlockedInterval);
  EXPECT_EQ(p.S().StepCount, 2);  // the reply is still a step of the robot
}

struct EdgeCase {
  Cell cell;
  int heading, maneuver;
  std::string reply;
};

std::ostream& operator<<(std::ostream& os, const EdgeCase& c) {
  return os << "robot at " << c.cell.x << "," << c.cell.y << " heading " << c.heading << " maneuver " << c.maneuver;
}

class RobotLinkOffTheMap : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(RobotLinkOffTheMap, NothingIsWrittenOutsideTheMap) {
  const EdgeCase c = GetParam();
  RealityProgram p;
  p.Place(c.cell, c.heading, c.maneuver, 1);
  const SharedState before = p.S();
  p.form.Receive(c.reply);
  EXPECT_EQ(p.S().Robot, c.cell);
  EXPECT_EQ(p.S().RobotMap, before.RobotMap);
  EXPECT_EQ(p.S().WorldGrid, before.WorldGrid);
  EXPECT_EQ(p.S().Goal, before.Goal);
  EXPECT_EQ(p.S().PendingManeuver, NoManeuver);
}

INSTANTIATE_TEST_SUITE_P(Edges, RobotLinkOffTheMap,
                         ::testing::Values(EdgeCase{{0, 0}, South, 101, EE}, EdgeCase{{0, 0}, East, 104, F0},
                                           EdgeCase{{12, 6}, North, 102, EE}, EdgeCase{{12, 6}, North, 102, "\xE6"},
                                           EdgeCase{{6, 0}, North, 13, "\xEA"}, EdgeCase{{40, -7}, East, 101, EE},
                                           EdgeCase{{-1, 5}, North, 14, "\xE8"}, EdgeCase{{13, 13}, North, 111, F0}),
                         [](const auto& info) { return std::to_string(info.index) + "_" + ReadableName(info); });

TEST(RobotLinkReplies, AnUnknownHeadingAppliesNoTurningManeuver) {
  RealityProgram p;
  p.Place({5, 5}, 0, 102, 0);
  const Grid map = p.S().RobotMap;
  p.form.Receive(EE);
  EXPECT_EQ(p.S().Robot, (Cell{5, 5}));
  EXPECT_EQ(p.S().RobotMap, map);
  EXPECT_EQ(p.S().Heading, 0);
  EXPECT_EQ(p.S().StepCount, 1);
}

// ---- random chunks in random states -------------------------------------------------------------
TEST(RobotLinkReplies, RandomChunksInRandomStatesKeepEveryFieldInRange) {
  RealityProgram p;
  std::minstd_rand rng(20240611);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::vector<int> maneuvers = {0,   1,   2,   3,   4,   10,  11,  12,  13,  14,  99,  101, 102,
                                      103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, -1,  1000};
  const std::vector<unsigned char> bytes = {0xEE, 0xF0, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0x55, 0x00, 0xFF, 'f'};
  for (int round = 0; round < 1500; ++round) {
    if (pick(4) == 0) {
      p.S().Robot = {pick(13), pick(13)};
      p.S().Heading = 1 + pick(4);
      p.S().PendingManeuver = maneuvers[pick(static_cast<int>(maneuvers.size()))];
      p.S().LinkPhase = pick(3);
    }
    if (p.S().StepCount > 900) {
      p.S().StepCount = 0;
      p.S().CycleWindowLength = 0;
    }
    if (pick(3) == 0 && p.S().PendingManeuver != NoManeuver) p.core.robot.SendPendingManeuver();
    std::string chunk;
    for (int n = pick(5) == 0 ? 2 + pick(3) : 1; n > 0; --n)
      chunk += static_cast<char>(pick(5) == 0 ? pick(256) : bytes[pick(static_cast<int>(bytes.size()))]);
    const int maneuverBefore = p.S().PendingManeuver;
    p.form.Receive(chunk);

    const SharedState& s = p.S();
    ASSERT_TRUE(s.Heading >= 1 && s.Heading <= 4) << "round " << round;
    ASSERT_TRUE(InGrid(s.Robot.x, s.Robot.y)) << "round " << round;
    ASSERT_TRUE(s.LinkPhase >= 0 && s.LinkPhase <= 2) << "round " << round;
    ASSERT_TRUE(s.PendingManeuver == maneuverBefore || s.PendingManeuver == NoManeuver) << "round " << round;
    for (const auto& column : s.RobotMap)
      for (int code : column)
        ASSERT_TRUE(code == Unmapped || code == Free || code == Obstacle || code == VirtualObstacle);
    ASSERT_EQ(p.form.WaitingBytes(), "");
  }
}

}  // namespace
}  // namespace tobrik::test
