#include "execution/StepHistory.h"

namespace tobrik {

void StepHistory::Clear() {
  steps_.clear();
  viewed_.reset();
}

void StepHistory::Record(const SharedState& s, const std::vector<Message>& memo, const LoggedRow& row) {
  StepView view;
  view.row = row;
  view.fields = s;  // the run's fields, without its grids and histories
  view.robotMap = s.RobotMap;
  const GenotypeRows genes{s.Genotype, s.GeneStats};
  // Every record after step 0 is one more row of the step log.
  view.logRows = steps_.empty() ? 0 : steps_.back().logRows + 1;
  if (!steps_.empty() && *steps_.back().memo == memo)
    view.memo = steps_.back().memo;
  else
    view.memo = std::make_shared<const std::vector<Message>>(memo);
  if (!steps_.empty() && *steps_.back().genes == genes)
    view.genes = steps_.back().genes;
  else
    view.genes = std::make_shared<const GenotypeRows>(genes);
  steps_.push_back(std::move(view));
}

void StepHistory::Notice(const Message& message) {
  // A notice before the first reset (the program's start) belongs to no run.
  if (!steps_.empty()) steps_.back().notices.push_back(message);
}

void StepHistory::Restore(std::vector<StepView> steps) {
  steps_ = std::move(steps);
  viewed_.reset();
}

const StepView* StepHistory::Find(int step) const {
  // Step n is normally the n-th record; a step count set by hand can break that order.
  if (step >= 0 && static_cast<size_t>(step) < steps_.size() && steps_[step].fields.StepCount == step)
    return &steps_[step];
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
    if (it->fields.StepCount == step) return &*it;
  return nullptr;
}

size_t StepHistory::Bytes() const {
  size_t bytes = steps_.capacity() * sizeof(StepView);
  const std::vector<Message>* lastMemo = nullptr;
  const GenotypeRows* lastGenes = nullptr;
  for (const StepView& v : steps_) {
    if (v.memo.get() != lastMemo) {
      lastMemo = v.memo.get();
      bytes += sizeof(*lastMemo);
      for (const Message& line : *lastMemo) bytes += sizeof(line) + line.text.capacity();
    }
    bytes += v.notices.capacity() * sizeof(Message);
    if (v.genes.get() != lastGenes) {
      lastGenes = v.genes.get();
      bytes += sizeof(*lastGenes);
    }
  }
  return bytes;
}

bool StepHistory::View(int step) {
  if (!Find(step)) return false;
  viewed_ = step;
  return true;
}

}  // namespace tobrik
