#include "ui/Translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVariant>

#include "world/DataFolder.h"

namespace tobrik {
namespace {

// The captions of the standard dialog buttons (Cancel in the file dialogs, the buttons of message
// boxes). Qt asks for them in a context of their own that its Slovak catalogue leaves untranslated.
class StandardButtonTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (qstrcmp(context, "QPlatformTheme") != 0) return {};
    static const QHash<QByteArray, QString> texts = {
        {"OK", QStringLiteral("OK")},
        {"Save", QStringLiteral("Uložiť")},
        {"Save All", QStringLiteral("Uložiť všetko")},
        {"Open", QStringLiteral("Otvoriť")},
        {"&Yes", QStringLiteral("Án&o")},
        {"Yes to &All", QStringLiteral("Áno &všetkým")},
        {"&No", QStringLiteral("&Nie")},
        {"N&o to All", QStringLiteral("Nie vš&etkým")},
        {"Abort", QStringLiteral("Prerušiť")},
        {"Retry", QStringLiteral("Skúsiť znova")},
        {"Ignore", QStringLiteral("Ignorovať")},
        {"Close", QStringLiteral("Zavrieť")},
        {"Cancel", QStringLiteral("Zrušiť")},
        {"Discard", QStringLiteral("Zahodiť")},
        {"Help", QStringLiteral("Pomocník")},
        {"Apply", QStringLiteral("Použiť")},
        {"Reset", QStringLiteral("Obnoviť")},
        {"Restore Defaults", QStringLiteral("Obnoviť predvolené")},
    };
    return texts.value(QByteArray(sourceText));
  }
};

// The catalogues installed by InstallLanguage, removed when it installs another language.
QList<QTranslator*>& Installed() {
  static QList<QTranslator*> translators;
  return translators;
}

constexpr const char* LanguageProperty = "tobrikLanguage";

QString& Language() {
  static QString language = QStringLiteral("sk");
  return language;
}

void Install(QTranslator* translator) {
  translator->setParent(QCoreApplication::instance());
  QCoreApplication::installTranslator(translator);
  Installed().append(translator);
}

}  // namespace

QString TranslationsFolder() {
  return QFile::decodeName(
             DataFolder(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()).c_str()) +
         QStringLiteral("/translations");
}

namespace {
// The catalogues of the language in place of those installed before; false when its own is missing.
bool Exchange(const QString& language) {
  for (QTranslator* translator : Installed()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  Installed().clear();
  Language() = language;
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == QLatin1String("sk")) {
    // "qt_sk" gathers the translations of every Qt module that has one (qtbase_sk, ...).
    auto* qt = new QTranslator;
    const bool loaded =
        qt->load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qt"), QStringLiteral("_"), qtFolder);
    if (loaded)
      Install(qt);
    else
      delete qt;
    Install(new StandardButtonTexts);
    return loaded;
  }
  // Qt's own texts are written in English: another language needs Qt's catalogue of its own, where
  // Qt has one.
  if (language != QLatin1String("en")) {
    auto* qt = new QTranslator;
    if (qt->load(QStringLiteral("qt_") + language, qtFolder))
      Install(qt);
    else
      delete qt;
  }
  auto* own = new QTranslator;
  if (!own->load(QStringLiteral("tobrik_") + language, TranslationsFolder())) {
    delete own;
    return false;
  }
  Install(own);
  return true;
}
}  // namespace

bool InstallLanguage(const QString& language) {
  const bool loaded = Exchange(language);
  if (QCoreApplication* application = QCoreApplication::instance())
    application->setProperty(LanguageProperty, language);
  // Qt posts the language change to every window; they set their texts now, not at the next turn of
  // the event loop, so that the caller finds every text in the new language.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return loaded;
}

QString InstalledLanguage() {
  // Kept on the application too: the module of the comparison and learning windows holds its own
  // copy of this code, and asks the application.
  if (const QCoreApplication* application = QCoreApplication::instance()) {
    const QVariant language = application->property(LanguageProperty);
    if (language.isValid()) return language.toString();
  }
  return Language();
}

bool InstallQtTranslations(QCoreApplication& application) {
  Q_UNUSED(application);
  return InstallLanguage(QStringLiteral("sk"));
}

}  // namespace tobrik
