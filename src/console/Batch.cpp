/*
 * Runs configurations of the method over reproducible random mazes and reports how they did as a
 * table, a CSV file and a PNG chart. RunBatch reads the arguments, RunComparison first makes the
 * mazes on the calling thread and then shares the runs out among worker threads, and Summarize
 * folds the finished runs into the rows of the table and chart. A run drives a fresh in-memory
 * program by the clicks a user would make, regenerating its maze from the maze's seed. Workers
 * meet only in the counters of Progress and in the result vectors, where a run writes its own
 * element.
 */
#include "console/Batch.h"

#include <unistd.h>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>
#include <thread>

#include "advisor/Advisor.h"
#include "advisor/ProgramProtocol.h"
#include "advisor/Strategies.h"
#include "console/MemoryForm.h"
#include "console/Options.h"
#include "console/Program.h"
#include "control/Core.h"
#include "control/Words.h"
#include "pictures/ImageFile.h"

namespace tobrik::batch {
namespace {

// The position is the number kept in Config::recovery, counted from 0. Parsing, Config::Name, the
// usage text and the radio buttons in SelectConfig all rely on this order.
constexpr std::array<const char*, 4> RecoveryNames = {"none", "rotation", "random", "temporary"};
// Counted from 1 in Config::metric, so "robot" is metric 1 and the users of this array subtract
// one.
constexpr std::array<const char*, 4> MetricNames = {"robot", "goal", "middle", "random"};

// Indexed by the value of StopReason and written to the CSV file. The array's size is fixed by
// StopReasonCount, so a reason added without a name here would leave a null pointer at the end.
constexpr std::array<const char*, StopReasonCount> ReasonNames = {
    "goal", "step-limit", "enclosed", "cycle", "no-temporary-goal", "program-fault", "other"};
// The "v cieli" cell of a row without runs (an obstacle count without mazes, a cancelled comparison).
constexpr const char* NoShare = "–";
// The table's columns before the stop reasons, and after them: their headings in the catalogue.
constexpr int FirstReasonColumn = 6;
// Column numbers count the full set of columns, program faults included. They pick the heading
// from the catalogue and do not shift when a table leaves the program-fault column out.
constexpr int ModificationsColumn = FirstReasonColumn + StopReasonCount;
constexpr int TimeColumn = ModificationsColumn + 1;

// Words of the batch in a language.
std::string Said(const Message& message, std::string_view language) { return Words(message, language); }
std::string Heading(int column, std::string_view language) {
  return Said(Message{MessageId::BatchHeading, {column}}, language);
}
QString Text(const Message& message, std::string_view language) {
  return QString::fromStdString(Said(message, language));
}

// A part of a configuration: one of the names, or a number first..first+3.
std::optional<int> ParsePart(std::string_view part, const std::array<const char*, 4>& names, int first) {
  for (int i = 0; i < 4; ++i)
    if (part == names[i]) return first + i;
  int value = 0;
  // The number must use up the whole part: "2x" stops before the x and is refused, and an empty
  // part fails in from_chars. With first = 1 the numbers 1 to 4 pass, while 0 and 5 do not.
  const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (ec == std::errc() && end == part.data() + part.size() && value >= first && value < first + 4) return value;
  return std::nullopt;
}

// ---- one program behind the in-memory form ------------------------------------------------------

// The program as started with seed, without pictures, with every message box collected; runner: the
// method's program shared with other runs, if any.
struct Program : HeadlessProgram {
  // The handler is set before Start, so a notice raised during the start is caught too. It holds
  // this object's address, so a Program has to stay where it was constructed.
  explicit Program(uint32_t seed, ProgramRunner* runner = nullptr) : HeadlessProgram("Images", runner) {
    form.SetPicturesEnabled(false);
    // The first notice line, be it a message box or an error the platform raised.
    form.Print = [this](const std::string& line) {
      // rfind from position 0 tests the beginning of the line only. The prefix has eight
      // characters, and substr(8) keeps the text after it.
      if (firstNotice.empty() && line.rfind("notice: ", 0) == 0) firstNotice = line.substr(8);
    };
    // What tobrik-cli --seed SEED does at its start.
    Start(seed);
  }
  // Empty as long as no notice has come. RunOne clears it after the maze is made, so that the CSV
  // file shows the first notice of the run itself.
  std::string firstNotice;
};

// "Vygeneruj nový model" with the goal fields and the obstacle count set.
void GenerateMaze(Core& core, int obstacles, Cell goal) {
  // The fields are filled before the click because the generation takes the goal and the obstacle
  // count from them. The same seed at the start and the same fields give the same maze again,
  // which is what lets RunOne rebuild a maze that MakeMaze has tested.
  core.EditField(Ctl::XDestinationEdit, std::to_string(goal.x));
  core.EditField(Ctl::YDestinationEdit, std::to_string(goal.y));
  core.EditField(Ctl::ObstacleAmmountEdit, std::to_string(obstacles));
  core.Click(Ctl::GenerateModelButton);
}

// The configuration's radio buttons and detectors, and "Krokuj automaticky" ticked.
void SelectConfig(Core& core, const Config& config) {
  // Indexed by Config::recovery, 0 to 3, in the order of RecoveryNames. The metrics below are
  // numbered from 1 and need the subtraction.
  static constexpr Ctl recoveries[] = {Ctl::RecoveryMethod0, Ctl::RecoveryMethod1, Ctl::RecoveryMethod2,
                                       Ctl::RecoveryMethod3};
  static constexpr Ctl metrics[] = {Ctl::Metrics1, Ctl::Metrics2, Ctl::Metrics3, Ctl::Metrics4};
  // The method must be a known one, since the strategy is used without a test for null.
  // ParseConfig lets no other method through.
  core.Click(StrategyOf(config.method)->radioButton);
  core.Click(recoveries[config.recovery]);
  core.Click(metrics[config.metric - 1]);
  // A click turns a check box over, so it is made only where the box differs from the wanted
  // state. An unconditional click would switch off what is already right.
  for (Ctl box : {Ctl::BlindHolesCheckBox, Ctl::ZonesCheckBox})
    if (core.settings.Checked(box) != config.detectors) core.Click(box);
  if (!core.settings.Checked(Ctl::AutoStepCheckBox)) core.Click(Ctl::AutoStepCheckBox);
}

// The situations of the last count gene rewrites, which the explanation names.
void RecordRewrites(const Core& core, int count, GenotypeTrace& genotype) {
  std::vector<int> named;
  for (const Message& line : core.explanation.Lines())
    if (line.id == MessageId::RotatingGene || line.id == MessageId::RandomizingGene) named.push_back(line.Int(0));
  // Only the newest lines belong to the rewrites just counted: with named = 4, 9, 2 and count = 2,
  // the situations 9 and 2 are appended. The explanation may hold fewer lines than count, and a
  // negative count is taken as 0 before it becomes an unsigned size.
  const size_t n = std::min(named.size(), static_cast<size_t>(std::max(count, 0)));
  genotype.rewritten.insert(genotype.rewritten.end(), named.end() - static_cast<std::ptrdiff_t>(n), named.end());
}

// ---- options ------------------------------------------------------------------------------------

struct CliOptions {
  // The comparison itself is described by batch. An empty csv or chart means that the file was not
  // asked for.
  Options batch;
  std::string csv;
  std::string chart;
  bool help = false;
};

std::vector<int> ObstacleList(const std::string& option, std::string_view list, std::string_view language) {
  std::vector<int> obstacles;
  for (std::string_view part : Split(list, ',')) {
    const int n = static_cast<int>(WholeNumber(option, part, 0, 119, language));
    // A repeated count is dropped and the first order kept, so "10,20,10" gives 10 and 20.
    // Summarize looks a maze's row up by its count and would leave a second row of the same count
    // empty.
    if (std::find(obstacles.begin(), obstacles.end(), n) == obstacles.end()) obstacles.push_back(n);
  }
  return obstacles;
}

// Throws OptionError at the first mistake. A repeated option replaces its earlier value, except
// --config, which adds one more configuration. Reading goes on after --help, so a mistake behind
// it is still reported.
CliOptions ParseOptions(const std::vector<std::string>& args, std::string_view language) {
  CliOptions cli;
  Options& o = cli.batch;
  const auto number = [language](const std::string& option, std::string_view text, long long low, long long high) {
    return WholeNumber(option, text, low, high, language);
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i on to the option's value, so it may be called only once per option. That is why
    // --config and --goal keep the text in a variable for the later error message.
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size())
        throw OptionError(Said(msg::ConsoleFault(ConsoleFault::OptionNeedsValue, arg), language));
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      cli.help = true;
    } else if (arg == "--mazes") {
      o.mazes = static_cast<int>(number(arg, value(), 1, 100000));
    } else if (arg == "--obstacles") {
      o.obstacles = ObstacleList(arg, value(), language);
    } else if (arg == "--config") {
      const std::string text = value();
      const auto config = ParseConfig(text);
      if (!config) throw RefusedOption(language, OptionFault::Config, text);
      o.configs.push_back(*config);
    } else if (arg == "--goal") {
      const std::string text = value();
      const auto parts = Split(text, ',');
      if (parts.size() != 2) throw RefusedOption(language, OptionFault::Goal, text);
      o.goal = {static_cast<int>(number(arg, parts[0], 1, 11)), static_cast<int>(number(arg, parts[1], 1, 11))};
      // The robot starts at 1,1, so a goal there would leave nothing to walk.
      if (o.goal == Cell{1, 1}) throw RefusedOption(language, OptionFault::GoalOnStart);
    } else if (arg == "--seed") {
      o.seed = static_cast<uint32_t>(number(arg, value(), 0, UINT32_MAX));
    } else if (arg == "--threads") {
      o.threads = static_cast<int>(number(arg, value(), 1, 256));
    } else if (arg == "--tick-limit") {
      o.tickLimit = static_cast<int>(number(arg, value(), 1, 100000000));
    } else if (arg == "--csv") {
      cli.csv = value();
    } else if (arg == "--chart") {
      cli.chart = value();
    } else if (arg == "--program") {
      o.program.commandLine = value();
    } else if (arg == "--program-timeout") {
      o.program.timeLimitMs = static_cast<int>(number(arg, value(), 1, 600000));
    } else {
      throw RefusedOption(language, OptionFault::UnknownBatchOption, arg);
    }
  }
  // The defaults are filled in before the check for the program, and the check waits until all
  // arguments are read. So --program may stand after the --config that needs it.
  if (o.configs.empty()) o.configs = DefaultConfigs();
  // The method's program is checked before the mazes: without one, every run of it would stop at once.
  for (const Config& config : o.configs)
    if (UsesProgram(config)) {
      const auto words = program::SplitCommandLine(o.program.commandLine);
      if (!words || words->empty())
        throw RefusedOption(language, OptionFault::ConfigNeedsProgram, config.Name(), o.program.commandLine);
    }
  return cli;
}

// The seed of attempt number attempt at a maze with this many obstacles: the batch seed, the
// obstacle count and the attempt mixed (splitmix64), so that the mazes of one count differ from
// those of another and every attempt from the next.
uint32_t MazeSeed(uint32_t seed, int obstacles, int attempt) {
  // Each number is widened before its shift so that no bits are lost. Seed 1, 10 obstacles and
  // attempt 3 give 0x100A00003 before the mixing.
  uint64_t z =
      (static_cast<uint64_t>(seed) << 32) ^ (static_cast<uint64_t>(obstacles) << 20) ^ static_cast<uint64_t>(attempt);
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  // The lower 32 bits are kept, as the program's seed is that wide. The multiplications above wrap
  // around, which is well defined for unsigned numbers.
  return static_cast<uint32_t>(z ^ (z >> 31));
}

// ---- the table ----------------------------------------------------------------------------------

// Characters of a UTF-8 text, for aligning columns.
size_t Width(const std::string& text) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted. The dash of NoShare takes
  // three bytes and counts as one character.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

std::string PadLeft(const std::string& text, size_t width) {
  const size_t w = Width(text);
  // A text that is already wide enough is returned whole. Without this test the unsigned
  // subtraction would wrap around to a huge count of spaces.
  return w >= width ? text : std::string(width - w, ' ') + text;
}

std::string Fixed(double value, int decimals) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(decimals) << value;
  return out.str();
}

// A value that does not exist, such as the mean steps when no run reached the goal, is shown as
// "-" and so stays distinct from zero.
std::string Fixed(const std::optional<double>& value, int decimals) { return value ? Fixed(*value, decimals) : "-"; }

void PrintTable(std::ostream& out, const Config& config, const std::vector<int>& obstacles,
                const std::vector<Summary>& rows, const Summary& total, bool programFaults, std::string_view language) {
  const std::vector<std::string> headings = TableHeadings(programFaults, language);
  std::vector<size_t> widths;
  // Widths come from the headings alone, with six characters as the least. A wider cell is not
  // cut; it pushes the rest of its line to the right.
  for (const auto& h : headings) widths.push_back(std::max<size_t>(Width(h), 6));

  // A line may have no more cells than there are headings, as widths is indexed by cell.
  // TableHeadings and TableCells keep to this when both get the same programFaults.
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) text += (i ? "  " : "") + PadLeft(cells[i], widths[i]);
    out << text << '\n';
  };

  out << config.Name() << '\n';
  line(headings);
  for (size_t i = 0; i < obstacles.size(); ++i) line(TableCells(std::to_string(obstacles[i]), rows[i], programFaults));
  line(TableCells(Said(Message{MessageId::BatchTotal}, language), total, programFaults));
  out << '\n';
}

// ---- the CSV file -------------------------------------------------------------------------------

std::string CsvText(const std::string& text) {
  // A text without a comma, quote or line break goes out unchanged. Otherwise it is quoted and its
  // inner quotes are doubled: say "hi" becomes "say ""hi""".
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// ---- the chart ----------------------------------------------------------------------------------

constexpr int ChartWidth = 1000;
constexpr int ChartHeight = 560;

// One plot of the chart: a value per obstacle count and configuration, drawn as a line per
// configuration. Values that do not exist (no run reached the goal) leave a gap. The vertical axis
// runs from the first to the last tick, on a logarithmic scale if asked.
void DrawPlot(QPainter& painter, const QRect& area, const QString& title, const std::vector<int>& obstacles,
              const std::vector<std::vector<std::optional<double>>>& values, const std::vector<double>& ticks,
              bool logarithmic, const QString& unit, const std::vector<QColor>& colors, std::string_view language) {
  // The margins hold the tick labels on the left, the title above, and the counts with the axis
  // name below. An area of 500 by 400 leaves a plot of 432 by 322.
  const QRect plot = area.adjusted(56, 34, -12, -44);
  QFont titleFont = painter.font();
  titleFont.setPointSize(11);
  titleFont.setBold(true);
  QFont labelFont = painter.font();
  labelFont.setPointSize(9);

  painter.setFont(titleFont);
  painter.setPen(Qt::black);
  painter.drawText(QRect(area.left(), area.top(), area.width(), 26), Qt::AlignCenter, title);

  painter.setFont(labelFont);
  const auto scale = [&](double v) { return logarithmic ? std::log(v) : v; };
  // The ticks must be in ascending order, as the first and last bound the axis, and positive on a
  // logarithmic axis.
  const double low = scale(ticks.front()), high = scale(ticks.back());
  const auto yOf = [&](double v) {
    // A value beyond the last tick is drawn at the upper edge of the plot instead of outside it.
    const double clamped = std::clamp(v, ticks.front(), ticks.back());
    // Picture coordinates grow downwards, so the height is taken off the bottom. On an axis from 0
    // to 100 the value 25 lies a quarter of the plot's height above the bottom.
    return plot.bottom() - (scale(clamped) - low) / (high - low) * plot.height();
  };
  const int lowest = obstacles.front(), highest = obstacles.back();
  const auto xOf = [&](int n) {
    // With a single obstacle count the span is zero and cannot be divided by, so the points go to
    // the middle of the plot.
    if (highest == lowest) return plot.left() + plot.width() / 2.0;
    return plot.left() + static_cast<double>(n - lowest) / (highest - lowest) * plot.width();
  };
  // The grid is drawn before the curves so that they lie over it, and without antialiasing, which
  // is switched on only for the curves.
  for (double v : ticks) {
    const double y = yOf(v);
    painter.setPen(QColor(225, 225, 225));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), y - 9, 50, 18), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(v, 'g', 4) + unit);
  }
  for (int n : obstacles) {
    const double x = xOf(n);
    painter.setPen(QColor(225, 225, 225));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x - 30, plot.bottom() + 4, 60, 16), Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
  }
  painter.drawText(QRect(plot.left(), plot.bottom() + 22, plot.width(), 18), Qt::AlignCenter,
                   Text(Message{MessageId::ChartObstacleAxis}, language));
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(plot);

  painter.setRenderHint(QPainter::Antialiasing, true);
  for (size_t c = 0; c < values.size(); ++c) {
    painter.setPen(QPen(colors[c], 2.2));
    painter.setBrush(colors[c]);
    std::optional<QPointF> previous;
    for (size_t i = 0; i < obstacles.size(); ++i) {
      // Forgetting the previous point breaks the line. The values 80, none, 60 give two separate
      // dots with nothing between them, where a joined line would suggest a result for the middle
      // count.
      if (!values[c][i]) {
        previous.reset();
        continue;
      }
      const QPointF point(xOf(obstacles[i]), yOf(*values[c][i]));
      if (previous) painter.drawLine(*previous, point);
      // The dot keeps a value visible even when both its neighbours are missing and no line
      // reaches it.
      painter.drawEllipse(point, 3.5, 3.5);
      previous = point;
    }
  }
  // The painter is shared with the next plot. A brush left set would make that plot's drawRect
  // fill the frame and cover its grid.
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// The outer index of summaries follows configs and the inner one follows obstacles, so the three
// must come from the same comparison.
QImage DrawChart(const std::vector<Config>& configs, const std::vector<int>& obstacles,
                 const std::vector<std::vector<Summary>>& summaries, int mazes, uint32_t seed,
                 std::string_view language) {
  static const std::array<QColor, 8> palette = {QColor(31, 119, 180),  QColor(214, 39, 40),   QColor(44, 160, 44),
                                                QColor(255, 127, 14),  QColor(148, 103, 189), QColor(140, 86, 75),
                                                QColor(227, 119, 194), QColor(23, 190, 207)};
  std::vector<QColor> colors;
  for (size_t c = 0; c < configs.size(); ++c) {
    QColor color = palette[c % palette.size()];
    // From the ninth configuration on the colours repeat, darkened. Index 8 gets a darker shade of
    // index 0, and index 16 would get that same shade again.
    if (c >= palette.size()) color = color.darker(150);
    colors.push_back(color);
  }

  std::vector<std::vector<std::optional<double>>> shares, ratios;
  double highestRatio = 1.0;
  for (const auto& rows : summaries) {
    shares.emplace_back();
    ratios.emplace_back();
    for (const Summary& s : rows) {
      // An obstacle count without runs leaves a gap in the curve. A count whose runs all failed is
      // a real 0 % and is drawn.
      shares.back().push_back(s.runs ? std::optional<double>(s.GoalShare() * 100) : std::nullopt);
      ratios.back().push_back(s.MeanRatio());
      if (s.MeanRatio()) highestRatio = std::max(highestRatio, *s.MeanRatio());
    }
  }

  // The legend has two columns, so an odd configuration takes a row of its own. The basic height
  // has room for three rows: seven configurations need four rows and make the picture 22 pixels
  // higher, 582 in all.
  const int legendRows = static_cast<int>((configs.size() + 1) / 2);
  QImage image(ChartWidth, ChartHeight + 22 * std::max(0, legendRows - 3), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(10);
  painter.setFont(font);

  QFont heading = font;
  heading.setPointSize(13);
  heading.setBold(true);
  painter.setFont(heading);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 8, ChartWidth, 24), Qt::AlignCenter,
                   Text(Message{MessageId::BatchChartTitle, {mazes}, std::to_string(seed)}, language));
  painter.setFont(font);

  const int plotHeight = 400;
  DrawPlot(painter, QRect(0, 40, ChartWidth / 2, plotHeight), Text(Message{MessageId::BatchChartGoalShare}, language),
           obstacles, shares, {0, 20, 40, 60, 80, 100}, false, QStringLiteral(" %"), colors, language);
  // The ratios of good and of poor methods lie far apart: a logarithmic axis shows both.
  std::vector<double> ratioTicks = {1};
  // Ticks are added until the last one covers the highest ratio: for 4.2 the axis gets 1, 1.5, 2,
  // 3 and 5. Ratios above 500 stay at the upper edge, as DrawPlot clamps them.
  for (double tick : {1.5, 2.0, 3.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0})
    if (ratioTicks.back() < highestRatio) ratioTicks.push_back(tick);
  DrawPlot(painter, QRect(ChartWidth / 2, 40, ChartWidth / 2, plotHeight),
           Text(Message{MessageId::BatchChartStepRatio}, language), obstacles, ratios, ratioTicks, true, QString(),
           colors, language);

  for (size_t c = 0; c < configs.size(); ++c) {
    // The legend runs left, right, then down. Configuration 3 lands in the second column of the
    // second row, at x = 560 and y = 474.
    const int column = static_cast<int>(c % 2), row = static_cast<int>(c / 2);
    const int x = 60 + column * (ChartWidth / 2), y = 40 + plotHeight + 12 + row * 22;
    painter.setPen(QPen(colors[c], 3));
    painter.drawLine(x, y + 8, x + 28, y + 8);
    painter.setPen(Qt::black);
    painter.drawText(QRect(x + 36, y, ChartWidth / 2 - 100, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(configs[c].Name()));
  }
  // Painting ends here so that the painter no longer holds the image when it is handed back.
  painter.end();
  return image;
}

// Draws the chart and writes it as PNG. Text on a picture needs Qt's font database, which needs an
// application object: without one, a Qt Gui application on the offscreen platform is made for it
// (no display is used).
bool WriteChart(const std::string& path, const std::vector<Config>& configs, const std::vector<int>& obstacles,
                const std::vector<std::vector<Summary>>& summaries, int mazes, uint32_t seed,
                std::string_view language) {
  std::unique_ptr<QGuiApplication> application;
  int argc = 1;
  char name[] = "tobrik-cli";
  char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) {
    // Qt chooses its platform while the application is being constructed, so the variable has to
    // be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  const QImage image = DrawChart(configs, obstacles, summaries, mazes, seed, language);
  return SaveImage(image, path, "PNG") == SaveResult::Saved;
}

}  // namespace

// ---- configurations, paths and stop reasons -----------------------------------------------------

std::string Config::Name() const {
  // The form that ParseConfig reads back, so a name from the table or the CSV file can be given to
  // --config. The method must be known, recovery lie in 0..3 and metric in 1..4, as they index the
  // arrays directly.
  return std::string(StrategyOf(method)->batchName) + "/" + RecoveryNames[recovery] + "/" + MetricNames[metric - 1] +
         (detectors ? "/detectors-on" : "/detectors-off");
}

std::optional<Config> ParseConfig(std::string_view text) {
  const auto parts = Split(text, '/');
  // All four parts must be given; nothing is filled in for a missing one.
  if (parts.size() != 4) return std::nullopt;
  // The method: its name, or its number.
  std::optional<int> method;
  for (const Strategy& s : Strategies())
    if (parts[0] == s.batchName) method = s.method;
  // A number is tried only when no name fits, and it counts only if it is the whole part and a
  // strategy has that number.
  if (int value = 0; !method) {
    const auto [end, ec] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), value);
    if (ec == std::errc() && end == parts[0].data() + parts[0].size() && StrategyOf(value)) method = value;
  }
  const auto recovery = ParsePart(parts[1], RecoveryNames, 0);
  const auto metric = ParsePart(parts[2], MetricNames, 1);
  std::optional<bool> detectors;
  if (parts[3] == "detectors-on" || parts[3] == "on") detectors = true;
  if (parts[3] == "detectors-off" || parts[3] == "off") detectors = false;
  // One part that is not understood refuses the whole configuration. Callers may therefore rely on
  // the numbers of a parsed Config as array indices.
  if (!method || !recovery || !metric || !detectors) return std::nullopt;
  return Config{*method, *recovery, *metric, *detectors};
}

bool UsesProgram(const Config& config) {
  const Strategy* strategy = StrategyOf(config.method);
  return strategy && strategy->radioButton == Ctl::PrimaryMethod4;
}

// Decides for the whole comparison whether the table has a program-fault column.
bool UsesProgram(const std::vector<Config>& configs) {
  return std::any_of(configs.begin(), configs.end(), [](const Config& c) { return UsesProgram(c); });
}

std::string_view ReasonName(StopReason reason) { return ReasonNames[static_cast<int>(reason)]; }
std::string ReasonHeading(StopReason reason, std::string_view language) {
  // The catalogue numbers the reasons' headings in the order of StopReason. The reason with value
  // 1 has heading 7.
  return Heading(FirstReasonColumn + static_cast<int>(reason), language);
}

// Takes the notices in the order in which they were shown, since the first one that ends a run
// decides.
StopReason ClassifyStop(const std::vector<MessageId>& notices) {
  // An enclosed robot and a map on which the temporary-goal strategy finds no temporary goal show
  // the same text; the strategy's report, wherever it comes, names the run's end.
  if (std::find(notices.begin(), notices.end(), MessageId::NoTemporaryGoalInMaze) != notices.end()) {
    // RobotEnclosed followed by NoTemporaryGoalInMaze counts as no temporary goal, while
    // RobotEnclosed alone counts as enclosed. If the goal, the step limit or another listed ending
    // was shown earlier, this search gives up and the one below settles the reason.
    for (MessageId id : notices) {
      if (id == MessageId::RobotEnclosed || id == MessageId::NoTemporaryGoalInMaze) return StopReason::NoTemporaryGoal;
      if (id == MessageId::RobotReachedGoal || id == MessageId::StepLimit || id == MessageId::NoRecovery ||
          id == MessageId::NoTemporaryGoal)
        break;
    }
  }
  // Notices that do not end a run are passed over. If none of the known endings was shown, the
  // result is Other.
  for (MessageId id : notices) {
    switch (id) {
      case MessageId::RobotReachedGoal: return StopReason::Goal;
      case MessageId::StepLimit: return StopReason::StepLimit;
      case MessageId::NoRecovery: return StopReason::CycleWithoutRecovery;
      case MessageId::NoTemporaryGoal:
      case MessageId::NoTemporaryGoalInMaze: return StopReason::NoTemporaryGoal;
      case MessageId::RobotEnclosed: return StopReason::Enclosed;
      case MessageId::ProgramFault: return StopReason::ProgramFault;
      default: break;
    }
  }
  return StopReason::Other;
}

// ---- mazes and runs -----------------------------------------------------------------------------

std::optional<Maze> MakeMaze(uint32_t seed, int obstacles, Cell goal, Grid* world) {
  // The maze is not stored but tried out: the returned Maze keeps the seed and the obstacle count,
  // from which RunOne builds it anew.
  Program p(seed);
  GenerateMaze(p.core, obstacles, goal);
  // Filled before the search for a path, so the caller gets the grid even when the goal cannot be
  // reached and nothing is returned.
  if (world) *world = p.core.S.WorldGrid;
  const auto shortest = ShortestPath(p.core.S.WorldGrid, p.core.S.Robot, p.core.S.Goal);
  if (!shortest) return std::nullopt;
  // The index stays 0 here. RunComparison numbers the mazes it accepts.
  return Maze{seed, obstacles, 0, *shortest};
}

RunResult RunOne(const Config& config, const Maze& maze, Cell goal, int tickLimit, const ProgramChoice& program,
                 ProgramRunner* runner, GenotypeTrace* genotype) {
  // The same as these console commands after tobrik-cli --seed SEED (see the README):
  //   text XDestinationEdit X, text YDestinationEdit Y, text ObstacleAmmountEdit N,
  //   click GenerateModelButton, click PrimaryMethodM, click RecoveryMethodR, click MetricsK,
  //   click BlindHolesCheckBox and click ZonesCheckBox (to switch the detectors off),
  //   click AutoStepCheckBox, click SuggestStep, advance (until AutoStepTimer is off).
  // The method "Vlastný program" after: program COMMAND LINE (its first request waits for the answer
  // as the console waits after every command).
  Program p(maze.seed, runner);
  // Must use the same goal and obstacle count as MakeMaze did. Otherwise the maze would be a
  // different one and maze.shortest would not belong to it.
  GenerateMaze(p.core, maze.obstacles, goal);
  if (genotype) {
    // The genotype as a genotype file loads it, and a new run on it.
    p.core.S.Genotype = genotype->start;
    p.core.Click(Ctl::InitializeButton);
    genotype->rewritten.clear();
  }
  // Notices from the start and the maze generation are dropped, as ClassifyStop would otherwise
  // take them for the run's own ending.
  p.form.Notices.clear();
  p.firstNotice.clear();
  if (UsesProgram(config)) p.core.ChooseProgram(program.commandLine, program.timeLimitMs, program.folder);
  SelectConfig(p.core, config);

  RunResult r;
  // The clock starts after the maze and the settings are done, so the seconds cover the first
  // suggestion, the steps and the waiting for a method's program.
  const auto start = std::chrono::steady_clock::now();
  p.core.Click(Ctl::SuggestStep);
  p.form.Program().Settle();
  // The program switches its timer off when the run ends. The tick limit stops a run that would
  // not end by itself.
  while (p.form.TimerEnabled(Timer::AutoStepTimer) && r.ticks < tickLimit) {
    // Time passes until the timer fires once; an interval of 0 never fires, and the run stands still.
    const int interval = p.form.TimerInterval(Timer::AutoStepTimer);
    if (interval <= 0) break;
    // The counter is read before the tick because one tick may rewrite several genes. The
    // difference tells RecordRewrites how many of the newest explanation lines to take.
    const int modifications = p.core.S.GeneModificationCount;
    p.form.Advance(interval);
    ++r.ticks;
    // A rewrite says in the explanation which situation's gene it rewrote.
    if (genotype && p.core.S.GeneModificationCount != modifications)
      RecordRewrites(p.core, p.core.S.GeneModificationCount - modifications, *genotype);
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // A timer that is still on means that the tick limit or a standing timer ended the loop. Such a
  // run counts as Other, whatever notices it showed.
  const bool stopped = !p.form.TimerEnabled(Timer::AutoStepTimer);
  std::vector<MessageId> shown;
  for (const Message& m : p.form.Notices) shown.push_back(m.id);
  r.reason = stopped ? ClassifyStop(shown) : StopReason::Other;
  // The steps are the program's own count, kept apart from r.ticks, which counts firings of the
  // timer.
  r.steps = p.core.S.StepCount;
  r.geneModifications = p.core.S.GeneModificationCount;
  r.firstNotice = p.firstNotice;
  if (genotype) genotype->left = p.core.S.Genotype;
  return r;
}

// Brings a program already in use to the maze and settings of a compared run, without taking the
// first step.
void LoadRun(Core& core, const Config& config, const Maze& maze, Cell goal) {
  // Stepping is stopped before anything changes, so that the old run does not go on while the new
  // one is set up.
  core.run.StopAutoStepping();
  if (!core.settings.Visible(Ctl::ArrayModelImage)) core.Click(Ctl::HideModelButton);
  if (!core.settings.Checked(Ctl::SimulateRadioButton)) core.Click(Ctl::SimulateRadioButton);
  // Restarting from the maze's seed has to come right before the generation. Anything that drew
  // random numbers in between would lead to another maze.
  core.Construct(maze.seed);
  GenerateMaze(core, maze.obstacles, goal);
  SelectConfig(core, config);
  // The memo as the program shows it at its start; the previous run's last lines would not fit.
  core.explanation.Restart();
}

// ---- the comparison -----------------------------------------------------------------------------

std::vector<Config> DefaultConfigs() {
  // These texts must be valid configurations, because each result is used without a test. A
  // strategy renamed elsewhere has to be renamed here as well.
  std::vector<Config> configs;
  for (const char* text : {"random/none/robot/detectors-on", "genotype/rotation/robot/detectors-on",
                           "genotype/temporary/robot/detectors-on", "gradient/temporary/robot/detectors-on",
                           "temporary/none/robot/detectors-on", "temporary/none/goal/detectors-on"})
    configs.push_back(*ParseConfig(text));
  return configs;
}

std::optional<std::vector<int>> ParseObstacles(std::string_view list) {
  try {
    // The rules are those of --obstacles on the command line. The language only words the error
    // message, which is dropped here.
    return ObstacleList("--obstacles", list, Slovak);
  } catch (const OptionError&) {
    return std::nullopt;
  }
}

size_t Comparison::FinishedRuns() const { return static_cast<size_t>(std::count(finished.begin(), finished.end(), 1)); }

Comparison RunComparison(Options options, Progress& progress, const std::function<void()>& poll,
                         std::chrono::milliseconds pollInterval) {
  if (options.configs.empty()) options.configs = DefaultConfigs();
  Comparison c;
  // Kept with the defaults filled in, so that the summaries and names read later match the
  // configurations that were run.
  c.options = options;
  const Options& o = c.options;

  // The mazes: for each obstacle count, attempts until enough of them have a reachable goal.
  progress.mazesWanted = o.obstacles.size() * static_cast<size_t>(o.mazes);
  for (int obstacles : o.obstacles) {
    int found = 0;
    // The limit ends the search when a count leaves hardly any goal reachable. For 20 wanted mazes
    // at most 2000 seeds are tried.
    const int attempts = 100 * o.mazes;
    for (int attempt = 0; attempt < attempts && found < o.mazes && !progress.cancel; ++attempt)
      if (auto maze = MakeMaze(MazeSeed(o.seed, obstacles, attempt), obstacles, o.goal)) {
        // The index counts the accepted mazes of this obstacle count from 0. Attempts with an
        // unreachable goal leave no hole in it.
        maze->index = found++;
        c.mazes.push_back(*maze);
        ++progress.mazesMade;
      }
    // A cancelled search is left before the shortfall is noted, since too few mazes then say
    // nothing about the obstacle count.
    if (progress.cancel) break;
    if (found < o.mazes) {
      c.shortfalls.push_back({obstacles, found, attempts});
      // The mazes that could not be made are counted as made, so that the progress still reaches
      // mazesWanted.
      progress.mazesMade += static_cast<size_t>(o.mazes - found);
    }
  }

  // Every configuration on every maze, the runs shared out among the threads.
  const size_t runs = c.mazes.size() * o.configs.size();
  // Both vectors get their full size before the threads start. Growing them later would move
  // elements that other workers are writing.
  c.results.resize(runs);
  c.finished.assign(runs, 0);
  // The start time is stored before the number of runs, because SecondsLeft takes a number other
  // than 0 as the sign that the runs have begun.
  progress.runsBegan = std::chrono::steady_clock::now();
  progress.runs = runs;
  std::atomic<size_t> next{0};
  // hardware_concurrency may return 0 when the number is not known.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // There are no more threads than runs: 3 runs on 8 cores use 3 threads. The inner max keeps the
  // upper bound at 1 when there are no runs, as clamp needs bounds in order.
  c.threads = std::clamp<size_t>(o.threads > 0 ? o.threads : cores, 1, std::max<size_t>(runs, 1));
  std::vector<std::thread> threads;
  for (size_t t = 0; t < c.threads; ++t)
    threads.emplace_back([&] {
      // The worker's own instance of the method's program, started at its first request and kept
      // for all of the worker's runs; what it writes to its standard error is read and dropped.
      ProgramRunner runner;
      // Taking the next number is atomic, so no two workers get the same run and a fast worker
      // simply takes more of them. Cancelling is looked at between runs: a run already begun is
      // finished, and done grows only after its result is stored.
      for (size_t j; !progress.cancel && (j = next++) < runs; ++progress.done) {
        c.results[j] = RunOne(c.ConfigOf(j), c.MazeOf(j), o.goal, o.tickLimit, o.program, &runner);
        c.finished[j] = 1;
      }
    });
  // poll runs on the calling thread, not on a worker. Without it the wait happens in the joins
  // below, which are needed in both cases because the workers use locals of this function.
  while (poll && progress.done < runs && !progress.cancel) {
    poll();
    std::this_thread::sleep_for(pollInterval);
  }
  for (auto& thread : threads) thread.join();
  // Counts as cancelled even if the request came during the last runs and all of them were
  // finished.
  c.cancelled = c.FinishedRuns() < runs || progress.cancel;
  return c;
}

std::optional<double> SecondsLeft(const Progress& progress, std::chrono::steady_clock::time_point now) {
  // The counters go on changing in the workers, so they are read once. The test for 0 and the
  // division below then see the same number.
  const size_t runs = progress.runs, done = progress.done;
  if (runs == 0 || done == 0) return std::nullopt;
  const double seconds = std::chrono::duration<double>(now - progress.runsBegan.load()).count();
  // The time so far is scaled by the runs left over those done: 20 of 100 runs in 10 seconds leave
  // 10 * 80 / 20 = 40 seconds.
  return std::max(0.0, seconds) * static_cast<double>(runs - std::min(done, runs)) / static_cast<double>(done);
}

// ---- summaries, the table and the CSV file ------------------------------------------------------

void Summary::Add(const Maze& maze, const RunResult& r) {
  ++runs;
  reasons[static_cast<int>(r.reason)] += 1;
  if (r.reason == StopReason::Goal) {
    goalSteps.push_back(r.steps);
    // 30 steps where the shortest path has 12 give 2.5. A path of length 0 cannot be divided by
    // and counts as a perfect 1.
    goalRatios.push_back(maze.shortest > 0 ? static_cast<double>(r.steps) / maze.shortest : 1.0);
  }
  geneModifications += r.geneModifications;
  // Steps and seconds are summed over all runs, failed ones too, so that the time per step covers
  // the whole work.
  steps += r.steps;
  seconds += r.seconds;
}

double Summary::GoalShare() const { return runs ? static_cast<double>(goalSteps.size()) / runs : 0; }

std::optional<double> Summary::MeanSteps() const {
  if (goalSteps.empty()) return std::nullopt;
  return std::accumulate(goalSteps.begin(), goalSteps.end(), 0.0) / static_cast<double>(goalSteps.size());
}

std::optional<double> Summary::MedianSteps() const {
  if (goalSteps.empty()) return std::nullopt;
  // Sorted in a copy, as goalSteps keeps the order of the runs.
  std::vector<int> sorted = goalSteps;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  // An even number of runs takes the middle two: 10, 14, 20 and 30 give 17. Dividing by 2.0 keeps
  // a half.
  return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

std::optional<double> Summary::MeanRatio() const {
  if (goalRatios.empty()) return std::nullopt;
  // The mean of the runs' ratios, not the ratio of the sums, so a short maze weighs as much as a
  // long one. 10 steps for 10 and 60 for 20 give (1 + 3) / 2 = 2.
  return std::accumulate(goalRatios.begin(), goalRatios.end(), 0.0) / static_cast<double>(goalRatios.size());
}

double Summary::MeanGeneModifications() const { return runs ? static_cast<double>(geneModifications) / runs : 0; }

std::optional<double> Summary::MicrosecondsPerStep() const {
  // Runs that stopped before their first step leave nothing to divide by.
  if (steps == 0) return std::nullopt;
  return seconds * 1e6 / static_cast<double>(steps);
}

Summaries Summarize(const Comparison& c) {
  const Options& o = c.options;
  Summaries s;
  s.counts.assign(o.configs.size(), std::vector<Summary>(o.obstacles.size()));
  s.totals.assign(o.configs.size(), Summary());
  for (size_t j = 0; j < c.Runs(); ++j) {
    // Runs left out by a cancelled comparison hold no result. Skipping them makes the summary
    // right for the part that was done.
    if (!c.finished[j]) continue;
    const Maze& maze = c.MazeOf(j);
    // The configuration changes fastest from run to run: with 6 configurations, run 8 belongs to
    // configuration 2.
    const size_t config = j % o.configs.size();
    // The count is found because the mazes were made from this same list.
    const size_t row = std::find(o.obstacles.begin(), o.obstacles.end(), maze.obstacles) - o.obstacles.begin();
    s.counts[config][row].Add(maze, c.results[j]);
    s.totals[config].Add(maze, c.results[j]);
  }
  return s;
}

std::vector<std::string> TableHeadings(bool programFaults, std::string_view language) {
  // The order and number of headings must match TableCells, as the two are put together by
  // position alone.
  std::vector<std::string> headings;
  for (int column = 0; column < FirstReasonColumn; ++column) headings.push_back(Heading(column, language));
  for (int i = 0; i < StopReasonCount; ++i)
    if (programFaults || static_cast<StopReason>(i) != StopReason::ProgramFault)
      headings.push_back(ReasonHeading(static_cast<StopReason>(i), language));
  headings.push_back(Heading(ModificationsColumn, language));
  headings.push_back(Heading(TimeColumn, language));
  return headings;
}

std::vector<std::string> TableCells(const std::string& label, const Summary& s, bool programFaults) {
  // A row without runs has no share at the goal: 0 % would claim that runs failed.
  const std::string share = s.runs ? Fixed(s.GoalShare() * 100, 1) + " %" : std::string(NoShare);
  std::vector<std::string> c = {label,
                                std::to_string(s.runs),
                                share,
                                Fixed(s.MeanSteps(), 1),
                                Fixed(s.MedianSteps(), 1),
                                Fixed(s.MeanRatio(), 2)};
  // Leaves out the program faults under the same condition as TableHeadings. If the two differed,
  // the cells after that reason would stand under the wrong headings.
  for (int i = 0; i < StopReasonCount; ++i)
    if (programFaults || static_cast<StopReason>(i) != StopReason::ProgramFault)
      c.push_back(std::to_string(s.reasons[i]));
  c.push_back(Fixed(s.MeanGeneModifications(), 1));
  c.push_back(Fixed(s.MicrosecondsPerStep(), 1));
  return c;
}

void WriteCsv(std::ostream& out, const Comparison& comparison) {
  // The names follow the order of the values written below, and a new column has to be added in
  // both places.
  out << "config,method,recovery,metric,detectors,obstacles,maze,seed,shortest,reason,steps,ratio,"
         "gene_modifications,ticks,microseconds,first_notice\n";
  for (size_t j = 0; j < comparison.Runs(); ++j) {
    if (!comparison.finished[j]) continue;
    const Config& config = comparison.ConfigOf(j);
    const Maze& maze = comparison.MazeOf(j);
    const RunResult& r = comparison.results[j];
    out << config.Name() << ',' << config.method << ',' << config.recovery << ',' << config.metric << ','
        << (config.detectors ? 1 : 0) << ',' << maze.obstacles << ',' << maze.index << ',' << maze.seed << ','
        << maze.shortest << ',' << ReasonName(r.reason) << ',' << r.steps << ',';
    // Only a run that reached the goal has a ratio. For others the cell stays empty, and the comma
    // written next keeps the later columns in place.
    if (r.reason == StopReason::Goal && maze.shortest > 0)
      out << Fixed(static_cast<double>(r.steps) / maze.shortest, 4);
    out << ',' << r.geneModifications << ',' << r.ticks << ',' << Fixed(r.seconds * 1e6, 1) << ','
        << CsvText(r.firstNotice) << '\n';
  }
}

// ---- the batch ----------------------------------------------------------------------------------

namespace {
// The label of a line of the usage text, padded to the column where the choices start.
std::string Label(std::string_view label) {
  constexpr size_t ChoicesColumn = 11;  // counted from the label's start
  const std::string text(label);
  // A label too long for the column still gets one space, so it does not run into the choices.
  return text + std::string(Width(text) < ChoicesColumn ? ChoicesColumn - Width(text) : 1, ' ');
}

// A line of the usage text that names the choices of a part of a configuration, and their numbers.
std::string ChoicesLine(std::string_view label, const std::vector<std::string_view>& names, int first,
                        const ConsoleHelp& help) {
  constexpr size_t NumbersColumn = 43;  // where "(alebo" starts, counted from the first name
  std::string choices;
  for (std::string_view name : names) choices += (choices.empty() ? "" : " | ") + std::string(name);
  // The four recovery names joined take 36 characters and get 7 spaces. A longer list gets one.
  choices.append(choices.size() < NumbersColumn ? NumbersColumn - choices.size() : 1, ' ');
  return std::string(25, ' ') + Label(label) + choices + "(" + help.orNumbers + " " + std::to_string(first) + ".." +
         std::to_string(first + static_cast<int>(names.size()) - 1) + ")\n";
}
}  // namespace

std::string UsageText(std::string_view language) {
  const ConsoleHelp& help = ConsoleHelpOf(language);
  std::vector<std::string_view> methods;
  for (const Strategy& s : Strategies()) methods.push_back(s.batchName);
  std::string text = help.batchHead;
  text += ChoicesLine(help.configParts[0], methods, Strategies().front().method, help);
  text += ChoicesLine(help.configParts[1], {RecoveryNames.begin(), RecoveryNames.end()}, 0, help);
  text += ChoicesLine(help.configParts[2], {MetricNames.begin(), MetricNames.end()}, 1, help);
  text += std::string(25, ' ') + Label(help.configParts[3]) + "detectors-on | detectors-off\n";
  const std::vector<Config> defaults = DefaultConfigs();
  // The first line carries the label, the others are only indented, and a comma follows each name
  // but the last.
  for (size_t i = 0; i < defaults.size(); ++i)
    text += (i == 0 ? std::string(23, ' ') + help.defaultConfigs + ": " : std::string(25, ' ')) + defaults[i].Name() +
            (i + 1 < defaults.size() ? ",\n" : "\n");
  return text + help.batchTail;
}

// Returns 0 on success, 2 when the arguments or a file name are refused before the runs, and 1
// when a result could not be saved after them.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::string_view language) {
  CliOptions cli;
  try {
    cli = ParseOptions(args, language);
  } catch (const OptionError& e) {
    err << "error: " << e.what() << "\n";
    return 2;
  }
  if (cli.help) {
    out << UsageText(language);
    return 0;
  }
  // A name that cannot be written is reported before the runs, not after them.
  for (const std::string* file : {&cli.csv, &cli.chart})
    if (!file->empty() && !CanSave(*file)) {
      err << "error: " << Said(Message{MessageId::CannotWrite, {}, *file}, language) << "\n";
      return 2;
    }
  const auto began = std::chrono::steady_clock::now();

  Progress progress;
  bool shown = false;
  std::function<void()> poll;
  // Progress is shown only on a terminal, since its carriage returns would clutter a redirected
  // file. In other cases poll stays empty, and RunComparison just waits for its threads.
  if (&err == &std::cerr && isatty(STDERR_FILENO))
    poll = [&] {
      // Small comparisons show no progress. The same test keeps the line away while the mazes are
      // being made, when runs is still 0.
      if (progress.runs < 100) return;
      err << "\r" << Heading(1, language) << " " << progress.done << " / " << progress.runs << std::flush;
      shown = true;
    };
  const Comparison c = RunComparison(cli.batch, progress, poll);
  // Spaces wipe the progress line so that a warning or the table starts on a clean one.
  if (shown) err << "\r" << std::string(40, ' ') << "\r" << std::flush;
  for (const Shortfall& s : c.shortfalls)
    err << "warning: "
        << Said(Message{MessageId::BatchShortfall,
                        {static_cast<int>(s.found), static_cast<int>(s.attempts), static_cast<int>(s.obstacles)}},
                language)
        << "\n";
  const Options& o = c.options;

  // Summaries per configuration and obstacle count.
  const Summaries summaries = Summarize(c);
  // The program-fault column is decided by all configurations together, so that every table of one
  // batch has the same columns.
  for (size_t k = 0; k < o.configs.size(); ++k)
    PrintTable(out, o.configs[k], o.obstacles, summaries.counts[k], summaries.totals[k], UsesProgram(o.configs),
               language);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const size_t threadCount = c.threads;
  out << Said(Message{MessageId::BatchSummary,
                      {static_cast<int>(c.Runs()), static_cast<int>(c.mazes.size()), static_cast<int>(threadCount)},
                      Fixed(seconds, 1),
                      std::to_string(o.seed)},
              language)
      << std::endl;

  // A file that cannot be saved sets the status but does not stop the rest: the chart is still
  // drawn after a failed CSV file, and the tables are already printed.
  int status = 0;
  if (!cli.csv.empty()) {
    // Saved as the window saves its files: a write that fails leaves an older file whole.
    std::ostringstream csv;
    WriteCsv(csv, c);
    if (SaveFile(cli.csv, csv.str()) != SaveResult::Saved) {
      err << "error: " << Said(Message{MessageId::CannotWrite, {}, cli.csv}, language) << "\n";
      status = 1;
    }
  }
  if (!cli.chart.empty() &&
      !WriteChart(cli.chart, o.configs, o.obstacles, summaries.counts, o.mazes, o.seed, language)) {
    err << "error: " << Said(Message{MessageId::CannotWrite, {}, cli.chart}, language) << "\n";
    status = 1;
  }
  return status;
}

}  // namespace tobrik::batch
