// The run file's writer and reader on nlohmann/json. The writer puts the header first and every action
// and every step on a line of its own, so the text reads and compares line by line; the reader takes
// any layout and checks every value before it builds anything.
#include "execution/RunFile.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "world/Controls.h"
#include "world/RunFieldTable.h"

namespace tobrik {

using Json = nlohmann::json;

// Run files store messages under these names: MessageJson writes them and MessageIdNamed searches
// them. Changing a string here makes ReadMessage refuse files that hold the old one. The views
// point at string literals, so they stay valid for the life of the program.
std::string_view MessageIdName(MessageId id) {
  // A new identifier without a name here stops the build (-Wswitch): run files name every message.
  switch (id) {
    // There is no default label, because one would silence the warning that reports an identifier
    // without a name.
    case MessageId::TooManyObstacles: return "TooManyObstacles";
    case MessageId::GoalOutOfRange: return "GoalOutOfRange";
    case MessageId::ObstacleOnGoal: return "ObstacleOnGoal";
    case MessageId::GoalOnStart: return "GoalOnStart";
    case MessageId::RingCellRefused: return "RingCellRefused";
    case MessageId::CannotOpenFile: return "CannotOpenFile";
    case MessageId::BadGoalInFile: return "BadGoalInFile";
    case MessageId::GoalOnStartInFile: return "GoalOnStartInFile";
    case MessageId::MazeHasSolution: return "MazeHasSolution";
    case MessageId::MazeHasNoSolution: return "MazeHasNoSolution";
    case MessageId::RobotReachedGoal: return "RobotReachedGoal";
    case MessageId::RobotEnclosed: return "RobotEnclosed";
    case MessageId::StepLimit: return "StepLimit";
    case MessageId::NoRecovery: return "NoRecovery";
    case MessageId::NoTemporaryGoal: return "NoTemporaryGoal";
    case MessageId::NoTemporaryGoalInMaze: return "NoTemporaryGoalInMaze";
    case MessageId::GeneNotAManeuver: return "GeneNotAManeuver";
    case MessageId::NothingSuggested: return "NothingSuggested";
    case MessageId::HistoryFull: return "HistoryFull";
    case MessageId::RobotOnGoal: return "RobotOnGoal";
    case MessageId::GoalReachedInTestMode: return "GoalReachedInTestMode";
    case MessageId::PortUnavailable: return "PortUnavailable";
    case MessageId::HelpFileMissing: return "HelpFileMissing";
    case MessageId::NoRobotConnected: return "NoRobotConnected";
    case MessageId::NoReplyFromRobot: return "NoReplyFromRobot";
    case MessageId::NotARegularFile: return "NotARegularFile";
    case MessageId::EmptyFile: return "EmptyFile";
    case MessageId::MazeFileIncomplete: return "MazeFileIncomplete";
    case MessageId::GenotypeFileNotNumbers: return "GenotypeFileNotNumbers";
    case MessageId::GenotypeFileWithoutGenes: return "GenotypeFileWithoutGenes";
    case MessageId::GenotypeFileShort: return "GenotypeFileShort";
    case MessageId::FileSaved: return "FileSaved";
    case MessageId::ConfigAlreadyListed: return "ConfigAlreadyListed";
    case MessageId::ComparisonStillRunning: return "ComparisonStillRunning";
    case MessageId::ProgramNotChosen: return "ProgramNotChosen";
    case MessageId::ProgramFault: return "ProgramFault";
    case MessageId::ProgramGaveUp: return "ProgramGaveUp";
    case MessageId::AwaitingProgram: return "AwaitingProgram";
    case MessageId::ComparisonNeedsProgram: return "ComparisonNeedsProgram";
    case MessageId::LearningFieldsInvalid: return "LearningFieldsInvalid";
    case MessageId::LearningStillRunning: return "LearningStillRunning";
    case MessageId::UseLearnedGenotype: return "UseLearnedGenotype";
    case MessageId::OpenTrainingRun: return "OpenTrainingRun";
    case MessageId::RunFileRefused: return "RunFileRefused";
    case MessageId::RunRepeats: return "RunRepeats";
    case MessageId::RunDiffers: return "RunDiffers";
    case MessageId::FileToOpenMissing: return "FileToOpenMissing";
    case MessageId::FileToOpenUnknown: return "FileToOpenUnknown";
    case MessageId::ExplanationCaption: return "ExplanationCaption";
    case MessageId::ExplainRobotOnGoal: return "ExplainRobotOnGoal";
    case MessageId::CycleOccurred: return "CycleOccurred";
    case MessageId::OneStepFromGoal: return "OneStepFromGoal";
    case MessageId::OneStepFromTemporaryGoal: return "OneStepFromTemporaryGoal";
    case MessageId::HeadingSentence: return "HeadingSentence";
    case MessageId::SubstituteGoal: return "SubstituteGoal";
    case MessageId::NewTemporaryGoal: return "NewTemporaryGoal";
    case MessageId::NoSolutionHere: return "NoSolutionHere";
    case MessageId::ReachedTemporaryGoal: return "ReachedTemporaryGoal";
    case MessageId::BasicSubstituteGoal: return "BasicSubstituteGoal";
    case MessageId::SubstituteGoalTaken: return "SubstituteGoalTaken";
    case MessageId::NewSubstituteGoal: return "NewSubstituteGoal";
    case MessageId::InSituation: return "InSituation";
    case MessageId::BestDirectionToGoal: return "BestDirectionToGoal";
    case MessageId::BestDirectionToTemporaryGoal: return "BestDirectionToTemporaryGoal";
    case MessageId::UseKnowledge: return "UseKnowledge";
    case MessageId::TurnFirst: return "TurnFirst";
    case MessageId::RotatingGene: return "RotatingGene";
    case MessageId::RandomizingGene: return "RandomizingGene";
    case MessageId::GeneMethodsUnusable: return "GeneMethodsUnusable";
    case MessageId::GradientDirection: return "GradientDirection";
    case MessageId::TemporaryGoalDirection: return "TemporaryGoalDirection";
    case MessageId::RandomDirection: return "RandomDirection";
    case MessageId::ProgramSays: return "ProgramSays";
    case MessageId::StepExecuted: return "StepExecuted";
    case MessageId::UnexpectedReply: return "UnexpectedReply";
    case MessageId::ModificationCount: return "ModificationCount";
    case MessageId::ShowModel: return "ShowModel";
    case MessageId::ControlCaption: return "ControlCaption";
    case MessageId::FieldNotAnInteger: return "FieldNotAnInteger";
    case MessageId::FileNotWritten: return "FileNotWritten";
    case MessageId::PictureNotLoaded: return "PictureNotLoaded";
    case MessageId::ConsoleFault: return "ConsoleFault";
    case MessageId::BatchHeading: return "BatchHeading";
    case MessageId::BatchTotal: return "BatchTotal";
    case MessageId::BatchSummary: return "BatchSummary";
    case MessageId::BatchShortfall: return "BatchShortfall";
    case MessageId::BatchChartTitle: return "BatchChartTitle";
    case MessageId::BatchChartGoalShare: return "BatchChartGoalShare";
    case MessageId::BatchChartStepRatio: return "BatchChartStepRatio";
    case MessageId::ChartObstacleAxis: return "ChartObstacleAxis";
    case MessageId::CannotWrite: return "CannotWrite";
    case MessageId::LearningPhrase: return "LearningPhrase";
    case MessageId::LearningRecoveryTest: return "LearningRecoveryTest";
    case MessageId::LearningTraining: return "LearningTraining";
    case MessageId::LearningRatios: return "LearningRatios";
    case MessageId::LearningRewrites: return "LearningRewrites";
    case MessageId::LearningDifference: return "LearningDifference";
    case MessageId::LearningChartDifference: return "LearningChartDifference";
    case MessageId::LearningChartTitle: return "LearningChartTitle";
    case MessageId::LearningChartTest: return "LearningChartTest";
    case MessageId::LearningShortfall: return "LearningShortfall";
    case MessageId::LanguageName: return "LanguageName";
    case MessageId::ControlHint: return "ControlHint";
    case MessageId::GenotypeHeading: return "GenotypeHeading";
    case MessageId::AccessiblePhrase: return "AccessiblePhrase";
    case MessageId::RobotPlace: return "RobotPlace";
    case MessageId::GoalPlace: return "GoalPlace";
    case MessageId::TemporaryGoalPlace: return "TemporaryGoalPlace";
    case MessageId::RobotMapCounts: return "RobotMapCounts";
    case MessageId::ModelCounts: return "ModelCounts";
    case MessageId::ModelHidden: return "ModelHidden";
    case MessageId::MapRow: return "MapRow";
    case MessageId::SituationInWords: return "SituationInWords";
    case MessageId::OptionFault: return "OptionFault";
    case MessageId::FileDialogTitle: return "FileDialogTitle";
    case MessageId::FileDialogFilter: return "FileDialogFilter";
  }
  // A value that matches none of the labels ends here and gets an empty name.
  return {};
}

// The inverse of MessageIdName, found by trying the identifiers from 0 to MessageIdCount - 1 in
// turn. On failure id keeps the value it had. The linear search costs little in a run file,
// because a message is spelled out once in the table and referred to by index elsewhere.
bool MessageIdNamed(std::string_view name, MessageId& id) {
  for (int i = 0; i < MessageIdCount; ++i)
    if (MessageIdName(static_cast<MessageId>(i)) == name) {
      id = static_cast<MessageId>(i);
      return true;
    }
  return false;
}

namespace {

// WriteRunFile puts this value under "format"; FormatMarker and ReadRunFile compare against it.
// With another value here, files written earlier would be refused as NotARunFile.
constexpr const char* FormatName = "tobrik-run";

// ---- the pieces, written ------------------------------------------------------------------------

char CodeLetter(int32_t code) {
  // These letters must match the switch in ReadGrid, which turns them back into codes. A code
  // outside the four becomes '?', which ReadGrid refuses as out of range.
  switch (code) {
    case Unmapped: return '0';
    case Free: return '1';
    case Obstacle: return '2';
    case VirtualObstacle: return 'v';
    default: return '?';
  }
}

// A grid as 13 rows of 13 letters, the north row (y = 12) first, as the console's map query prints it.
Json GridJson(const Grid& g) {
  // The row at index r holds y = 12 - r, and the letter at index x within it is column x. Cell (1,
  // 1) is therefore the second letter of the row at index 11. ReadGrid applies the same reversal,
  // so the two must change together.
  Json rows = Json::array();
  for (int y = GridSize - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < GridSize; ++x) row += CodeLetter(g[x][y]);
    rows.push_back(row);
  }
  return rows;
}

// The robot's map after the reset of a run: the ring an obstacle, the start free, the rest unmapped.
Grid ResetMap() {
  // The writer and the reader both start from this grid, and the first step's "map" holds only its
  // differences from it. Altering a cell here would change what the maps in existing run files
  // mean, without any fault being raised.
  Grid g{};
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) g[x][y] = (x == 0 || y == 0 || x == 12 || y == 12) ? Obstacle : Unmapped;
  g[1][1] = Free;
  return g;
}

// The cells where map differs from before, as [x, y, code].
Json MapChanges(const Grid& before, const Grid& map) {
  // Entries come column by column in a fixed order, so equal maps give equal text. Codes are
  // written here as numbers, unlike the letters of GridJson, and the reader checks them with
  // MapCode.
  Json changes = Json::array();
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y)
      if (before[x][y] != map[x][y]) changes.push_back({x, y, map[x][y]});
  return changes;
}

// Values are written by position alone, in the order of the RunFieldTable rows that are
// InRunFields. ReadFields walks the same rows with the same filter, so inserting, removing or
// reordering such a row shifts the meaning of the values after it in files already written.
Json FieldsJson(const RunFields& f) {
  Json values = Json::array();
  for (const RunField& row : RunFieldTable) {
    if (!row.InRunFields()) continue;
    std::visit(
        [&](auto member) {
          // The visited value is a pointer to member, and its type picks the form: a Cell becomes
          // [x, y], an integer becomes one number. A row in run fields has to have one of these
          // three member types, because ReadFields consumes one value for each such row and a
          // skipped one would shift the rest.
          if constexpr (std::is_same_v<decltype(member), Cell RunFields::*>) {
            values.push_back({(f.*member).x, (f.*member).y});
          } else if constexpr (std::is_same_v<decltype(member), int32_t RunFields::*> ||
                               std::is_same_v<decltype(member), uint8_t RunFields::*>) {
            values.push_back(static_cast<int64_t>(f.*member));
          }
        },
        row.member);
  }
  return values;
}

// The form is [name, [arguments], text, detail], with the last two left out when they are not
// needed. MessageTable also uses the dumped form as its key, so whatever is left out here cannot
// tell two messages apart.
Json MessageJson(const Message& m) {
  Json args = Json::array();
  // The JSON shape carries the argument's type: 3 is an integer, {"d": 3.0} a distance, [3, 4] a
  // cell and null an unused place. Trailing nulls are trimmed below, but an inner one stays to
  // hold its position, so an unused first argument followed by 7 is written [null, 7].
  for (const MessageArg& a : m.args) {
    if (const int* i = std::get_if<int>(&a))
      args.push_back(*i);
    else if (const DistanceValue* d = std::get_if<DistanceValue>(&a))
      args.push_back(Json{{"d", static_cast<double>(d->value)}});
    else if (const Cell* c = std::get_if<Cell>(&a))
      args.push_back({c->x, c->y});
    else
      args.push_back(nullptr);
  }
  while (!args.empty() && args.back().is_null()) args.erase(args.size() - 1);
  Json out = Json::array({MessageIdName(m.id), args});
  // An empty text is still written when there is a detail, because ReadMessage finds the text at
  // index 2 and the detail at index 3.
  if (!m.text.empty() || !m.detail.empty()) out.push_back(m.text);
  if (!m.detail.empty()) out.push_back(m.detail);
  return out;
}

// Only departures from a plain state are listed: the radio buttons and check boxes that are
// checked, and the controls that are hidden. ReadSettings starts with everything visible and
// applies the lists. Controls appear by name, so their numeric order in Ctl does not matter to the
// file.
Json SettingsJson(const SettingsSnapshot& s) {
  Json checked = Json::array(), hidden = Json::array();
  for (int i = 0; i < ControlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    const Kind kind = Info(c).kind;
    // The kind is tested because ReadSettings refuses a "checked" name that belongs to another
    // kind of control.
    if ((kind == Kind::Radio || kind == Kind::Check) && s.checked[i]) checked.push_back(Info(c).name);
    if (!s.visible[i]) hidden.push_back(Info(c).name);
  }
  return {{"checked", checked},
          {"hidden", hidden},
          {"ObstacleAmmountEdit", s.fields[0]},
          {"XDestinationEdit", s.fields[1]},
          {"YDestinationEdit", s.fields[2]},
          {"AutoStepSpeedTrack", s.speed}};
}

// The distinct messages of a run, each written once; explanations and notices name them by index.
class MessageTable {
 public:
  // Two messages count as the same when their written forms are equal. A new one gets the list's
  // current size as its index: the first message is 0, a different one 1, and the first again is
  // 0. Indices handed out stay valid, since the list is only appended to.
  int Index(const Message& m) {
    std::string key = MessageJson(m).dump();
    auto [it, added] = index_.try_emplace(std::move(key), static_cast<int>(list_.size()));
    if (added) list_.push_back(m);
    return it->second;
  }
  // Keeps the order and the repetitions of the lines; the table alone removes duplicates. It may
  // add to the table, so the list must not be written out until the last call is done.
  Json Indices(const std::vector<Message>& lines) {
    Json out = Json::array();
    for (const Message& m : lines) out.push_back(Index(m));
    return out;
  }
  const std::vector<Message>& List() const { return list_; }

 private:
  std::map<std::string, int> index_;
  std::vector<Message> list_;
};

}  // namespace

// The parts are built first and the text is put together at the end, since building the start, the
// steps and the end is what fills the message table. The top level is assembled by hand because a
// nlohmann::json object sorts its keys, which would move "format" away from the front, where
// ClaimsToBeRunFile finds it soonest.
std::string WriteRunFile(const RunRecord& r) {
  MessageTable messages;
  std::string out;
  // An estimate that saves reallocations; a longer run simply makes the string grow.
  out.reserve(64 * 1024 + r.steps.size() * 256 + r.actions.size() * 48);
  // The key goes through Json to be quoted and escaped. JSON allows no comma after the final
  // member, so the last call has to pass last as true.
  const auto line = [&](const std::string& key, const Json& value, bool last = false) {
    out += "  " + Json(key).dump() + ": " + value.dump() + (last ? "\n" : ",\n");
  };
  // A list written one item a line.
  const auto list = [&](const std::string& key, const std::vector<Json>& items, bool last = false) {
    // The separator goes before each item but the first, which leaves no trailing comma. An empty
    // list closes at once as "[]".
    out += "  " + Json(key).dump() + ": [";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ",\n    " : "\n    ") + items[i].dump();
    out += items.empty() ? "]" : "\n  ]";
    out += last ? "\n" : ",\n";
  };

  // Uses the filter and order of FieldsJson, so the name at index i labels the value at index i.
  // It serves a person reading the file: ReadRunFile does not consult it and relies on position.
  Json fieldNames = Json::array();
  for (const RunField& row : RunFieldTable)
    if (row.InRunFields()) fieldNames.push_back(row.name);

  // The start's notices are indexed before those of the steps and the end, so their messages take
  // the lowest places in the table.
  Json start = {{"world", GridJson(r.start.world)},
                {"genotype", r.start.genotype},
                {"fields", FieldsJson(r.start.fields)},
                {"settings", SettingsJson(r.start.settings)},
                {"random", r.start.random},
                {"program", {{"commandLine", r.start.programCommandLine}, {"timeLimitMs", r.start.programTimeLimitMs}}},
                {"notices", messages.Indices(r.start.notices)}};

  std::vector<Json> actions;
  actions.reserve(r.actions.size());
  for (const RunAction& a : r.actions) actions.push_back({a.step, a.ms, a.line});
  std::vector<Json> answers(r.answers.begin(), r.answers.end());

  std::vector<Json> steps;
  steps.reserve(r.steps.size());
  // These three hold what was last written, so that a step carries only what changed since. The
  // reader keeps the same three and replays the changes; a difference in starting value or update
  // order between the two loops would corrupt the later steps. The two pointers refer to objects
  // owned by r.steps, which outlives them.
  Grid map = ResetMap();
  const std::vector<Message>* memo = nullptr;
  const GenotypeRows* genes = nullptr;
  for (size_t i = 0; i < r.steps.size(); ++i) {
    const StepView& v = r.steps[i];
    Json step = {{"fields", FieldsJson(v.fields)}};
    // The comparison must come before map is moved on to this step. A step that changed no cell
    // has no "map" key, and the reader then repeats the previous map.
    Json changes = MapChanges(map, v.robotMap);
    if (!changes.empty()) step["map"] = std::move(changes);
    map = v.robotMap;
    // Explanations are compared by content, so an equal one held in a different object is not
    // written again. The first step that has one always writes it, even when it is empty, because
    // the reader refuses a step with no explanation in force.
    if (v.memo && (!memo || *memo != *v.memo)) step["memo"] = messages.Indices(*v.memo);
    if (v.memo) memo = v.memo.get();
    // The first genotype is written whole, as the base that the later "geneChanges" are applied
    // to.
    if (v.genes && !genes) {
      step["genes"] = {{"genotype", v.genes->genotype}, {"stats", v.genes->stats}};
    } else if (v.genes && *genes != *v.genes) {
      // Only the situations whose gene or count changed: [situation, gene, count].
      Json changes = Json::array();
      // Gene and count are written together even when one of them is unchanged. If situation 5
      // keeps gene 12 while its count goes from 3 to 4, the entry is [5, 12, 4].
      for (size_t k = 0; k < 32; ++k)
        if (genes->genotype[k] != v.genes->genotype[k] || genes->stats[k] != v.genes->stats[k])
          changes.push_back({k, v.genes->genotype[k], v.genes->stats[k]});
      step["geneChanges"] = std::move(changes);
    }
    if (v.genes) genes = v.genes.get();
    // Step 0 is the state before the first move and has no log row. From step 1 on the reader
    // requires "log".
    if (i > 0) {
      const LoggedRow& row = v.row;
      // Three states must stay distinct: a code is a number, dashes are the string "---", and an
      // empty column is null. The distance works likewise, with null for a hidden one, so that a
      // shown distance of 0 is not lost.
      Json situation = row.shown == LoggedRow::Situation::Code     ? Json(row.situation)
                       : row.shown == LoggedRow::Situation::Dashes ? Json("---")
                                                                   : Json(nullptr);
      Json distance = row.distanceShown ? Json(static_cast<double>(row.distance)) : Json(nullptr);
      step["log"] = Json::array({row.position, std::move(situation), std::move(distance)});
    }
    // Left out when empty; the reader then leaves the step's notices empty.
    if (!v.notices.empty()) step["notices"] = messages.Indices(v.notices);
    steps.push_back(std::move(step));
  }

  const RunEnd& e = r.end;
  // The end is written in full and not as changes, so it can be compared with the replayed steps
  // without depending on them. Its explanation still goes through the message table.
  Json end = {{"fields", FieldsJson(e.fields)},
              {"world", GridJson(e.world)},
              {"robotMap", GridJson(e.robotMap)},
              {"genotype", e.genotype},
              {"stats", e.stats},
              {"memo", messages.Indices(e.memo)},
              {"distances", e.distances},
              {"positions", e.positions},
              {"situations", e.situations},
              {"settings", SettingsJson(e.settings)},
              {"random", e.random}};
  // The table is written only where it differs from the genotype and counts just above. After
  // reading, an unset e.table can therefore mean that there was none or that it equalled them.
  if (e.table && (e.table->genotype != e.genotype || e.table->stats != e.stats))
    end["table"] = {{"genotype", e.table->genotype}, {"stats", e.table->stats}};

  // This has to follow the building of start, steps and end, the last calls that can add a
  // message. Taken earlier, the list would miss entries that their indices point to.
  std::vector<Json> messageList;
  for (const Message& m : messages.List()) messageList.push_back(MessageJson(m));

  out += "{\n";
  line("format", FormatName);
  line("formatVersion", RunFileFormatVersion);
  line("programVersion", r.programVersion);
  line("fieldNames", fieldNames);
  line("start", start);
  list("actions", actions);
  list("answers", answers);
  list("messages", messageList);
  list("steps", steps);
  line("end", end, true);
  out += "}\n";
  return out;
}

// ---- the reader ---------------------------------------------------------------------------------
namespace {

// The reader's checks end here, and where is the path of the offending value, such as
// "steps[3].fields". Being noreturn, it lets callers go on after a check as if the value were
// good. The two numbers stay 0 where a fault has no size or position to report.
[[noreturn]] void Fail(RunFileFault fault, const std::string& where, long long number = 0, long long limit = 0) {
  throw RunFileError(fault, where, number, limit);
}

// Fetches a required member and returns a reference into the document, valid as long as the
// document is. An empty where means the top level: key "start" gives the path "start", while where
// "start" with key "world" gives "start.world". If the holder is not an object, the fault names
// the holder itself.
const Json& Need(const Json& object, const char* key, const std::string& where) {
  const std::string at = where.empty() ? key : where + "." + key;
  if (!object.is_object()) Fail(RunFileFault::Missing, where);
  const auto it = object.find(key);
  if (it == object.end()) Fail(RunFileFault::Missing, at);
  return *it;
}

// Bounds the length before the caller reserves memory or loops. It sets no minimum, so callers
// that need an exact length test for a short array themselves. It returns its argument, which lets
// it wrap a call of Need.
const Json& NeedArray(const Json& value, const std::string& where, size_t most) {
  if (!value.is_array()) Fail(RunFileFault::Missing, where);
  if (value.size() > most)
    Fail(RunFileFault::TooMany, where, static_cast<long long>(value.size()), static_cast<long long>(most));
  return value;
}

// Both bounds are inclusive. A number written with a fraction or exponent, such as 3.0, is not an
// integer to the JSON library and is refused as Missing, not rounded.
long long Integer(const Json& value, const std::string& where, long long low, long long high) {
  long long n = 0;
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const uint64_t u = value.get<uint64_t>();
      // The library keeps non-negative integers as unsigned. Without this test
      // 9223372036854775808, one above INT64_MAX, would turn negative in the cast and could then
      // pass a range that allows negative numbers.
      if (u > static_cast<uint64_t>(INT64_MAX)) Fail(RunFileFault::OutOfRange, where);
      n = static_cast<long long>(u);
    } else {
      n = value.get<int64_t>();
    }
  } else {
    Fail(RunFileFault::Missing, where);
  }
  if (n < low || n > high) Fail(RunFileFault::OutOfRange, where);
  return n;
}

// The range passed to Integer is that of the type, so the cast loses nothing.
int32_t Int32(const Json& value, const std::string& where) {
  return static_cast<int32_t>(Integer(value, where, INT32_MIN, INT32_MAX));
}

// The limit counts bytes of UTF-8, not characters. The length is checked through a reference,
// before the string is copied for the caller.
std::string Text(const Json& value, const std::string& where) {
  if (!value.is_string()) Fail(RunFileFault::Missing, where);
  const std::string& s = value.get_ref<const std::string&>();
  if (s.size() > MaxRunText) Fail(RunFileFault::TooMany, where, static_cast<long long>(s.size()), MaxRunText);
  return s;
}

std::string At(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

// Needed beside a plain range check, because a range alone does not show that a number is one of
// the four codes.
bool MapCode(int64_t code) { return code == Unmapped || code == Free || code == Obstacle || code == VirtualObstacle; }

// NeedArray refuses more than 13 rows and the next line fewer. Rows arrive north first, so row 0
// fills y = 12 and row 12 fills y = 0, undoing GridJson.
Grid ReadGrid(const Json& value, const std::string& where) {
  NeedArray(value, where, GridSize);
  if (value.size() != GridSize) Fail(RunFileFault::Missing, where);
  Grid g{};
  for (int row = 0; row < GridSize; ++row) {
    const std::string text = Text(value[row], At(where, row));
    // The length is tested before the letters are indexed, so the loop below cannot run past a
    // short row.
    if (text.size() != GridSize) Fail(RunFileFault::OutOfRange, At(where, row));
    for (int x = 0; x < GridSize; ++x) {
      int32_t code = 0;
      switch (text[x]) {
        case '0': code = Unmapped; break;
        case '1': code = Free; break;
        case '2': code = Obstacle; break;
        case 'v': code = VirtualObstacle; break;
        default: Fail(RunFileFault::OutOfRange, At(where, row));
      }
      g[x][GridSize - 1 - row] = code;
    }
  }
  return g;
}

// The true maze: free cells and obstacles only, its ring all obstacles.
Grid ReadWorld(const Json& value, const std::string& where) {
  // ReadGrid also accepts unmapped cells and virtual obstacles, which belong to the robot's map
  // and not to the true maze, so they are refused here. The fault is reported at the row as it
  // stands in the file: y = 12 gives index 0.
  const Grid g = ReadGrid(value, where);
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y)
      if ((g[x][y] != Free && g[x][y] != Obstacle) || (!InInterior(x, y) && g[x][y] != Obstacle))
        Fail(RunFileFault::OutOfRange, At(where, static_cast<size_t>(GridSize - 1 - y)));
  return g;
}

// A run's fields where the goal must be one a run can have: in the interior.
RunFields ReadFields(const Json& value, const std::string& where);
// ReadFields accepts a goal anywhere on the grid, the ring included, so the narrower rule is added
// here. The index 2 is written out for the fault's path and has to follow the goal's place among
// the run fields in RunFieldTable.
RunFields ReadRunFields(const Json& value, const std::string& where) {
  RunFields f = ReadFields(value, where);
  if (!InInterior(f.Goal.x, f.Goal.y)) Fail(RunFileFault::OutOfRange, At(where, 2));
  return f;
}

template <size_t N>
std::array<int32_t, N> ReadInts(const Json& value, const std::string& where) {
  // Exactly N numbers are required: NeedArray refuses a longer list and the next line a shorter
  // one.
  NeedArray(value, where, N);
  if (value.size() != N) Fail(RunFileFault::Missing, where);
  std::array<int32_t, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = Int32(value[i], At(where, i));
  return out;
}

// With orNone the cell may also be NoTemporaryGoal, the one value accepted without lying on the
// grid.
Cell ReadCell(const Json& value, const std::string& where, bool orNone) {
  NeedArray(value, where, 2);
  if (value.size() != 2) Fail(RunFileFault::Missing, where);
  const Cell c{Int32(value[0], where), Int32(value[1], where)};
  if (!InGrid(c.x, c.y) && !(orNone && c == NoTemporaryGoal)) Fail(RunFileFault::OutOfRange, where);
  return c;
}

// The run's fields, each within what poke takes for it (world/RunFieldTable.h).
RunFields ReadFields(const Json& value, const std::string& where) {
  NeedArray(value, where, RunFieldTable.size());
  RunFields f;
  size_t i = 0;
  // StepCount first: the cycle window is bounded by it.
  int64_t stepCount = LastHistorySlot;
  // This first pass only looks up StepCount, since a field bounded by it may stand earlier in the
  // table. With a StepCount of 40 such a field may be at most 40. If the list is too short to hold
  // StepCount, the pass reads nothing there and the second pass reports the missing value.
  size_t k = 0;
  for (const RunField& row : RunFieldTable) {
    if (!row.InRunFields()) continue;
    if (row.name == "StepCount" && k < value.size()) stepCount = Integer(value[k], At(where, k), 0, LastHistorySlot);
    // k counts the rows in run fields only, as i does below, so both passes use the same index for
    // the same row.
    ++k;
  }
  for (const RunField& row : RunFieldTable) {
    if (!row.InRunFields()) continue;
    // A short list fails at its first absent value, before the list is indexed out of bounds.
    if (i >= value.size()) Fail(RunFileFault::Missing, At(where, i));
    const Json& v = value[i];
    const std::string at = At(where, i);
    ++i;
    std::visit(
        [&](auto member) {
          if constexpr (std::is_same_v<decltype(member), Cell RunFields::*>) {
            f.*member = ReadCell(v, at, row.range == FieldRange::CellOrNone);
          } else if constexpr (std::is_same_v<decltype(member), int32_t RunFields::*> ||
                               std::is_same_v<decltype(member), uint8_t RunFields::*>) {
            // The table's own bounds are the starting point, and some kinds of range replace them.
            // For a choice the upper bound comes from the size of its radio group: low 1 and a
            // group of 4 buttons allow 1 to 4. A method is an index into its group, so 6 buttons
            // would allow 0 to 5.
            int64_t low = row.low, high = row.high;
            if (row.range == FieldRange::UpToStepCount) high = stepCount;
            if (row.range == FieldRange::Choice)
              high = row.low + static_cast<int64_t>(RadioGroupOf(row.choices).size()) - 1;
            if (row.range == FieldRange::Method) {
              low = 0;
              high = static_cast<int64_t>(RadioGroupOf(Ctl::PrimaryMethod0).size()) - 1;
            }
            // The range check runs on the wide integer, before the value is narrowed to the
            // member's own type; the other way round, 256 would enter a uint8_t as 0 and pass.
            f.*member = static_cast<std::remove_reference_t<decltype(f.*member)>>(Integer(v, at, low, high));
          }
        },
        row.member);
  }
  // Values beyond the last row are refused, not ignored, since they show that the list was made
  // for another set of fields.
  if (i != value.size())
    Fail(RunFileFault::TooMany, where, static_cast<long long>(value.size()), static_cast<long long>(i));
  return f;
}

// The inverse of MessageJson: two to four entries, of which the name and the argument list are
// required. A name that MessageIdNamed does not know is out of range, so a message is never read
// as some other one.
Message ReadMessage(const Json& value, const std::string& where) {
  NeedArray(value, where, 4);
  if (value.size() < 2) Fail(RunFileFault::Missing, where);
  Message m;
  if (!MessageIdNamed(Text(value[0], At(where, 0)), m.id)) Fail(RunFileFault::OutOfRange, At(where, 0));
  const Json& args = NeedArray(value[1], At(where, 1), 3);
  for (size_t i = 0; i < args.size(); ++i) {
    const Json& a = args[i];
    const std::string at = At(At(where, 1), i);
    // The argument at this place keeps its default value, while the ones after it keep their own
    // index.
    if (a.is_null()) continue;
    if (a.is_number_integer())
      m.args[i] = Int32(a, at);
    else if (a.is_object() && a.size() == 1 && a.contains("d") && a["d"].is_number())
      m.args[i] = DistanceValue{static_cast<float>(a["d"].get<double>())};
    else if (a.is_array())
      m.args[i] = Cell{Int32(NeedArray(a, at, 2).at(0), at), a.size() == 2 ? Int32(a[1], at) : 0};
    else
      Fail(RunFileFault::Missing, at);
    if (a.is_array() && a.size() != 2) Fail(RunFileFault::Missing, at);
  }
  // Text and detail are optional from the end: three entries mean a text without a detail.
  if (value.size() > 2) m.text = Text(value[2], At(where, 2));
  if (value.size() > 3) m.detail = Text(value[3], At(where, 3));
  return m;
}

// Turns indices back into messages, which are copied out of the table, so the result does not
// depend on the table's lifetime. The table must have been read already. If it is empty the upper
// bound is -1 and no index is accepted, while an empty list of lines is still fine.
std::vector<Message> ReadLines(const Json& value, const std::string& where, const std::vector<Message>& table) {
  NeedArray(value, where, MaxRunListItems);
  std::vector<Message> lines;
  lines.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i)
    lines.push_back(
        table[static_cast<size_t>(Integer(value[i], At(where, i), 0, static_cast<long long>(table.size()) - 1))]);
  return lines;
}

SettingsSnapshot ReadSettings(const Json& value, const std::string& where) {
  SettingsSnapshot s;
  // The file names only hidden controls, so everything has to begin visible before the "hidden"
  // list is applied.
  s.visible.set();
  // Shared walk over a list of control names: it resolves each and passes it on with its path for
  // fault reports. An unknown name is refused, not skipped. A name given twice just sets the same
  // flag again, as long as the list stays within ControlCount entries.
  const auto names = [&](const char* key, auto&& take) {
    const std::string at = where + "." + key;
    const Json& list = NeedArray(Need(value, key, where), at, ControlCount);
    for (size_t i = 0; i < list.size(); ++i) {
      const auto c = ControlByName(Text(list[i], At(at, i)));
      if (!c) Fail(RunFileFault::OutOfRange, At(at, i));
      take(*c, At(at, i));
    }
  };
  names("checked", [&](Ctl c, const std::string& at) {
    if (Info(c).kind != Kind::Radio && Info(c).kind != Kind::Check) Fail(RunFileFault::OutOfRange, at);
    s.checked[static_cast<size_t>(c)] = true;
  });
  names("hidden", [&](Ctl c, const std::string&) { s.visible[static_cast<size_t>(c)] = false; });
  // The three edit fields are kept as the text that stood in them, so their contents need not be
  // numbers here.
  s.fields[0] = Text(Need(value, "ObstacleAmmountEdit", where), where + ".ObstacleAmmountEdit");
  s.fields[1] = Text(Need(value, "XDestinationEdit", where), where + ".XDestinationEdit");
  s.fields[2] = Text(Need(value, "YDestinationEdit", where), where + ".YDestinationEdit");
  // The upper bound is the right end of the speed track, the 5000 from which ArmAutoStepTimers
  // counts down its interval.
  s.speed =
      static_cast<int>(Integer(Need(value, "AutoStepSpeedTrack", where), where + ".AutoStepSpeedTrack", 10, 5000));
  return s;
}

uint32_t ReadRandom(const Json& value, const std::string& where) {
  // Zero is refused, as is 2147483647; whatever passes fits the unsigned type without change.
  return static_cast<uint32_t>(Integer(value, where, 1, 2147483646));
}

}  // namespace

namespace {
// Reads a JSON text up to the top level's "format" and stops there: a run file written by this program
// has it first, one laid out by hand may have it anywhere.
class FormatMarker : public nlohmann::json_sax<Json> {
 public:
  // A handler that returns false ends the parse, both on success and on a text that cannot
  // qualify. This flag tells the two apart, so it counts and the parser's result does not.
  bool found = false;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t& value) override {
    // formatNext_ must be read before Value is called, because Value clears it. Returning false
    // once the marker is found saves reading the rest of what may be a long file.
    if (formatNext_ && value == FormatName) found = true;
    return Value() && !found;
  }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    // Only a key directly in the top-level object counts. In {"a": {"format": "tobrik-run"}} the
    // inner key stands at depth 2 and is passed over.
    formatNext_ = depth_ == 1 && name == "format";
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // A value anywhere: the top level must be an object.
  bool Value() {
    // Whatever value follows "format" uses the mark up, so a number there does not leave the next
    // string to be taken for the marker. At depth 0 the whole text is a bare value and reading
    // stops.
    formatNext_ = false;
    return depth_ > 0;
  }
  // An array at the top level ends the reading, as does nesting beyond MaxRunFileDepth. Clearing
  // the mark here keeps a string inside a list under "format" from counting.
  bool Open(bool object) {
    formatNext_ = false;
    if (depth_ == 0 && !object) return false;
    return ++depth_ <= MaxRunFileDepth;
  }
  bool Close() {
    formatNext_ = false;
    return --depth_ > 0;  // the top level's end: no marker in it
  }
  int depth_ = 0;
  bool formatNext_ = false;
};
}  // namespace

namespace {
// Reads a JSON text to its first fault and keeps the byte it stands at. The reader's faults other than
// the grammar's (a number too large for a double) carry no position of their own.
class FaultPosition : public nlohmann::json_sax<Json> {
 public:
  // Stays 0 unless the parser reports an error. The other handlers return true and keep nothing,
  // so the parse runs up to its first fault and builds no document.
  std::size_t byte = 0;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool key(string_t&) override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    byte = position;
    return false;
  }
};
}  // namespace

// Looks just far enough to answer, so true says nothing about whether the rest can be read; that
// is for ReadRunFile. Text that breaks JSON grammar before the marker gives false, without an
// exception. The last argument lets the parser ignore what follows the top-level value.
bool ClaimsToBeRunFile(std::string_view text) {
  FormatMarker marker;
  Json::sax_parse(text, &marker, nlohmann::json::input_format_t::json, false);
  return marker.found;
}

// Checks run from the outside in: size, JSON grammar and depth, format and version, then the
// contents. The messages come first among the contents because the start, the steps and the end
// refer to them by index. The record is a local value, so a RunFileError at any point leaves the
// caller without a half-filled one.
RunRecord ReadRunFile(std::string_view text) {
  // Tested before parsing, since the parsed document takes memory in proportion to the text.
  if (text.size() > MaxRunFileBytes)
    Fail(RunFileFault::TooLarge, {}, static_cast<long long>(text.size()), MaxRunFileBytes);
  Json doc;
  try {
    // Nesting deeper than any run file has is refused while it is read.
    doc = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      // Throwing from the callback abandons the parse at that depth. Returning true keeps the
      // value in the document.
      if (depth > MaxRunFileDepth) throw RunFileError(RunFileFault::NotARunFile, {});
      return true;
    });
  } catch (const Json::parse_error& e) {
    Fail(RunFileFault::NotJson, {}, static_cast<long long>(e.byte));
  } catch (const Json::out_of_range&) {
    // A number written with more digits of exponent than a double holds.
    FaultPosition fault;
    // The text is read a second time only on this failing path, to find the position that the
    // exception does not carry.
    Json::sax_parse(text, &fault, nlohmann::json::input_format_t::json, false);
    Fail(RunFileFault::NotJson, {}, static_cast<long long>(fault.byte));
  }
  // contains must come before the [] because doc is not const, and there [] would insert a missing
  // key. A wrong or absent marker is reported as NotARunFile, not as a missing member, since
  // nothing else about the text can be expected to fit.
  if (!doc.is_object() || !doc.contains("format") || doc["format"] != FormatName) Fail(RunFileFault::NotARunFile, {});
  const long long version = Integer(Need(doc, "formatVersion", {}), "formatVersion", 1, INT32_MAX);
  // Tested before other members are looked up, so a newer file is reported as newer and not as
  // faulty where its layout has changed. Older versions from 1 on go through the same code as the
  // current one.
  if (version > RunFileFormatVersion) Fail(RunFileFault::NewerFormat, {}, version, RunFileFormatVersion);

  RunRecord r;
  r.programVersion = Text(Need(doc, "programVersion", {}), "programVersion");

  // Written after the actions and answers but read first; lookup goes by key, so the order in the
  // text makes no difference.
  const Json& messageList = NeedArray(Need(doc, "messages", {}), "messages", MaxRunMessages);
  std::vector<Message> messages;
  messages.reserve(messageList.size());
  for (size_t i = 0; i < messageList.size(); ++i) messages.push_back(ReadMessage(messageList[i], At("messages", i)));

  const Json& start = Need(doc, "start", {});
  r.start.world = ReadWorld(Need(start, "world", "start"), "start.world");
  r.start.genotype = ReadInts<32>(Need(start, "genotype", "start"), "start.genotype");
  r.start.fields = ReadRunFields(Need(start, "fields", "start"), "start.fields");
  r.start.settings = ReadSettings(Need(start, "settings", "start"), "start.settings");
  r.start.random = ReadRandom(Need(start, "random", "start"), "start.random");
  const Json& program = Need(start, "program", "start");
  r.start.programCommandLine = Text(Need(program, "commandLine", "start.program"), "start.program.commandLine");
  // The upper limit of 3600000 ms is one hour, and 0 is accepted.
  r.start.programTimeLimitMs =
      static_cast<int>(Integer(Need(program, "timeLimitMs", "start.program"), "start.program.timeLimitMs", 0, 3600000));
  r.start.notices = ReadLines(Need(start, "notices", "start"), "start.notices", messages);

  const Json& actions = NeedArray(Need(doc, "actions", {}), "actions", MaxRunActions);
  r.actions.reserve(actions.size());
  for (size_t i = 0; i < actions.size(); ++i) {
    const std::string at = At("actions", i);
    const Json& a = NeedArray(actions[i], at, 3);
    if (a.size() != 3) Fail(RunFileFault::Missing, at);
    // The time may be negative. Halving the 64-bit range lets any two of these times be subtracted
    // without overflow: the widest gap, (2^62 - 1) - (-2^62), is 2^63 - 1 and just fits.
    r.actions.push_back({static_cast<int>(Integer(a[0], At(at, 0), 0, LastHistorySlot)),
                         Integer(a[1], At(at, 1), INT64_MIN / 2, INT64_MAX / 2), Text(a[2], At(at, 2))});
  }
  const Json& answers = NeedArray(Need(doc, "answers", {}), "answers", MaxProgramAnswers);
  r.answers.reserve(answers.size());
  for (size_t i = 0; i < answers.size(); ++i) r.answers.push_back(Text(answers[i], At("answers", i)));

  const Json& steps = NeedArray(Need(doc, "steps", {}), "steps", MaxRunSteps);
  // Even a run without a move has record 0, its starting state.
  if (steps.empty()) Fail(RunFileFault::Missing, "steps[0]");
  r.steps.reserve(steps.size());
  // The running state that the changes are applied to, starting exactly as in WriteRunFile. It is
  // carried from one step to the next and never reset inside the loop.
  Grid map = ResetMap();
  std::shared_ptr<const std::vector<Message>> memo;
  std::shared_ptr<const GenotypeRows> genes;
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string at = At("steps", i);
    const Json& s = steps[i];
    if (!s.is_object()) Fail(RunFileFault::Missing, at);
    StepView v;
    v.fields = ReadRunFields(Need(s, "fields", at), at + ".fields");
    // Step n of the run is the n-th record: the replay and the verification find it so.
    if (v.fields.StepCount != static_cast<int32_t>(i)) Fail(RunFileFault::OutOfRange, at + ".fields");
    // Without the key the previous map stands. If a cell is listed twice in one step, the later
    // entry wins.
    if (s.contains("map")) {
      const std::string mat = at + ".map";
      const Json& changes = NeedArray(s["map"], mat, GridSize * GridSize);
      for (size_t k = 0; k < changes.size(); ++k) {
        const Json& c = NeedArray(changes[k], At(mat, k), 3);
        if (c.size() != 3) Fail(RunFileFault::Missing, At(mat, k));
        const int x = static_cast<int>(Integer(c[0], At(mat, k), 0, GridSize - 1));
        const int y = static_cast<int>(Integer(c[1], At(mat, k), 0, GridSize - 1));
        const int64_t code = Integer(c[2], At(mat, k), 0, VirtualObstacle);
        // Integer has checked only that the number lies between 0 and VirtualObstacle; this
        // refuses a number in that range that is no code.
        if (!MapCode(code)) Fail(RunFileFault::OutOfRange, At(mat, k));
        map[x][y] = static_cast<int32_t>(code);
      }
    }
    // Each step gets its own copy, so changes read for later steps leave it alone.
    v.robotMap = map;
    if (s.contains("memo"))
      memo = std::make_shared<const std::vector<Message>>(ReadLines(s["memo"], at + ".memo", messages));
    // Step 0 must bring an explanation, since there is no earlier one to repeat. Later steps
    // without one share the object of the step before.
    if (!memo) Fail(RunFileFault::Missing, at + ".memo");
    v.memo = memo;
    if (s.contains("genes")) {
      const Json& g = s["genes"];
      genes = std::make_shared<const GenotypeRows>(
          GenotypeRows{ReadInts<32>(Need(g, "genotype", at + ".genes"), at + ".genes.genotype"),
                       ReadInts<32>(Need(g, "stats", at + ".genes"), at + ".genes.stats")});
    }
    // Tested after "genes", so a step that has both applies its changes on top of its new full
    // rows. Changes with nothing to start from are refused.
    if (s.contains("geneChanges")) {
      const std::string gat = at + ".geneChanges";
      if (!genes) Fail(RunFileFault::Missing, at + ".genes");
      // The rows are copied and put into a new object below, because earlier steps still share the
      // old one and must keep their values.
      GenotypeRows rows = *genes;
      const Json& changes = NeedArray(s["geneChanges"], gat, 32);
      for (size_t k = 0; k < changes.size(); ++k) {
        const Json& c = NeedArray(changes[k], At(gat, k), 3);
        if (c.size() != 3) Fail(RunFileFault::Missing, At(gat, k));
        const auto situation = static_cast<size_t>(Integer(c[0], At(gat, k), 0, 31));
        rows.genotype[situation] = Int32(c[1], At(gat, k));
        rows.stats[situation] = Int32(c[2], At(gat, k));
      }
      genes = std::make_shared<const GenotypeRows>(rows);
    }
    if (!genes) Fail(RunFileFault::Missing, at + ".genes");
    v.genes = genes;
    // Step i has i rows in the log, as step 0 adds none.
    v.logRows = static_cast<int>(i);
    if (i > 0) {
      const std::string lat = at + ".log";
      const Json& row = NeedArray(Need(s, "log", at), lat, 3);
      if (row.size() != 3) Fail(RunFileFault::Missing, lat);
      v.row.position = Int32(row[0], At(lat, 0));
      // Undoes the writer's three forms. A string other than "---" goes on to Int32 and is refused
      // there; null leaves shown at its default.
      if (row[1].is_string() && row[1] == "---") {
        v.row.shown = LoggedRow::Situation::Dashes;
      } else if (!row[1].is_null()) {
        v.row.shown = LoggedRow::Situation::Code;
        v.row.situation = Int32(row[1], At(lat, 1));
      }
      if (!row[2].is_null()) {
        if (!row[2].is_number()) Fail(RunFileFault::Missing, At(lat, 2));
        const double d = row[2].get<double>();
        // The limits are inclusive. The test is put as "not inside" because a value that compares
        // with nothing, such as NaN, then fails it as well.
        if (!(d >= 0 && d <= 100)) Fail(RunFileFault::OutOfRange, At(lat, 2));
        v.row.distanceShown = true;
        v.row.distance = static_cast<float>(d);
      }
    }
    if (s.contains("notices")) v.notices = ReadLines(s["notices"], at + ".notices", messages);
    r.steps.push_back(std::move(v));
  }

  const Json& end = Need(doc, "end", {});
  RunEnd& e = r.end;
  e.fields = ReadRunFields(Need(end, "fields", "end"), "end.fields");
  e.world = ReadWorld(Need(end, "world", "end"), "end.world");
  // Read with ReadGrid and not ReadWorld, since unmapped cells and virtual obstacles are normal in
  // the robot's map.
  e.robotMap = ReadGrid(Need(end, "robotMap", "end"), "end.robotMap");
  e.genotype = ReadInts<32>(Need(end, "genotype", "end"), "end.genotype");
  e.stats = ReadInts<32>(Need(end, "stats", "end"), "end.stats");
  // On a const object [] requires the key to exist, so the presence test has to come first.
  // Absence is normal: the writer leaves the table out when it equals the genotype and counts.
  if (end.contains("table")) {
    const Json& table = end["table"];
    e.table = GenotypeRows{ReadInts<32>(Need(table, "genotype", "end.table"), "end.table.genotype"),
                           ReadInts<32>(Need(table, "stats", "end.table"), "end.table.stats")};
  }
  e.memo = ReadLines(Need(end, "memo", "end"), "end.memo", messages);
  // The histories include slot 0 for the start, so a StepCount of 7 calls for 8 distances and 8
  // positions. The same count is held against the number of step records at the end.
  const size_t count = static_cast<size_t>(e.fields.StepCount) + 1;
  const Json& distances = NeedArray(Need(end, "distances", "end"), "end.distances", HistorySlots);
  if (distances.size() != count) Fail(RunFileFault::Missing, "end.distances");
  for (size_t i = 0; i < distances.size(); ++i) {
    if (!distances[i].is_number()) Fail(RunFileFault::Missing, At("end.distances", i));
    const double d = distances[i].get<double>();
    if (!(d >= 0 && d <= 100)) Fail(RunFileFault::OutOfRange, At("end.distances", i));
    e.distances.push_back(static_cast<float>(d));
  }
  const Json& positions = NeedArray(Need(end, "positions", "end"), "end.positions", HistorySlots);
  if (positions.size() != count) Fail(RunFileFault::Missing, "end.positions");
  for (size_t i = 0; i < positions.size(); ++i) e.positions.push_back(Int32(positions[i], At("end.positions", i)));
  const Json& situations = NeedArray(Need(end, "situations", "end"), "end.situations", HistorySlots);
  // The field may count more situations than the history has slots for; the list then has to hold
  // exactly HistorySlots of them. Below that, the two numbers must be equal.
  if (situations.size() != std::min<size_t>(static_cast<size_t>(e.fields.SituationHistoryCount), HistorySlots))
    Fail(RunFileFault::Missing, "end.situations");
  for (size_t i = 0; i < situations.size(); ++i) e.situations.push_back(Int32(situations[i], At("end.situations", i)));
  e.settings = ReadSettings(Need(end, "settings", "end"), "end.settings");
  e.random = ReadRandom(Need(end, "random", "end"), "end.random");
  // The steps are those of this run: its last recorded step is the step count at its end.
  if (r.steps.size() != count) Fail(RunFileFault::OutOfRange, "end.fields");
  return r;
}

}  // namespace tobrik
