#include "ui/RobotPortSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "ui/SerialLink.h"

namespace tobrik {
namespace {
// The names are given here rather than taken from the application, so that every start, and the
// window tests, find the same file.
constexpr const char* Organization = "Tobrik";
constexpr const char* Application = "Tobrik";
// "Bez robota" is kept as an empty name, which tells it apart from a choice never made.
constexpr const char* PortKey = "Robot/Port";
constexpr const char* ReplyTimeLimitKey = "Robot/ReplyTimeLimit";  // seconds

// ---- texts --------------------------------------------------------------------------------------
constexpr const char* NotAFile = QT_TRANSLATE_NOOP("tobrik::RobotPortSetting",
                                                   "Súbor nastavení %1 nie je obyčajný súbor: nastavenia sa nečítajú "
                                                   "ani neukladajú, platia predvolené.");
constexpr const char* NotWritten = QT_TRANSLATE_NOOP(
    "tobrik::RobotPortSetting", "Voľbu sa nepodarilo uložiť do nastavení (%1), pri ďalšom spustení sa nepoužije.");

QString Text(const char* text) { return QCoreApplication::translate("tobrik::RobotPortSetting", text); }

// The folder in which QSettings keeps the settings of a scope, found without reading Tobrik's own
// files: a settings object of a name nobody uses tells where its file would be.
QString SettingsFolder(QSettings::Scope scope) {
  const QSettings probe(QSettings::NativeFormat, scope, QStringLiteral("Tobrik-settings-folder"),
                        QStringLiteral("probe"));
  return QFileInfo(QFileInfo(probe.fileName()).path()).path();
}

// Every file that QSettings reads for Tobrik: the application's and the organization's, the user's
// and the system's.
QStringList SettingsFiles() {
  QStringList files;
  for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
    const QDir folder(SettingsFolder(scope));
    files << folder.filePath(QStringLiteral("%1/%2.conf").arg(Organization, Application))
          << folder.filePath(QStringLiteral("%1.conf").arg(Organization));
  }
  return files;
}

}  // namespace

QString SettingsProblem() {
  for (const QString& file : SettingsFiles()) {
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) return Text(NotAFile).arg(QDir::toNativeSeparators(file));
  }
  return {};
}

std::optional<QString> RememberedRobotPort() {
  if (!SettingsProblem().isEmpty()) return std::nullopt;
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
  if (!settings.contains(PortKey)) return std::nullopt;
  return settings.value(PortKey).toString();
}

int RememberedReplyTimeLimit() {
  if (!SettingsProblem().isEmpty()) return DefaultReplyTimeLimitSeconds;
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
  bool ok = false;
  const int seconds = settings.value(ReplyTimeLimitKey).toInt(&ok);
  if (!ok || seconds < MinReplyTimeLimitSeconds || seconds > MaxReplyTimeLimitSeconds)
    return DefaultReplyTimeLimitSeconds;
  return seconds;
}

QString RememberRobotPort(const QString& name, int replyTimeLimitSeconds) {
  if (QString problem = SettingsProblem(); !problem.isEmpty()) return problem;
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
  settings.setValue(PortKey, name);
  settings.setValue(ReplyTimeLimitKey, replyTimeLimitSeconds);
  // Written now, so that a file that cannot be written is known while the user still looks.
  settings.sync();
  if (settings.status() != QSettings::NoError)
    return Text(NotWritten).arg(QDir::toNativeSeparators(settings.fileName()));
  return {};
}

QString StartRobotPort(const std::optional<QString>& commandLinePort) {
  if (commandLinePort) return *commandLinePort;
  return RememberedRobotPort().value_or(SerialLink::DefaultPortName());
}

}  // namespace tobrik
