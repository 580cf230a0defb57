// The window's language: which one a start chooses (--lang, the choice remembered from "Súbor →
// Jazyk / Language", the system's language), and how the main window changes its words to it.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "world/Controls.h"
#include "world/Messages.h"
#include "world/Numbers.h"

namespace tobrik {

class TForm1;

// The words of a message, and the caption of a control, in the language the windows speak now
// (InstalledLanguage), for the secondary windows, which keep no core of their own.
std::string WindowWords(const Message& message, const DecimalFormat& format = {});
std::string_view WindowCaption(Ctl control);

// The window's language for a locale's name as the system gives it ("sk_SK.UTF-8", "cs_CZ",
// "en_GB@euro", "de"): Slovak for Slovak and Czech, and where no language is set ("", "C", "POSIX",
// "C.UTF-8"); a language with catalogues of its own for itself; English for every other language.
QString LanguageOfLocale(const QString& localeName);

// The system's language for the window: the locale of the messages (LC_ALL, else LC_MESSAGES, else
// LANG); where it names a language, LANGUAGE's first entry goes before it as gettext takes it; with
// none of these set, Qt's system locale (the desktop's choice on Windows and macOS).
QString SystemLanguage();

// The language chosen in "Jazyk / Language" at an earlier start, in the same settings file as the
// robot's port; nullopt when none was chosen (or the settings cannot be used, or it names no
// language the program has).
std::optional<QString> RememberedLanguage();
// Remembers the language; returns why it could not be written (empty when it was).
QString RememberLanguage(const QString& language);

// The language a start of the window speaks: that of --lang (for that start only), else the one
// remembered, else the system's.
QString StartLanguage(const std::optional<QString>& commandLineLanguage);

// The codes of the languages, as --lang's error lists them ("en, sk").
QString LanguageCodes();

// Builds the items of the main window's menu "Jazyk / Language": one checkable item for each
// language, named in its own language; choosing one switches the window to it and remembers it.
void BuildLanguageMenu(TForm1& form);
// Ticks the language the window speaks in that menu.
void MarkLanguage(TForm1& form, const QString& language);
// The main window's captions in the core's language: every control that shows its caption from the
// control table, and the captions a run writes in words, worded again; `before` is the language
// they were written in. Labels holding numbers stay as they are.
void RewordControls(TForm1& form, const QString& before);

}  // namespace tobrik
