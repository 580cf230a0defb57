/*
 * Changes the stored messages and the memo in the same call, so both hold the same lines in the
 * same order and SetWording can rebuild the memo from the messages.
 */
#include "world/Explanation.h"

namespace tobrik {

void Explanation::Clear() {
  lines_.clear();
  controls_.MemoClear();
}

void Explanation::Add(const Message& line) {
  lines_.push_back(line);
  controls_.MemoAdd(Words(line));
}

void Explanation::Restart() {
  Clear();
  Add(Message{MessageId::ExplanationCaption});
}

void Explanation::SetWording(Wording words) {
  words_ = words;
  controls_.MemoClear();
  for (const Message& line : lines_) controls_.MemoAdd(Words(line));
}

void Explanation::Restore(const std::vector<Message>& lines) {
  Clear();
  for (const Message& line : lines) Add(line);
}

}  // namespace tobrik
