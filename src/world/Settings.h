// The run's settings as the user chose them: the selected method, recovery and metric, the two
// detectors, automatic stepping, its speed, model or reality, the texts of the three number fields,
// and which controls show. The core holds them and decides by them; every change is mirrored to the
// controls, which only show them (the window's widgets, the console's form in memory).
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "world/Controls.h"

namespace tobrik {

class Controls;

// All the settings at once, for a run file: which radio buttons and check boxes are checked, which
// controls show, the three number fields' texts and the speed.
struct SettingsSnapshot {
  std::bitset<ControlCount> checked;
  std::bitset<ControlCount> visible;
  std::array<std::string, 3> fields;  // ObstacleAmmountEdit, XDestinationEdit, YDestinationEdit
  int speed = 0;
  friend bool operator==(const SettingsSnapshot&, const SettingsSnapshot&) = default;
};

class Settings {
 public:
  // The settings the control table starts the window with, mirrored to `mirror` from then on.
  explicit Settings(Controls& mirror);

  // A radio button or a check box. Setting a radio button does not touch the others of its group.
  bool Checked(Ctl c) const { return checked_[Index(c)]; }
  void SetChecked(Ctl c, bool checked);
  // The text of an edit field (ObstacleAmmountEdit, XDestinationEdit, YDestinationEdit).
  const std::string& Text(Ctl field) const;
  void SetText(Ctl field, const std::string& text);
  // The position of AutoStepSpeedTrack: the speed of an automatic run, kept within 10..5000.
  int Speed() const { return speed_; }
  void SetSpeed(int position);
  // Whether a control shows.
  bool Visible(Ctl c) const { return visible_[Index(c)]; }
  void SetVisible(Ctl c, bool visible);

  // The same by meaning.
  bool AutoStepping() const { return Checked(Ctl::AutoStepCheckBox); }
  bool InModel() const { return Checked(Ctl::SimulateRadioButton); }
  bool InReality() const { return Checked(Ctl::RealityRadioButton); }
  bool DetectsBlindCorridors() const { return Checked(Ctl::BlindHolesCheckBox); }
  bool DetectsBlindZones() const { return Checked(Ctl::ZonesCheckBox); }
  // The human test mode hides the true maze.
  bool MazeHidden() const { return !Visible(Ctl::ArrayModelImage); }

  SettingsSnapshot Snapshot() const { return {checked_, visible_, fields_, speed_}; }
  // Takes every setting of the snapshot, each mirrored to the controls.
  void Restore(const SettingsSnapshot& snapshot);

 private:
  static constexpr size_t Index(Ctl c) { return static_cast<size_t>(c); }
  std::string& Field(Ctl field);

  Controls& mirror_;
  std::bitset<ControlCount> checked_;
  std::bitset<ControlCount> visible_;
  std::array<std::string, 3> fields_;  // obstacle count, goal x, goal y
  int speed_ = 0;
};

}  // namespace tobrik
