// Qt's own texts (file dialogs, message-box buttons, the edit fields' context menu) in Slovak, like
// the rest of the program, whatever the system's language.
#pragma once

class QCoreApplication;

namespace tobrik {

// Loads Qt's Slovak translations from Qt's translation folder and installs them in the application,
// with the captions of the standard dialog buttons. False when Qt's translations cannot be found
// (most of Qt's texts then stay in English).
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace tobrik
