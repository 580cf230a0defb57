// The rows of the step log for its view: one row a step, four columns ("Krok", "Pozícia",
// "Situácia", "Vzdialenosť").
//
// A run at the fastest speed adds a row a millisecond, and the view is painted once a frame. The rows
// are kept as the logic wrote them, in one vector, and turned into text only when a visible cell is
// painted; rows added since the last frame wait in the same vector and reach the view together, in
// one insertion, when the window publishes them.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <limits>
#include <vector>

#include "world/Ports.h"

namespace tobrik {

class StepLogModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int Columns = 4;

  StepLogModel(QStringList headings, QObject* parent = nullptr);

  // The headings of the columns, in the window's language.
  void SetHeadings(QStringList headings);
  // A row written by the logic; the view learns of it at the next Publish.
  void Add(const LogRow& row) { rows_.push_back(row); }
  // The rows added since the last publishing, shown to the view in one insertion; with a count, only
  // those among the first `rows` rows.
  void Publish(int rows = std::numeric_limits<int>::max());
  // All the rows written, published or not.
  int Written() const { return static_cast<int>(rows_.size()); }
  // No rows at all, published or not.
  void Clear();
  // The text of a published cell (empty where the logic wrote none).
  QString Text(int row, int column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QStringList headings_;
  std::vector<LogRow> rows_;
  int published_ = 0;  // the rows the view knows of: the first ones of rows_
};

}  // namespace tobrik
