#include "ui/WindowLanguage.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <algorithm>

#include "control/Words.h"
#include "ui/RobotPortSetting.h"
#include "ui/TForm1.h"
#include "ui/Translations.h"

namespace tobrik {
namespace {
// The same file as the robot's port.
constexpr const char* Organization = "Tobrik";
constexpr const char* Application = "Tobrik";
constexpr const char* LanguageKey = "Window/Language";

constexpr const char* NotWritten = QT_TRANSLATE_NOOP(
    "tobrik::WindowLanguage", "Voľbu jazyka sa nepodarilo uložiť do nastavení (%1), pri ďalšom spustení sa nepoužije.");

std::string Code(const QString& language) { return language.toStdString(); }

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The menu's items, one for each language.
QList<QAction*> LanguageItems(TForm1& form) {
  QList<QAction*> items;
  for (QAction* action : form.Menu(Ctl::JazykLanguage1)->actions())
    if (!action->data().toString().isEmpty()) items.append(action);
  return items;
}
}  // namespace

std::string WindowWords(const Message& message, const DecimalFormat& format) {
  return Words(message, Code(InstalledLanguage()), format);
}

std::string_view WindowCaption(Ctl control) { return CaptionOf(control, Code(InstalledLanguage())); }

QString LanguageOfLocale(const QString& localeName) {
  // language[_territory][.encoding][@modifier]; Windows and Qt also write language-territory.
  QString language = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  language = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
  if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix"))
    return QString::fromUtf8(Slovak.data(), static_cast<qsizetype>(Slovak.size()));
  if (KnownLanguage(Code(language))) return language;
  // A Czech reader, without a catalogue of Czech, reads Slovak more easily than English.
  if (language == QLatin1String("cs")) return QStringLiteral("sk");
  return QString::fromUtf8(English.data(), static_cast<qsizetype>(English.size()));
}

QString SystemLanguage() {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = qEnvironmentVariable(name);
    if (!locale.isEmpty()) break;
  }
  if (locale.isEmpty()) {
    // No locale in the environment: the system's own setting, where it keeps one elsewhere.
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
      return LanguageOfLocale(QString());
    return LanguageOfLocale(system.name());
  }
  // Under the C locale no language is set, and gettext leaves LANGUAGE aside as well.
  const QString language = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  if (language == QLatin1String("C") || language == QLatin1String("POSIX")) return LanguageOfLocale(QString());
  // LANGUAGE lists the languages in the order the user prefers them: the first one decides.
  const QString preferred = qEnvironmentVariable("LANGUAGE").section(QLatin1Char(':'), 0, 0);
  return LanguageOfLocale(preferred.isEmpty() ? locale : preferred);
}

std::optional<QString> RememberedLanguage() {
  if (!SettingsProblem().isEmpty()) return std::nullopt;
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
  const QString language = settings.value(LanguageKey).toString();
  if (language.isEmpty() || !KnownLanguage(Code(language))) return std::nullopt;
  return language;
}

QString RememberLanguage(const QString& language) {
  if (QString problem = SettingsProblem(); !problem.isEmpty()) return problem;
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
  settings.setValue(LanguageKey, language);
  settings.sync();
  if (settings.status() != QSettings::NoError)
    return QCoreApplication::translate("tobrik::WindowLanguage", NotWritten).arg(settings.fileName());
  return {};
}

QString StartLanguage(const std::optional<QString>& commandLineLanguage) {
  if (commandLineLanguage) return *commandLineLanguage;
  if (const auto remembered = RememberedLanguage()) return *remembered;
  return SystemLanguage();
}

QString LanguageCodes() {
  QStringList codes;
  for (const std::string& code : Languages()) codes.append(Utf8(code));
  return codes.join(QStringLiteral(", "));
}

void BuildLanguageMenu(TForm1& form) {
  QMenu* menu = form.Menu(Ctl::JazykLanguage1);
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  // Slovak, the program's first language, first; the others in the order of their codes.
  std::vector<std::string> codes = Languages();
  std::stable_partition(codes.begin(), codes.end(), [](const std::string& code) { return code == Slovak; });
  for (const std::string& code : codes) {
    // Each language named in its own words, so that a reader finds it whatever the window speaks.
    QAction* item = menu->addAction(Utf8(Words(msg::LanguageName, code)));
    item->setObjectName(QStringLiteral("Language_") + Utf8(code));
    item->setData(Utf8(code));
    item->setCheckable(true);
    group->addAction(item);
    QObject::connect(item, &QAction::triggered, &form,
                     [&form, language = Utf8(code)] { form.ChooseLanguage(language); });
  }
}

void MarkLanguage(TForm1& form, const QString& language) {
  for (QAction* item : LanguageItems(form)) item->setChecked(item->data().toString() == language);
}

void RewordControls(TForm1& form, const QString& before) {
  const std::string was = Code(before);
  const std::string_view now = form.core().language();
  const DecimalFormat& format = form.core().format;
  for (int i = 0; i < ControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    switch (Info(c).kind) {
      case Kind::Label:
      case Kind::Button:
      case Kind::Radio:
      case Kind::Check:
      case Kind::Group:
      case Kind::Menu:
      case Kind::MenuItem: break;
      default: continue;  // pictures, fields, grids and lists hold no caption
    }
    const std::string_view old = CaptionOf(c, was), caption = CaptionOf(c, now);
    // A control whose text the run has written (a number, "Zobraz model") keeps it here.
    if (old != caption && form.Text(c) == old) form.SetText(c, std::string(caption));
  }
  // The captions the run writes in words.
  for (Ctl c : {Ctl::HideModelButton, Ctl::toggleitem})
    if (form.Text(c) == Words(msg::ShowModel, was, format)) form.SetText(c, Words(msg::ShowModel, now, format));
  const Message count = msg::ModificationCount(form.core().S.GeneModificationCount);
  if (form.Text(Ctl::ModifyAmmountLabel) == Words(count, was, format))
    form.SetText(Ctl::ModifyAmmountLabel, Words(count, now, format));
}

}  // namespace tobrik
