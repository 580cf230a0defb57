// tobrik: the main window of the expert system, with the about box and the legend beside it.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <clocale>
#include <ctime>
#include <iostream>
#include <string_view>

#include "ui/CommandLine.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramSetting.h"
#include "ui/RobotPortSetting.h"
#include "ui/TAboutBox.h"
#include "ui/TForm1.h"
#include "ui/TForm7.h"
#include "ui/Translations.h"
#include "ui/WindowLanguage.h"
#include "world/DataFolder.h"
#include "world/Version.h"

namespace {
// The window's language for this start, installed: that of --lang, else the one remembered, else the
// system's. An application must exist.
QString InstallStartLanguage(const QStringList& ownArguments) {
  const tobrik::CommandLine options = tobrik::ParseCommandLine(ownArguments);
  const QString language = tobrik::StartLanguage(options.error.isEmpty() ? options.language : std::nullopt);
  tobrik::InstallLanguage(language);
  return language;
}
}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      // An application without a display, for the catalogues of the help's language.
      QCoreApplication application(argc, argv);
      InstallStartLanguage(tobrik::WithoutQtOptions(arguments));
      std::cout << tobrik::CommandLineUsage().toStdString();
      return 0;
    }
  }
  if (auto message = tobrik::MissingDisplayMessage(QString::fromLocal8Bit(argv[0]), arguments)) {
    // Without a display there will be no application to take Qt's options out: a mistake in the
    // program's own options is still reported first, as it would be with a display.
    QCoreApplication application(argc, argv);
    InstallStartLanguage(tobrik::WithoutQtOptions(arguments));
    message = tobrik::MissingDisplayMessage(QString::fromLocal8Bit(argv[0]), arguments);
    const tobrik::CommandLine options = tobrik::ParseCommandLine(tobrik::WithoutQtOptions(arguments));
    if (!options.error.isEmpty()) {
      std::cerr << "tobrik: " << options.error.toStdString() << "\n\n" << tobrik::CommandLineUsage().toStdString();
      return 2;
    }
    std::cerr << message->toStdString();
    return 1;
  }

  QApplication application(argc, argv);
  // Qt has taken its own options (-platform, -style, ...) out of the arguments by now.
  const tobrik::CommandLine options = tobrik::ParseCommandLine(QApplication::arguments().mid(1));
  // The window's own texts and Qt's in the window's language, before anything is said.
  const QString language = InstallStartLanguage(QApplication::arguments().mid(1));
  if (!options.error.isEmpty()) {
    std::cerr << "tobrik: " << options.error.toStdString() << "\n\n" << tobrik::CommandLineUsage().toStdString();
    return 2;
  }
  QApplication::setApplicationName(tobrik::ApplicationTitle);
  QApplication::setApplicationVersion(QString::fromLatin1(tobrik::ProgramVersion));
  // Under Wayland the desktop matches the window to its desktop entry (and icon) by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral("sk.tobrik.Tobrik"));
  // Real numbers are written by the logic with the decimal separator of the user's locale, while
  // the C library keeps formatting numbers the classic way.
  std::setlocale(LC_NUMERIC, "C");
  const QString separator = QLocale::system().decimalPoint();

  tobrik::WindowOptions window;
  // The pictures: beside the program in a build folder, in ../share/tobrik when installed.
  const QString dataFolder = QFile::decodeName(QByteArray::fromStdString(
      tobrik::DataFolder(QFile::encodeName(QApplication::applicationDirPath()).toStdString())));
  window.pictureFolder = QDir(options.images.value_or(dataFolder + "/Images")).absolutePath().toStdString();
  // --port for this start only, else the port chosen in "Port robota…" at an earlier start.
  // A settings file that cannot be used is refused before anything reads it: the defaults apply.
  if (const QString problem = tobrik::SettingsProblem(); !problem.isEmpty())
    std::cerr << "tobrik: " << problem.toStdString() << "\n";
  window.portName = tobrik::StartRobotPort(options.port);
  window.replyTimeLimitSeconds = tobrik::RememberedReplyTimeLimit();
  // --program for this start only, else the program chosen in "Nastavenie programu…" at an earlier start.
  window.program = tobrik::ProgramAtStart(options.program);
  window.seed = options.seed.value_or(static_cast<uint32_t>(std::time(nullptr)));
  if (separator.size() == 1) window.decimalSeparator = separator.front().unicode();
  window.language = language;
  try {
    tobrik::TForm1 form1(window);
    tobrik::TAboutBox aboutBox(window.pictureFolder, &form1);
    tobrik::TForm7 form7(window.pictureFolder, &form1);
    form1.SetSecondaryWindows(&aboutBox, &form7);
    tobrik::QuitAfterFirstPaintWhenAsked(&form1);
    form1.show();
    // A file named on the command line (a file manager's "Otvoriť v Tobrik") opens once the window
    // stands, as its menu item would open it.
    if (options.file) QTimer::singleShot(0, &form1, [&form1, file = *options.file] { form1.OpenFile(file); });
    return application.exec();
  } catch (const std::exception& e) {
    // The start-up failed (a picture that cannot be read, ...): show why and end.
    std::cerr << "tobrik: " << e.what() << "\n";
    tobrik::MessageBoxes::Show(nullptr, tobrik::ApplicationTitle, QString::fromUtf8(e.what()),
                               tobrik::MessageBoxes::Icon::Error);
    return 1;
  }
}
