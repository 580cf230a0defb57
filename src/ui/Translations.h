// The window's language: its own texts (written in Slovak in the code, other languages in
// translations/tobrik_LANG.qm) and Qt's own texts (file dialogs, message-box buttons, the edit
// fields' context menu) in the same language.
#pragma once

#include <QString>

class QCoreApplication;

namespace tobrik {

// Installs the window's texts in a language, given by its code, in place of the language installed
// before: "sk" installs no catalogue of the window's own (its texts are the code's) and Qt's Slovak
// translations with the captions of the standard dialog buttons; any other code installs
// tobrik_CODE.qm from the translations folder beside the pictures (see DataFolder) and Qt's own texts
// of that language where Qt has them ("en": Qt's own English, which needs no catalogue). It may be
// called again while the windows are open: each widget then gets QEvent::LanguageChange and sets its
// texts anew. False when the language's catalogue cannot be found (Qt's Slovak for "sk",
// tobrik_CODE.qm for another code); the texts that have no catalogue then stay in the code's words.
bool InstallLanguage(const QString& language);

// The language installed last, "sk" before any.
QString InstalledLanguage();

// The folder where the window looks for tobrik_CODE.qm.
QString TranslationsFolder();

// Qt's Slovak translations, as InstallLanguage("sk"); kept for the program's start.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace tobrik
