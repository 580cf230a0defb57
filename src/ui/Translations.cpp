#include "ui/Translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

}  // namespace

bool InstallQtTranslations(QCoreApplication& application) {
  // "qt_sk" gathers the translations of every Qt module that has one (qtbase_sk, ...).
  auto* translator = new QTranslator(&application);
  const bool loaded = translator->load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qt"),
                                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (loaded)
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
  QCoreApplication::installTranslator(new StandardButtonTexts(&application));
  return loaded;
}

}  // namespace tobrik
