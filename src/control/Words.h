// The words of a message: a catalogue per language turns a message's identifier and arguments into
// the text the window, the console and the explanation show, with the program's number format. The
// catalogue lives on the top floor of the core because some of its words come from the floors below
// it (the maneuvers' names, the robot's commands).
//
// A language is known by its code ("sk", "en"). Each catalogue is a file of this folder named after
// what it holds and its language, MessagesXx.cpp (the messages, the robot line's words) or
// CaptionsXx.cpp (the captions of the control table), and defines one function, RegisterMessagesXx or
// RegisterCaptionsXx, that adds it to the registry; the build finds the files by their names and calls
// every one of those functions, so a language is added by its files alone.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "robotlink/LinkStatus.h"
#include "world/Controls.h"
#include "world/Explanation.h"
#include "world/Messages.h"
#include "world/Numbers.h"

namespace tobrik {

// The code of a language: "sk", "en".
using Language = std::string_view;
// The program's first language: its words are the ones every existing script and file expects.
inline constexpr Language Slovak = "sk";
inline constexpr Language English = "en";

// The caption of a control of the table in one language. Empty where the control shows no words (a
// picture, a grid, a number).
using CaptionWording = std::string_view (*)(Ctl);

// The help of tobrik-cli in a language: --help (the text before the list of commands and after it),
// --batch --help and --learn --help.
struct ConsoleHelp {
  const char* head;
  const char* tail;
  // --batch --help: the text before the lines that name the choices of each part of a configuration
  // and the text after them; those lines' labels (method, recovery, metric, detectors), the word
  // before the choices' numbers ("alebo 0..4") and the label of the default configurations.
  const char* batchHead;
  const char* batchTail;
  std::array<const char*, 4> configParts;
  const char* orNumbers;
  const char* defaultConfigs;
  // --learn --help, whole.
  const char* learnUsage;
};

// Where the catalogue files add themselves.
class CatalogueRegistry {
 public:
  // The messages of a language, with the words of its robot line and the console's help.
  void AddMessages(Language language, Wording words, const LinkWords& link, const ConsoleHelp& help);
  // The captions of a language.
  void AddCaptions(Language language, CaptionWording captions);

  struct Entry {
    std::string language;
    Wording words = nullptr;
    const LinkWords* link = nullptr;
    const ConsoleHelp* help = nullptr;
    CaptionWording captions = nullptr;
  };
  const Entry* Find(Language language) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  Entry& Of(Language language);
  std::vector<Entry> entries_;
};

// Every catalogue of the program, registered once on first use.
const CatalogueRegistry& Catalogues();

// The codes of the languages that have both catalogues, in order of their codes.
std::vector<std::string> Languages();
bool KnownLanguage(Language language);

// The words of a message in a language; a language without a catalogue speaks Slovak.
std::string Words(const Message& message, Language language, const DecimalFormat& format = {});
// The catalogue function of a language, for what keeps one (the explanation).
Wording WordingOf(Language language);
// The robot line's words of a language.
const LinkWords& LinkWordsOf(Language language);
// The console's help of a language.
const ConsoleHelp& ConsoleHelpOf(Language language);
// The caption of a control in a language: the control table's Slovak caption, or the language's own.
std::string_view CaptionOf(Ctl control, Language language);

// For the catalogues: a message's detail that carries two texts joined by a tab (what an option
// needs, then the value refused), its part before the tab and its part after it (empty without one).
inline std::string BeforeTab(const std::string& detail) { return detail.substr(0, detail.find('\t')); }
inline std::string AfterTab(const std::string& detail) {
  const size_t tab = detail.find('\t');
  return tab == std::string::npos ? std::string() : detail.substr(tab + 1);
}

// The Slovak words of a message, character for character as the program has always shown them.
std::string SlovakWords(const Message& message, const DecimalFormat& format = {});
// The English words of a message.
std::string EnglishWords(const Message& message, const DecimalFormat& format = {});

}  // namespace tobrik
