// Commands to the physical robot: the turn, move and maneuver bytes against every heading, what the
// sender does with the heading, LinkPhase and RealTimer, the release command and opening the port.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "RobotLinkFixture.h"

namespace tobrik::test {
namespace {

// ---- turn in place ----------------------------------------------------------------------------------
struct TurnCase {
  // Headings run clockwise from 1 for north to 4 for west, and a turn in place is given as the
  // bare heading to face.
  int heading, target;
  std::string byte;  // empty: the robot already faces the target
};

// googletest finds PrintTo through the namespace of its argument, so it has to stay beside
// TurnCase; without it a failing case would be printed as raw bytes.
void PrintTo(const TurnCase& c, std::ostream* os) {
  *os << "heading " << c.heading << " to " << c.target << " sends " << (c.byte.empty() ? "nothing" : c.byte);
}

class RobotLinkTurnTable : public ::testing::TestWithParam<TurnCase> {};

TEST_P(RobotLinkTurnTable, SendsTheTurnAndStartsRealTimerOnlyWhenTheRobotMustTurn) {
  const TurnCase c = GetParam();
  RealityProgram p;
  p.S().Heading = c.heading;
  p.S().PendingManeuver = c.target;
  p.core.robot.SendPendingManeuver();
  EXPECT_EQ(p.Sent(), c.byte);
  // No reply follows a turn in place, so the heading is already the target once the byte is out.
  EXPECT_EQ(p.S().Heading, c.target);
  EXPECT_EQ(p.S().PendingManeuver, c.target);
  EXPECT_EQ(p.form.TimerEnabled(Timer::RealTimer), !c.byte.empty());
  // A turn sets the longer-lived BlockedInterval itself, while a robot that already faces the
  // target leaves the interval as it was.
  EXPECT_EQ(p.form.TimerInterval(Timer::RealTimer), c.byte.empty() ? UntouchedInterval : BlockedInterval);
}

// All sixteen pairs. The byte follows (target - heading) mod 4: 0 sends nothing, 1 sends r, 2
// sends t, 3 sends l. From 4 to 1 the difference is -3, which is 1 mod 4, so r.
INSTANTIATE_TEST_SUITE_P(EveryHeading, RobotLinkTurnTable,
                         ::testing::Values(TurnCase{1, 1, ""}, TurnCase{1, 2, "r"}, TurnCase{1, 3, "t"},
                                           TurnCase{1, 4, "l"}, TurnCase{2, 1, "l"}, TurnCase{2, 2, ""},
                                           TurnCase{2, 3, "r"}, TurnCase{2, 4, "t"}, TurnCase{3, 1, "t"},
                                           TurnCase{3, 2, "l"}, TurnCase{3, 3, ""}, TurnCase{3, 4, "r"},
                                           TurnCase{4, 1, "r"}, TurnCase{4, 2, "t"}, TurnCase{4, 3, "l"},
                                           TurnCase{4, 4, ""}),
                         ReadableName<TurnCase>);

// ---- move to a neighbour cell -------------------------------------------------------------------
struct MoveCase {
  // The maneuver is 10 plus the compass direction of the step, so 12 goes east whichever way the
  // robot faces.
  int heading, maneuver;
  std::string byte;
  int headingAfter;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << "heading " << c.heading << " maneuver " << c.maneuver << " sends " << c.byte << " heading after "
      << c.headingAfter;
}

class RobotLinkMoveTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(RobotLinkMoveTable, SendsTheMoveAndSetsTheHeadingBeforeAnyReply) {
  const MoveCase c = GetParam();
  RealityProgram p;
  p.S().Heading = c.heading;
  p.S().PendingManeuver = c.maneuver;
  p.core.robot.SendPendingManeuver();
  EXPECT_EQ(p.Sent(), c.byte);
  // A move writes the new heading when it is sent, unlike the catalogue maneuvers, whose heading
  // changes with the reply.
  EXPECT_EQ(p.S().Heading, c.headingAfter);
  EXPECT_EQ(p.S().PendingManeuver, c.maneuver);  // the reply clears it
  EXPECT_EQ(p.S().Robot, (Cell{5, 5}));          // the reply moves the robot
  EXPECT_FALSE(p.form.TimerEnabled(Timer::RealTimer));
}

// The byte follows (maneuver - 10 - heading) mod 4: 0 sends f, 1 sends h, 2 sends b, 3 sends g.
// Heading 4 with maneuver 11 gives -3, which is 1, so h and heading 1. Only b keeps a heading that
// differs from the direction of travel: heading 2 with maneuver 14 backs west and still faces 2.
INSTANTIATE_TEST_SUITE_P(EveryHeading, RobotLinkMoveTable,
                         ::testing::Values(MoveCase{1, 11, "f", 1}, MoveCase{1, 12, "h", 2}, MoveCase{1, 13, "b", 1},
                                           MoveCase{1, 14, "g", 4}, MoveCase{2, 11, "g", 1}, MoveCase{2, 12, "f", 2},
                                           MoveCase{2, 13, "h", 3}, MoveCase{2, 14, "b", 2}, MoveCase{3, 11, "b", 3},
                                           MoveCase{3, 12, "g", 2}, MoveCase{3, 13, "f", 3}, MoveCase{3, 14, "h", 4},
                                           MoveCase{4, 11, "h", 1}, MoveCase{4, 12, "b", 4}, MoveCase{4, 13, "g", 3},
                                           MoveCase{4, 14, "f", 4}),
                         ReadableName<MoveCase>);

// ---- catalogue maneuvers ------------------------------------------------------------------------
struct ManeuverCase {
  int maneuver;
  std::string first;
  // The second command goes out only after the done reply to the first, so sending shows just the
  // first byte.
  bool twoCommands;
};

void PrintTo(const ManeuverCase& c, std::ostream* os) {
  *os << "maneuver " << c.maneuver << " sends " << c.first << (c.twoCommands ? " of two commands" : " alone");
}

class RobotLinkManeuverTable : public ::testing::TestWithParam<std::tuple<ManeuverCase, int>> {};

TEST_P(RobotLinkManeuverTable, SendsTheFirstCommandWhateverTheHeading) {
  const auto& [c, heading] = GetParam();
  RealityProgram p;
  p.S().Heading = heading;
  p.S().PendingManeuver = c.maneuver;
  p.S().LinkPhase = 2;  // left over from an earlier maneuver
  p.core.robot.SendPendingManeuver();
  EXPECT_EQ(p.Sent(), c.first);
  // A two-command maneuver must start at phase 1 even over a stale 2, or the first reply would be
  // taken for the second. A single command does not touch the phase, so the 2 stays.
  EXPECT_EQ(p.S().LinkPhase, c.twoCommands ? 1 : 2);
  EXPECT_EQ(p.S().Heading, heading);
  EXPECT_EQ(p.S().PendingManeuver, c.maneuver);
  EXPECT_FALSE(p.form.TimerEnabled(Timer::RealTimer));
}

// Twelve maneuvers by four headings give 48 cases. Pairs such as 105 and 106 share their first
// byte and differ only in the second command.
INSTANTIATE_TEST_SUITE_P(
    EveryHeading, RobotLinkManeuverTable,
    ::testing::Combine(::testing::Values(ManeuverCase{101, "f", false}, ManeuverCase{102, "h", false},
                                         ManeuverCase{103, "g", false}, ManeuverCase{104, "b", false},
                                         ManeuverCase{105, "f", true}, ManeuverCase{106, "f", true},
                                         ManeuverCase{107, "g", true}, ManeuverCase{108, "h", true},
                                         ManeuverCase{109, "g", true}, ManeuverCase{110, "h", true},
                                         ManeuverCase{111, "b", true}, ManeuverCase{112, "b", true}),
                       ::testing::Values(1, 2, 3, 4)),
    [](const auto& info) {
      // Both numbers are needed, since googletest wants a unique name for each case of a suite.
      return "maneuver_" + std::to_string(std::get<0>(info.param).maneuver) + "_heading_" +
             std::to_string(std::get<1>(info.param));
    });

// ---- values that send nothing -------------------------------------------------------------------
TEST(RobotLinkSend, NothingPendingAsksTheAdvisorInsteadOfSending) {
  RealityProgram p;
  p.S().Robot = {1, 1};
  p.S().Heading = North;
  p.S().PendingManeuver = NoManeuver;
  p.core.robot.SendPendingManeuver();
  EXPECT_EQ(p.Sent(), "");
  // The call ends with a new suggestion pending; nothing reaches the robot until a further send.
  EXPECT_NE(p.S().PendingManeuver, NoManeuver);
  EXPECT_FALSE(p.form.Memo().empty());
}

// NoMove has no reply to wait for, so the timer has to be started here for a run to go on. Unlike
// a turn, it leaves the interval alone.
TEST(RobotLinkSend, NoMoveStartsRealTimerWithItsIntervalAndStaysPending) {
  RealityProgram p;
  p.S().Heading = East;
  p.S().PendingManeuver = NoMove;
  p.core.robot.SendPendingManeuver();
  EXPECT_EQ(p.Sent(), "");
  EXPECT_TRUE(p.form.TimerEnabled(Timer::RealTimer));
  EXPECT_EQ(p.form.TimerInterval(Timer::RealTimer), UntouchedInterval);
  EXPECT_EQ(p.S().PendingManeuver, NoMove);
  EXPECT_EQ(p.S().Heading, East);
}

class RobotLinkSendsNothing : public ::testing::TestWithParam<int> {};

TEST_P(RobotLinkSendsNothing, OtherValuesSendNothingAndStartNoTimer) {
  RealityProgram p;
  p.S().Heading = South;
  p.S().LinkPhase = 0;
  p.S().PendingManeuver = GetParam();
  p.core.robot.SendPendingManeuver();
  EXPECT_EQ(p.Sent(), "");
  EXPECT_FALSE(p.form.TimerEnabled(Timer::RealTimer));
  EXPECT_EQ(p.S().PendingManeuver, GetParam());
  EXPECT_EQ(p.S().Heading, South);
  EXPECT_EQ(p.S().LinkPhase, 0);
}

// 5, 15, 100 and 113 lie right beside the accepted ranges 1..4, 11..14 and 101..112, so a bound
// that is off by one shows up here.
INSTANTIATE_TEST_SUITE_P(Values, RobotLinkSendsNothing, ::testing::Values(NoDirection, 5, 15, 100, 113, -1),
                         [](const auto& info) { return NumberName(info.param); });

// A heading that is none of the four (only possible when poked) has no row in the tables.
TEST(RobotLinkSend, AnUnknownHeadingSendsNoMoveButTakesTheHeadingOfATurn) {
  RealityProgram p;
  p.S().Heading = 7;
  p.S().PendingManeuver = MoveEast;
  p.core.robot.SendPendingManeuver();
  EXPECT_EQ(p.Sent(), "");
  EXPECT_EQ(p.S().Heading, 7);

  // The heading is still 7 here. A turn stores its target even when no byte is found for it, which
  // brings the heading back into 1..4.
  p.S().PendingManeuver = FaceWest;
  p.core.robot.SendPendingManeuver();
  EXPECT_EQ(p.Sent(), "");
  EXPECT_EQ(p.S().Heading, West);
  EXPECT_FALSE(p.form.TimerEnabled(Timer::RealTimer));
}

// Both commands of 109 are g, so the bytes alone could pass for the whole maneuver. LinkPhase 1
// tells that the first command went out twice, as only a reply moves it to 2.
TEST(RobotLinkSend, TwoPressesBeforeTheReplySendTheCommandTwice) {
  RealityProgram p;
  p.S().Heading = North;
  p.S().PendingManeuver = 109;
  p.core.run.ExecuteStep();
  p.core.run.ExecuteStep();
  EXPECT_EQ(p.Sent(), "gg");
  EXPECT_EQ(p.S().LinkPhase, 1);
}

// ---- release ------------------------------------------------------------------------------------
TEST(RobotLinkRelease, SendsReleaseOnceTenSecondsAfterTheLastExecuteOnTheRobot) {
  RealityProgram p;
  p.S().Heading = North;
  p.form.Advance(10000);  // armed at start
  // Sent() hands over the bytes since its last call and empties the record, so each later check
  // sees new bytes only.
  EXPECT_EQ(p.Sent(), "u");
  EXPECT_FALSE(p.form.TimerEnabled(Timer::ReleaseTimer));
  p.form.Advance(30000);
  EXPECT_EQ(p.Sent(), "");

  p.S().PendingManeuver = FaceEast;
  p.core.run.ExecuteStep();
  p.form.Advance(9000);
  p.S().PendingManeuver = FaceNorth;
  p.core.run.ExecuteStep();  // restarts the countdown
  EXPECT_EQ(p.Sent(), "rl");
  // 9999 ms after the second step is 18999 ms after the first; a countdown that was not restarted
  // would have sent u 1000 ms after the second step.
  p.form.Advance(9999);
  EXPECT_EQ(p.Sent(), "");
  p.form.Advance(1);
  EXPECT_EQ(p.Sent(), "u");
}

// ---- opening the port ---------------------------------------------------------------------------
class PortForm : public MemoryForm {
 public:
  PortForm(bool openFails, bool rtsFails) : MemoryForm(TOBRIK_PICTURES), openFails_(openFails), rtsFails_(rtsFails) {}
  // The throw comes before the flag is set, so opened stays false after a failed opening;
  // SerialSetRTS keeps rts false in the same way.
  void SerialOpen() override {
    if (openFails_) throw PlatformError("cannot open");
    opened = true;
  }
  void SerialSetRTS(bool on) override {
    if (rtsFails_) throw PlatformError("cannot raise RTS");
    rts = on;
  }
  void SerialClose() override { opened = false; }
  bool opened = false;
  bool rts = false;

 private:
  bool openFails_, rtsFails_;
};

class RobotLinkOpenPort : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(RobotLinkOpenPort, AnUnavailablePortIsReportedAndTheProgramRunsOn) {
  const auto [openFails, rtsFails] = GetParam();
  // The core works through form.ports(), so the form is declared first and destroyed last.
  PortForm form(openFails, rtsFails);
  Core core(form.ports());
  form.Attach(&core);
  core.Construct(1);
  // Drops what construction printed, so that the comparison below sees only the output of Open.
  form.Printed.clear();
  ASSERT_NO_THROW(core.Open());
  const bool fails = openFails || rtsFails;
  // With both failures set there is still exactly one notice.
  if (fails)
    EXPECT_EQ(form.Printed, std::vector<std::string>{"notice: Port COM1 pre pripojenie robota nie je k dispozícii"});
  else
    EXPECT_TRUE(form.Printed.empty());
  EXPECT_EQ(form.rts, !fails);
  // The status bar says what the message box said, also when the port opened but RTS failed.
  if (fails) {
    EXPECT_EQ(core.robot.LinkStatusLine(), "Robot: port COM1 nie je k dispozícii");
  }
  // The port must end closed in all four cases, also where SerialOpen succeeded and SerialSetRTS
  // threw.
  core.Close();
  EXPECT_FALSE(form.opened);
}

INSTANTIATE_TEST_SUITE_P(Failures, RobotLinkOpenPort, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                           // The std::string makes the + a concatenation; two plain literals
                           // cannot be added.
                           return std::string(std::get<0>(info.param) ? "open_fails" : "opens") +
                                  (std::get<1>(info.param) ? "_rts_fails" : "_rts_set");
                         });

}  // namespace
}  // namespace tobrik::test
