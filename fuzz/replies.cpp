// Fuzzes the robot's reply machine: "V reále" selected, a maze, a robot cell, heading, pending
// maneuver and link phase taken from the input, then a stream of operations from the input: chunks of
// reply bytes arriving (ReceiveBytes), floods of bytes around the most the line keeps
// (MaxWaitingBytes), virtual time passing (the robot run's timers, suggestions and commands, and the
// time limit for a reply), and the maneuver in progress set anew, so that every chunk meets every
// state. After each operation every field of the run must hold a value it can hold, the bytes waiting
// on the line stay within the bound, and the status line and the memo stay short lines.
#include "FuzzSupport.h"
#include "robotlink/LinkStatus.h"

using namespace tobrik;

namespace {
// The values of PendingManeuver that the advisor produces.
constexpr int Maneuvers[] = {0,   1,   2,   3,   4,   10,  11,  12,  13,  14,  99, 101,
                             102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
constexpr int ManeuverCount = sizeof(Maneuvers) / sizeof(Maneuvers[0]);

// The longest line the status or the memo may show for the line: a chunk is named by its first bytes.
constexpr size_t LongestLine = 400;

void CheckLine(fuzz::Program& p) {
  fuzz::Expect(p.form.WaitingBytes().size() <= static_cast<size_t>(MaxWaitingBytes), "waiting bytes bounded");
  fuzz::Expect(p.core.robot.LinkStatusLine().size() <= LongestLine, "status line short");
  for (const std::string& line : p.form.Memo()) fuzz::Expect(line.size() <= LongestLine, "memo lines short");
}

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return pos_ >= size_; }
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  fuzz::Program p(in.Byte());
  Core& core = p.core;
  SharedState& s = core.S;

  // The maze, the method and the run switches.
  p.core.EditField(Ctl::ObstacleAmmountEdit, std::to_string(in.Byte() % 41));
  core.Click(Ctl::GenerateModelButton);
  const uint8_t switches = in.Byte();
  core.Click(Strategies()[switches % Strategies().size()].radioButton);
  static constexpr Ctl recoveries[] = {Ctl::RecoveryMethod0, Ctl::RecoveryMethod1, Ctl::RecoveryMethod2,
                                       Ctl::RecoveryMethod3};
  core.Click(recoveries[(switches >> 2) % 4]);
  if (switches & 0x10) core.Click(Ctl::AutoStepCheckBox);
  if (switches & 0x20) core.Click(Ctl::ZonesCheckBox);
  core.Click(Ctl::RealityRadioButton);
  p.core.MoveTrack(4000);
  core.Open();  // the line open, as the window's creation opens it

  // Where the robot stands and what it is doing.
  s.Robot = {in.Byte() % 11 + 1, in.Byte() % 11 + 1};
  s.Heading = in.Byte() % 4 + 1;
  s.PendingManeuver = Maneuvers[in.Byte() % ManeuverCount];
  s.LinkPhase = in.Byte() % 3;
  fuzz::CheckRun(s);

  for (int ops = 0; !in.Empty() && ops < 200; ++ops) {
    const uint8_t op = in.Byte();
    switch (op % 5) {
      case 4: {
        // A flood: one byte of the input repeated, a little under the bound to several times over it.
        const size_t n = static_cast<size_t>(MaxWaitingBytes) - 2 + static_cast<size_t>(op >> 3) * 1024;
        p.form.Receive(std::string(n, static_cast<char>(in.Byte())));
        break;
      }
      case 0:
      case 1: {
        // One chunk of 0..7 bytes as one receive event.
        std::string chunk;
        for (int n = (op >> 2) % 8; n > 0; --n) chunk += static_cast<char>(in.Byte());
        p.form.Receive(chunk);
        break;
      }
      case 2: p.form.Advance(100LL * (op >> 2)); break;
      default:
        s.PendingManeuver = Maneuvers[in.Byte() % ManeuverCount];
        s.LinkPhase = (op >> 2) % 3;
        break;
    }
    fuzz::CheckRun(s);
    CheckLine(p);
  }
  return 0;
}
