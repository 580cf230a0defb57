#include "world/Controls.h"

#include <array>

namespace tobrik {
namespace {

constexpr std::array<ControlInfo, ControlCount> Table = {{
#define TOBRIK_INFO(name, kind, parent, l, t, w, h, caption, visible, checked) \
  {Ctl::name, #name, Kind::kind, Ctl::parent, l, t, w, h, caption, visible, checked},
    TOBRIK_CONTROLS(TOBRIK_INFO)
#undef TOBRIK_INFO
}};

constexpr std::array<Ctl, 2> RunGroup = {Ctl::SimulateRadioButton, Ctl::RealityRadioButton};
constexpr std::array<Ctl, 4> PrimaryGroup = {Ctl::PrimaryMethod0, Ctl::PrimaryMethod1, Ctl::PrimaryMethod2,
                                             Ctl::PrimaryMethod3};
constexpr std::array<Ctl, 4> RecoveryGroupButtons = {Ctl::RecoveryMethod0, Ctl::RecoveryMethod1, Ctl::RecoveryMethod2,
                                                     Ctl::RecoveryMethod3};
constexpr std::array<Ctl, 4> MetricsGroup = {Ctl::Metrics1, Ctl::Metrics2, Ctl::Metrics3, Ctl::Metrics4};

}  // namespace

const ControlInfo& Info(Ctl c) { return Table[static_cast<size_t>(c)]; }

std::optional<Ctl> ControlByName(std::string_view name) {
  for (const auto& info : Table)
    if (info.name == name) return info.id;
  return std::nullopt;
}

std::string_view HintOf(Ctl c) {
  switch (c) {
    case Ctl::UpButton: return "Pohyb hore";
    case Ctl::LeftButton: return "Pohyb doľava";
    case Ctl::RightButton: return "Pohyb doprava";
    case Ctl::DownButton: return "Pohyb dole";
    default: return {};
  }
}

std::span<const Ctl> RadioGroupOf(Ctl c) {
  for (std::span<const Ctl> group : {std::span<const Ctl>(RunGroup), std::span<const Ctl>(PrimaryGroup),
                                     std::span<const Ctl>(RecoveryGroupButtons), std::span<const Ctl>(MetricsGroup)})
    for (Ctl member : group)
      if (member == c) return group;
  return {};
}

std::string_view TimerName(Timer t) {
  switch (t) {
    case Timer::AutoStepTimer: return "AutoStepTimer";
    case Timer::AutoStepTimerReal: return "AutoStepTimerReal";
    case Timer::RealTimer: return "RealTimer";
    case Timer::ReleaseTimer: return "ReleaseTimer";
    default: return {};
  }
}

}  // namespace tobrik
