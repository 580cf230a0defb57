/*
 * Holds the settings in bitsets, strings and an integer, filled from the control table at
 * construction. Each setter stores the value first and then passes it to the mirror, so reading a
 * setting never asks the controls. Restore runs through the same setters.
 */
#include "world/Settings.h"

#include <algorithm>
#include <stdexcept>

#include "world/Ports.h"

namespace tobrik {
namespace {
int FieldIndex(Ctl field) {
  // Any other control throws, so SetText with one fails before the mirror is called.
  switch (field) {
    case Ctl::ObstacleAmmountEdit: return 0;
    case Ctl::XDestinationEdit: return 1;
    case Ctl::YDestinationEdit: return 2;
    default: throw std::logic_error("not a number field of the run");
  }
}
}  // namespace

// Nothing is sent to the mirror here; only later changes reach it.
Settings::Settings(Controls& mirror) : mirror_(mirror) {
  for (int i = 0; i < ControlCount; ++i) {
    const ControlInfo& info = Info(static_cast<Ctl>(i));
    checked_[i] = info.checked;
    visible_[i] = info.visible;
  }
  for (Ctl field : {Ctl::ObstacleAmmountEdit, Ctl::XDestinationEdit, Ctl::YDestinationEdit})
    fields_[FieldIndex(field)] = std::string(Info(field).caption);
  // The caption must start with a number, or std::stoi throws; it is not clamped here.
  speed_ = std::stoi(std::string(Info(Ctl::AutoStepSpeedTrack).caption));
}

void Settings::SetChecked(Ctl c, bool checked) {
  checked_[Index(c)] = checked;
  mirror_.SetChecked(c, checked);
}

std::string& Settings::Field(Ctl field) { return fields_[FieldIndex(field)]; }
const std::string& Settings::Text(Ctl field) const { return fields_[FieldIndex(field)]; }

void Settings::SetText(Ctl field, const std::string& text) {
  Field(field) = text;
  mirror_.SetText(field, text);
}

void Settings::SetSpeed(int position) {
  // The track keeps its position within its range.
  speed_ = std::clamp(position, 10, 5000);
  mirror_.SetText(Ctl::AutoStepSpeedTrack, std::to_string(speed_));
}

void Settings::Restore(const SettingsSnapshot& snapshot) {
  for (int i = 0; i < ControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    const Kind kind = Info(c).kind;
    // For other kinds the snapshot's checked bit is ignored and the current one stays.
    if (kind == Kind::Radio || kind == Kind::Check) SetChecked(c, snapshot.checked[i]);
    SetVisible(c, snapshot.visible[i]);
  }
  for (Ctl field : {Ctl::ObstacleAmmountEdit, Ctl::XDestinationEdit, Ctl::YDestinationEdit})
    SetText(field, snapshot.fields[FieldIndex(field)]);
  // Clamped again: a default snapshot's speed 0 becomes 10.
  SetSpeed(snapshot.speed);
}

void Settings::SetVisible(Ctl c, bool visible) {
  visible_[Index(c)] = visible;
  mirror_.SetVisible(c, visible);
}

}  // namespace tobrik
