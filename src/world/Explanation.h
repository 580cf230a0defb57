// The explanation: the lines of the memo "Vysvetľovací modul" as messages, held by the core. The parts
// add their sentences here; every change is mirrored to the memo at once, in words, so the window and
// the console show what they always have. The step record keeps these messages, not the memo's text.
#pragma once

#include <string>
#include <vector>

#include "world/Messages.h"
#include "world/Numbers.h"
#include "world/Ports.h"

namespace tobrik {

// Turns a message into words in one language with the program's number format (a catalogue).
using Wording = std::string (*)(const Message&, const DecimalFormat&);

class Explanation {
 public:
  // As the program starts: the memo's caption alone, which the memo already shows.
  Explanation(Controls& controls, const DecimalFormat& format, Wording words)
      : controls_(controls), format_(format), words_(words), lines_{Message{MessageId::ExplanationCaption}} {}

  // Empties the explanation.
  void Clear();
  // Adds one sentence at the end.
  void Add(const Message& line);
  // Back to what the program shows at its start: the caption alone.
  void Restart();
  // The lines of a run file's explanation, in place of the present ones.
  void Restore(const std::vector<Message>& lines);

  // Speaks another language from now on; the memo shows the present lines again in its words.
  void SetWording(Wording words);

  const std::vector<Message>& Lines() const { return lines_; }
  // A message in the words the memo shows.
  std::string Words(const Message& line) const { return words_(line, format_); }

 private:
  Controls& controls_;
  const DecimalFormat& format_;
  Wording words_;
  std::vector<Message> lines_;
};

}  // namespace tobrik
