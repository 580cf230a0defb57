/*
 * Turns the program's arguments into a CommandLine and answers the questions that come up around
 * start-up. ParseCommandLine reads the arguments in one pass and stops at the first one it can't
 * accept, leaving the message in the result. WithoutQtOptions can prepare its input while Qt has
 * not yet removed its own options. TypeOfFile tells a run, genotype or maze by trying the contents
 * first and the suffix last. MissingDisplayMessage and QuitAfterFirstPaintWhenAsked depend on
 * environment variables, and the messages are translated at the moment of the call.
 */
#include "ui/CommandLine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "control/Words.h"
#include "execution/RunFile.h"
#include "knowledge/Genotype.h"
#include "ui/WindowLanguage.h"
#include "world/MazeFile.h"

namespace tobrik {
namespace {
// The context must equal the one in the QT_TRANSLATE_NOOP marks: those let the translation tools
// find the texts, and this call looks them up when it runs.
QString Text(const char* text) { return QCoreApplication::translate("tobrik::CommandLine", text); }

// The options that take a value.
bool OptionWithValue(const QString& argument) {
  // Shared by the parser and by the Qt filter below, so both agree on which arguments are followed
  // by a value.
  return argument == "--port" || argument == "--program" || argument == "--seed" || argument == "--images" ||
         argument == "--lang";
}
}  // namespace

// On an error the fields read so far stay filled, so a caller has to look at error first. An
// option given twice keeps its last value.
CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine result;
  bool optionsEnded = false;  // after "--" every argument is a file, whatever it looks like
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // Only the first "--" is a separator; a second one is taken as the file name.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    // A lone "-" counts as a file, and so does an empty argument, since it does not begin with a
    // dash.
    if (optionsEnded || argument == "-" || !argument.startsWith(u'-')) {
      if (result.file) {
        result.error =
            Text(QT_TRANSLATE_NOOP("tobrik::CommandLine", "nadbytočný argument: %1 (otvoriť sa dá jeden súbor)"))
                .arg(argument);
        return result;
      }
      result.file = argument;
      continue;
    }
    // Reading goes on after the help option, so a later bad argument still sets error beside help.
    if (argument == "--help" || argument == "-h") {
      result.help = true;
      continue;
    }
    if (!OptionWithValue(argument)) {
      result.error = Text(QT_TRANSLATE_NOOP("tobrik::CommandLine", "neznámy argument: %1")).arg(argument);
      return result;
    }
    // An empty value is refused like an absent one. A value may begin with a dash: "--port --help"
    // makes "--help" the port.
    if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
      result.error = Text(QT_TRANSLATE_NOOP("tobrik::CommandLine", "%1 potrebuje hodnotu")).arg(argument);
      return result;
    }
    const QString value = arguments[++i];
    if (argument == "--port") {
      result.port = value;
    } else if (argument == "--program") {
      result.program = value;
    } else if (argument == "--images") {
      result.images = value;
    } else if (argument == "--lang") {
      if (!KnownLanguage(value.toStdString())) {
        result.error = Text(QT_TRANSLATE_NOOP("tobrik::CommandLine", "--lang potrebuje jeden z jazykov %1, nie %2"))
                           .arg(LanguageCodes(), value);
        return result;
      }
      result.language = value;
    } else {
      // What remains here is --seed. An option added to OptionWithValue needs its own branch
      // above, or its value would be read as a seed.
      bool ok = false;
      const qulonglong seed = value.toULongLong(&ok);
      // The number is parsed in 64 bits so that the 32-bit bound can be checked before the cast:
      // 4294967296 parses but is refused, while "-1" or "12x" already fails to parse.
      if (!ok || seed > 0xFFFFFFFFull) {
        result.error =
            Text(QT_TRANSLATE_NOOP("tobrik::CommandLine", "--seed potrebuje celé číslo od 0 do 4294967295, nie %1"))
                .arg(value);
        return result;
      }
      result.seed = static_cast<uint32_t>(seed);
    }
  }
  return result;
}

QString CommandLineUsage() {
  return Text(
      QT_TRANSLATE_NOOP("tobrik::CommandLine",
                        "Použitie: tobrik [VOĽBY] [SÚBOR]\n"
                        "\n"
                        "  SÚBOR                beh (*.tobrik), bludisko (*.blu) alebo genotyp (*.pop), ktorý sa\n"
                        "                       otvorí po zobrazení okna ako cez Súbor → Otvor beh…, Bludisko →\n"
                        "                       Nahraj bludisko alebo Genotyp → Nahraj genotyp; druh súboru sa\n"
                        "                       určí podľa jeho obsahu\n"
                        "\n"
                        "Voľby:\n"
                        "  --port NÁZOV         sériový port robota, názov zariadenia alebo cesta, len pre toto\n"
                        "                       spustenie (predvolený: port zvolený v ponuke Súbor → Port robota…,\n"
                        "                       inak COM1 vo Windows, ttyS0 v Linuxe)\n"
                        "  --program PRÍKAZ     program metódy Vlastný program s jeho argumentmi v jednom\n"
                        "                       argumente (napr. --program 'python3 metoda.py'), len pre toto\n"
                        "                       spustenie, spustený v aktuálnom priečinku (predvolený: program\n"
                        "                       zvolený v ponuke Výber metódy → Nastavenie programu…)\n"
                        "  --seed N             semienko generátora náhodných čísel (predvolené: aktuálny čas)\n"
                        "  --images PRIEČINOK   priečinok s obrázkami (predvolený: Images vedľa programu,\n"
                        "                       v nainštalovanom programe ../share/tobrik/Images)\n"
                        "  --lang JAZYK         jazyk okna len pre toto spustenie: sk (slovenčina) alebo en\n"
                        "                       (angličtina) (predvolený: jazyk zvolený v ponuke Súbor → Jazyk /\n"
                        "                       Language, inak jazyk systému: slovenčina pre slovenský a český,\n"
                        "                       angličtina pre ostatné)\n"
                        "  --help               táto nápoveda\n"));
}

namespace {
// Qt's options as QGuiApplication and QApplication read them, without the leading dash.
bool QtOptionWithValue(QStringView name) {
  static const QStringList names = {
      "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
      "title",    "qwindowicon",        "icon",          "display", "session",         "style",    "stylesheet"};
  return names.contains(name);
}
// These stand alone in one argument: "-style=NAME" carries its value with it, whereas "-style
// NAME" takes two and belongs to the list above.
bool QtFlag(QStringView name) {
  static const QStringList names = {"reverse", "testability", "widgetcount", "nograb", "dograb", "sync"};
  return names.contains(name) || name.startsWith(u"style=") || name.startsWith(u"stylesheet=") ||
         name.startsWith(u"qmljsdebugger=");
}
// The name of a Qt option ("platform" for -platform and --platform), empty for any other argument.
QStringView QtName(const QString& argument) {
  // The result is a view into argument, which must outlive it. The program's own long options give
  // an empty name, as do "-" and "--", where nothing follows the dashes.
  if (OptionWithValue(argument) || argument == "--help") return {};
  if (argument.startsWith(u"--")) return QStringView(argument).mid(2);
  if (argument.startsWith(u'-')) return QStringView(argument).mid(1);
  return {};
}
}  // namespace

namespace {
// A name that is only a dot and a suffix, such as ".blu", has no extension for std::filesystem and
// so does not match.
bool HasSuffix(const std::string& path, const char* suffix) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return QString::fromStdString(extension).compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

FileType TypeBySuffix(const std::string& path) {
  if (HasSuffix(path, ".tobrik")) return FileType::Run;
  if (HasSuffix(path, ".blu")) return FileType::Maze;
  if (HasSuffix(path, ".pop")) return FileType::Genotype;
  return FileType::Unknown;
}

// The start of the text, blanks skipped: a JSON object begins with '{'.
bool BeginsAnObject(const std::string& bytes) {
  const size_t first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string::npos && bytes[first] == '{';
}
}  // namespace

FileType TypeOfFile(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // A path whose status cannot be determined is reported as Missing too.
  if (error || !std::filesystem::exists(status)) return FileType::Missing;
  // Read as "Nahraj bludisko" reads: without waiting on a FIFO, at most a maze file's bound.
  const SmallFile small = ReadSmallFile(path);
  if (small.status != SmallFile::Status::Read) {
    // A file that exists but cannot be read and has no suffix to go by is not there for the window.
    const FileType bySuffix = TypeBySuffix(path);
    if (bySuffix == FileType::Unknown && small.status == SmallFile::Status::CannotOpen) return FileType::Missing;
    return bySuffix;
  }
  if (BeginsAnObject(small.bytes)) {
    // The whole text, up to a run file's bound.
    std::ifstream in(path, std::ios::binary);
    // One byte more than the bound is requested, so a file over the limit gives a text longer than
    // MaxRunFileBytes. The resize then cuts the buffer to what was really read, nothing if the
    // file failed to open.
    std::string text(MaxRunFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    // An object that makes no such claim is not tried as a genotype or a maze; its suffix decides.
    if (ClaimsToBeRunFile(text)) return FileType::Run;
  } else {
    std::istringstream genes(small.bytes);
    std::array<int, 32> genotype{};
    // The genotype is tried before the maze, and a single gene read is enough. The maze gets a
    // stream of its own because this attempt has already consumed characters.
    if (ReadGenotype(genes, genotype) > 0) return FileType::Genotype;
    std::istringstream maze(small.bytes);
    Cell goal{};
    Grid world{};
    if (ReadMaze(maze, goal, world).items >= 6) return FileType::Maze;
  }
  return TypeBySuffix(path);
}

QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList own;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    // An own option at the very end has no value to copy; it falls through and is kept, so that
    // ParseCommandLine can report the lack.
    if (OptionWithValue(arguments[i]) && i + 1 < arguments.size()) {
      own.append(arguments[i]);
      own.append(arguments[++i]);  // a value of the program's own, whatever it looks like
      continue;
    }
    const QStringView name = QtName(arguments[i]);
    if (!name.isEmpty() && QtOptionWithValue(name)) {
      // With "-platform offscreen a.blu" both the option and "offscreen" are dropped and "a.blu"
      // remains.
      ++i;  // and its value
      continue;
    }
    if (!name.isEmpty() && QtFlag(name)) continue;
    own.append(arguments[i]);
  }
  return own;
}

std::optional<QString> MissingDisplayMessage(const QString& program, const QStringList& arguments) {
  // Both parameters are used only in the conditional block below, which is compiled out on Windows
  // and macOS.
  Q_UNUSED(program);
  Q_UNUSED(arguments);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // A platform or an X display named on the command line is Qt's to open (or to refuse).
  for (const QString& argument : arguments) {
    const QStringView name = QtName(argument);
    if (name == u"platform" || name == u"display") return std::nullopt;
  }
  // A variable set to an empty text counts as unset.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    // The program's own path, so that the advice fits a build folder and an installed program alike.
    const QString cli =
        program.endsWith(QStringLiteral("tobrik")) ? program + QStringLiteral("-cli") : QStringLiteral("tobrik-cli");
    // Started as "/opt/bin/tobrik", the advice names "/opt/bin/tobrik-cli"; any other ending gives
    // plain "tobrik-cli". Both texts go into one arg call, so a "%2" inside the path is not
    // replaced.
    return Text(QT_TRANSLATE_NOOP("tobrik::CommandLine",
                                  "tobrik: nie je k dispozícii žiadna grafická obrazovka (DISPLAY ani WAYLAND_DISPLAY "
                                  "nie sú nastavené).\n"
                                  "Spustite okno na virtuálnej obrazovke:  xvfb-run -a %1\n"
                                  "alebo použite program bez okna:         %2\n"))
        .arg(program, cli);
  }
#endif
  return std::nullopt;
}

}  // namespace tobrik

namespace tobrik {
namespace {
class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees the event before the window does. A queued quit runs only once control is
    // back in the event loop, so the paint is completed first.
    if (event->type() == QEvent::Paint)
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

// The filter is a child of the window and is deleted with it. It sees only events sent to the
// window itself, not those of its child widgets.
void QuitAfterFirstPaintWhenAsked(QObject* window) {
  if (qEnvironmentVariableIntValue("TOBRIK_QUIT_AFTER_START") == 1)
    window->installEventFilter(new QuitAfterFirstPaint(window));
}
}  // namespace tobrik
