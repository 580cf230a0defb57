// "Port robota…": the serial ports of the machine (name, description, manufacturer) after "Bez
// robota", and a field that takes any device name or path as well (a pseudo-terminal such as
// /dev/pts/5). A row chosen in the list fills the field; a name typed in the field selects its row.
// OK takes the choice, "Zrušiť" changes nothing. The dialog only asks: the main window reopens the
// line and remembers the choice.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tobrik {

class TPortDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TPortDialog(QWidget* parent = nullptr);

  // Lists the ports the system has now and selects the present choice (empty: "Bez robota").
  void Offer(const QString& current);
  // The choice: a device name or a path, empty for "Bez robota".
  QString Chosen() const;

  QTreeWidget* PortList;
  QLineEdit* PortEdit;
  QPushButton* OkButton;
  QPushButton* CancelButton;

 private:
  QTreeWidgetItem* SelectedRow() const;
  void RowChosen(QTreeWidgetItem* row);
  void PortEdited(const QString& text);
  void UpdateOkButton();

  QTreeWidgetItem* noRobot_ = nullptr;
  bool following_ = false;  // the list follows the field: its row change must not rewrite the field
};

}  // namespace tobrik
