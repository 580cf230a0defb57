/*
 * Serves the step log to its view from a vector that may run ahead of what the view has been told.
 * Appended rows stay outside rowCount and Text until Publish raises published_ over them, so the
 * view is never asked to show a row that was not announced. Clear drops the rows and the count
 * inside one model reset.
 */
#include "ui/StepLogModel.h"

#include <algorithm>
#include <utility>

namespace tobrik {

StepLogModel::StepLogModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)) {}

void StepLogModel::Publish(int rows) {
  const int total = std::min(rows, static_cast<int>(rows_.size()));
  if (total <= published_) return;
  // With 10 rows written, 4 published and a limit of 7, this announces rows 4 to 6, as the last
  // index is inclusive. published_ must change only after this call, since rowCount has to give
  // the old number until then.
  beginInsertRows(QModelIndex(), published_, total - 1);
  published_ = total;
  endInsertRows();
}

void StepLogModel::Clear() {
  beginResetModel();
  rows_.clear();
  published_ = 0;
  endResetModel();
}

QString StepLogModel::Text(int row, int column) const {
  if (row < 0 || row >= published_ || column < 0 || column >= Columns) return {};
  const std::optional<std::string>& cell = rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
  return cell ? QString::fromUtf8(cell->data(), static_cast<qsizetype>(cell->size())) : QString();
}

// A valid parent is a row of the log, and rows have no children.
int StepLogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : published_; }

int StepLogModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

QVariant StepLogModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const std::optional<std::string>& cell =
      rows_[static_cast<size_t>(index.row())].cells[static_cast<size_t>(index.column())];
  // A cell the logic left out has no text at all, as an empty item's cell.
  if (!cell) return {};
  return QString::fromUtf8(cell->data(), static_cast<qsizetype>(cell->size()));
}

void StepLogModel::SetHeadings(QStringList headings) {
  headings_ = std::move(headings);
  emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
}

QVariant StepLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headings_.size()) return {};
  return headings_[section];
}

}  // namespace tobrik
