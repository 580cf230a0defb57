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

// Radio buttons with the same parent form a group, in the order of the table (the run switches,
// whose parent is the window itself, are one group too).
struct RadioGroups {
  // By parent; Ctl::None, the window itself, follows the controls.
  std::array<std::array<Ctl, ControlCount>, ControlCount + 1> members{};
  std::array<size_t, ControlCount + 1> sizes{};
  constexpr RadioGroups() {
    for (const ControlInfo& info : Table) {
      if (info.kind != Kind::Radio) continue;
      const auto parent = static_cast<size_t>(info.parent);
      members[parent][sizes[parent]++] = info.id;
    }
  }
};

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
  static constexpr RadioGroups groups;
  const ControlInfo& info = Info(c);
  if (info.kind != Kind::Radio) return {};
  const auto parent = static_cast<size_t>(info.parent);
  return std::span<const Ctl>(groups.members[parent].data(), groups.sizes[parent]);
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
