// "Port robota…": the serial ports of the machine (name, description, manufacturer) after "Bez
// robota", a field that takes any device name or path as well (a pseudo-terminal such as
// /dev/pts/5), and the time limit for the robot's reply. A row chosen in the list fills the field; a
// name typed in the field selects its row. OK hands the choice to Apply (the main window reopens the
// line and remembers the choice) and closes the dialog, unless Apply says what went wrong: the dialog
// then stays open and shows it. "Zrušiť" changes nothing.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QSpinBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tobrik {

class TPortDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TPortDialog(QWidget* parent = nullptr);

  // Lists the ports the system has now and selects the present choice (empty: "Bez robota"), with the
  // present time limit in seconds; problem: what is wrong with the settings, shown under the choice.
  void Offer(const QString& current, int replyTimeLimitSeconds, const QString& problem = {});
  // The choice: a device name or a path, empty for "Bez robota".
  QString Chosen() const;
  int ChosenReplyTimeLimit() const;

  // Takes the choice at OK; returns what went wrong, empty when all went well.
  std::function<QString(const QString& port, int replyTimeLimitSeconds)> Apply;

  QTreeWidget* PortList;
  QLineEdit* PortEdit;
  QSpinBox* ReplyTimeLimitEdit;
  QLabel* ProblemLabel;  // hidden while there is nothing to say
  QPushButton* OkButton;
  QPushButton* CancelButton;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QTreeWidgetItem* SelectedRow() const;
  void RowChosen(QTreeWidgetItem* row);
  void PortEdited(const QString& text);
  void UpdateOkButton();
  void OkPressed();
  void ShowProblem(const QString& problem);
  // Sets every text of the dialog in the installed language: at the start and at a language change.
  void Retranslate();

  QTreeWidgetItem* noRobot_ = nullptr;
  QLabel* listCaption_;
  QLabel* editCaption_;
  QLabel* remark_;
  QLabel* limitCaption_;
  bool following_ = false;  // the list follows the field: its row change must not rewrite the field
};

}  // namespace tobrik
