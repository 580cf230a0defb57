/*
 * Builds the dialog's widgets and keeps two ways of choosing a port, a list row and a free text
 * field, in agreement. Offer has to run before the dialog is used: it fills the list and the
 * field. From then on a change of selection goes through RowChosen into the field, and typing goes
 * through PortEdited into the selection, with following_ raised where the one direction must not
 * set off the other. Chosen reads the outcome from both, and OkPressed passes it to Apply.
 */
#include "ui/TPortDialog.h"

#include "ui/RobotPortSetting.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tobrik {
namespace {
// ---- texts --------------------------------------------------------------------------------------
constexpr const char* Title = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "Port robota");
constexpr const char* ListCaption = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "Sériové porty počítača:");
constexpr const char* PortColumn = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "Port");
constexpr const char* DescriptionColumn = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "Popis");
constexpr const char* ManufacturerColumn = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "Výrobca");
constexpr const char* NoRobot = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "Bez robota");
constexpr const char* NoRobotDescription =
    QT_TRANSLATE_NOOP("tobrik::TPortDialog", "neotvorí sa žiadny port, príkazy sa nikam neodosielajú");
constexpr const char* EditCaption = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "Port alebo cesta k zariadeniu:");
constexpr const char* EditHint = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "napr. ttyUSB0 alebo /dev/pts/5");
constexpr const char* Remark =
    QT_TRANSLATE_NOOP("tobrik::TPortDialog", "Zvolený port sa otvorí hneď a program ho otvorí aj pri ďalšom spustení.");
constexpr const char* LimitCaption = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "Čakať na odpoveď robota najviac:");
constexpr const char* LimitSuffix = QT_TRANSLATE_NOOP("tobrik::TPortDialog", " s");
constexpr const char* LimitHint = QT_TRANSLATE_NOOP(
    "tobrik::TPortDialog", "Keď robot na krok neodpovie do tohto času, automatické krokovanie sa zastaví.");
constexpr const char* Ok = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "OK");
constexpr const char* Cancel = QT_TRANSLATE_NOOP("tobrik::TPortDialog", "Zrušiť");

// The constants above are only marked for translation; the lookup happens here at each call, so
// running Retranslate again is enough to change the language. The context must be spelled as in
// the macros, or the Slovak source text comes back.
QString Text(const char* text) { return QCoreApplication::translate("tobrik::TPortDialog", text); }

// Pixels between the widest text of a column and the next column.
constexpr int ColumnGap = 16;

// The port a row stands for; empty for "Bez robota".
constexpr int PortRole = Qt::UserRole;
}  // namespace

// The widgets come first, then Retranslate, which touches nearly all of them, and the connections
// last, so that setting up does not run the handlers. The list stays empty until Offer.
TPortDialog::TPortDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TPortDialog"));
  auto* layout = new QVBoxLayout(this);

  listCaption_ = new QLabel(this);
  auto* listCaption = listCaption_;
  PortList = new QTreeWidget(this);
  PortList->setObjectName(QStringLiteral("PortList"));
  PortList->setRootIsDecorated(false);
  PortList->setSelectionMode(QAbstractItemView::SingleSelection);
  // The columns are sized to their texts when the list is filled (Offer); the last one takes the rest.
  PortList->header()->setSectionResizeMode(QHeaderView::Interactive);
  PortList->header()->setStretchLastSection(true);
  listCaption->setBuddy(PortList);
  layout->addWidget(listCaption);
  layout->addWidget(PortList, 1);

  editCaption_ = new QLabel(this);
  auto* editCaption = editCaption_;
  PortEdit = new QLineEdit(this);
  PortEdit->setObjectName(QStringLiteral("PortEdit"));
  editCaption->setBuddy(PortEdit);
  layout->addWidget(editCaption);
  layout->addWidget(PortEdit);
  remark_ = new QLabel(this);
  auto* remark = remark_;
  remark->setWordWrap(true);
  layout->addWidget(remark);

  limitCaption_ = new QLabel(this);
  auto* limitCaption = limitCaption_;
  ReplyTimeLimitEdit = new QSpinBox(this);
  ReplyTimeLimitEdit->setObjectName(QStringLiteral("ReplyTimeLimitEdit"));
  // The range goes before the value: a spin box starts with 0 to 99 and cuts any value set to the
  // range it has at that moment.
  ReplyTimeLimitEdit->setRange(MinReplyTimeLimitSeconds, MaxReplyTimeLimitSeconds);
  ReplyTimeLimitEdit->setValue(DefaultReplyTimeLimitSeconds);
  limitCaption->setBuddy(ReplyTimeLimitEdit);
  auto* limitRow = new QHBoxLayout;
  limitRow->addWidget(limitCaption);
  limitRow->addWidget(ReplyTimeLimitEdit);
  limitRow->addStretch(1);
  layout->addLayout(limitRow);

  ProblemLabel = new QLabel(this);
  ProblemLabel->setObjectName(QStringLiteral("ProblemLabel"));
  ProblemLabel->setWordWrap(true);
  // The problem may quote a device name or a path, so it is shown literally and never read as rich
  // text.
  ProblemLabel->setTextFormat(Qt::PlainText);
  QPalette warning = ProblemLabel->palette();
  warning.setColor(QPalette::WindowText, Qt::darkRed);
  ProblemLabel->setPalette(warning);
  ProblemLabel->hide();
  layout->addWidget(ProblemLabel);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  OkButton = buttons->button(QDialogButtonBox::Ok);
  CancelButton = buttons->button(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  resize(640, 380);
  Retranslate();

  connect(buttons, &QDialogButtonBox::accepted, this, &TPortDialog::OkPressed);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The selection, not the current row: a list that gets the focus makes its first row current
  // without selecting it, and that must not choose "Bez robota".
  connect(PortList, &QTreeWidget::itemSelectionChanged, this, [this] { RowChosen(SelectedRow()); });
  // Activating a row works as OK. The selection has filled the field by then, and the test of the
  // button keeps an empty choice from getting through.
  connect(PortList, &QTreeWidget::itemActivated, this, [this] {
    if (OkButton->isEnabled()) OkPressed();
  });
  // textEdited comes only from the user's typing, not from setText, so a field filled by RowChosen
  // does not come back here as an edit.
  connect(PortEdit, &QLineEdit::textEdited, this, &TPortDialog::PortEdited);
}

void TPortDialog::Retranslate() {
  setWindowTitle(Text(Title));
  listCaption_->setText(Text(ListCaption));
  PortList->setHeaderLabels({Text(PortColumn), Text(DescriptionColumn), Text(ManufacturerColumn)});
  editCaption_->setText(Text(EditCaption));
  PortEdit->setPlaceholderText(Text(EditHint));
  remark_->setText(Text(Remark));
  limitCaption_->setText(Text(LimitCaption));
  ReplyTimeLimitEdit->setSuffix(Text(LimitSuffix));
  ReplyTimeLimitEdit->setToolTip(Text(LimitHint));
  OkButton->setText(Text(Ok));
  CancelButton->setText(Text(Cancel));
  // Null at the constructor's call, since the rows are made in Offer. The other rows hold the
  // system's own names and need no translation.
  if (noRobot_) {
    noRobot_->setText(0, Text(NoRobot));
    noRobot_->setText(1, Text(NoRobotDescription));
  }
}

void TPortDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}

void TPortDialog::Offer(const QString& current, int replyTimeLimitSeconds, const QString& problem) {
  ReplyTimeLimitEdit->setValue(replyTimeLimitSeconds);
  ShowProblem(problem);
  // Emptying the list can change the selection; the flag makes RowChosen ignore that until the new
  // rows stand.
  following_ = true;
  PortList->clear();
  // clear() has deleted the former row, so the pointer is renewed at once. The empty port stored
  // with it is what makes RowChosen empty the field.
  noRobot_ = new QTreeWidgetItem(PortList, {Text(NoRobot), Text(NoRobotDescription), QString()});
  noRobot_->setData(0, PortRole, QString());
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
    auto* row = new QTreeWidgetItem(PortList, {port.portName(), port.description(), port.manufacturer()});
    row->setData(0, PortRole, port.portName());
  }
  following_ = false;
  // Each column as wide as its widest text and a gap, so that no text runs into the next column; a
  // list wider than the dialog scrolls sideways.
  for (int column = 0; column + 1 < PortList->columnCount(); ++column) {
    PortList->resizeColumnToContents(column);
    // With three columns the loop handles 0 and 1; a column whose texts need 80 pixels becomes 96
    // wide.
    PortList->setColumnWidth(column, PortList->columnWidth(column) + ColumnGap);
  }
  // setText does not raise textEdited, so the matching row is selected by hand below. A name that
  // is not in the list now stays in the field with no row selected.
  PortEdit->setText(current);
  if (current.isEmpty())
    PortList->setCurrentItem(noRobot_);  // selects it too
  else
    PortEdited(current);
  UpdateOkButton();
  PortEdit->setFocus();
}

// The selected row of no robot decides before the field is read; in every other case the field
// counts, so a path that no row has is returned as typed, without outer spaces.
QString TPortDialog::Chosen() const {
  if (SelectedRow() == noRobot_) return QString();
  return PortEdit->text().trimmed();
}

int TPortDialog::ChosenReplyTimeLimit() const { return ReplyTimeLimitEdit->value(); }

// Apply runs before the dialog closes, so its answer can keep it open. With no Apply set, OK just
// closes.
void TPortDialog::OkPressed() {
  const QString problem = Apply ? Apply(Chosen(), ChosenReplyTimeLimit()) : QString();
  if (problem.isEmpty())
    accept();
  else
    ShowProblem(problem);
}

void TPortDialog::ShowProblem(const QString& problem) {
  ProblemLabel->setText(problem);
  ProblemLabel->setVisible(!problem.isEmpty());
}

// The list allows a single selection, so the first item is the only one; null means that nothing
// is selected.
QTreeWidgetItem* TPortDialog::SelectedRow() const {
  const QList<QTreeWidgetItem*> rows = PortList->selectedItems();
  return rows.isEmpty() ? nullptr : rows.front();
}

void TPortDialog::RowChosen(QTreeWidgetItem* row) {
  if (following_) return;
  // The stored port is read, not the text of the column, which for the first row is a caption. A
  // lost selection (null) leaves the field as it is.
  if (row) PortEdit->setText(row->data(0, PortRole).toString());
  UpdateOkButton();
}

void TPortDialog::PortEdited(const QString& text) {
  // The row of a listed port typed in the field is selected; any other name leaves no row selected
  // (and so not "Bez robota" either).
  const QString name = text.trimmed();
  // An empty name skips the search, as it would otherwise equal the empty port of the first row.
  // "ttyUSB0 " finds the row ttyUSB0 after trimming, while "ttyusb0" finds none because case
  // counts.
  QTreeWidgetItem* match = nullptr;
  for (int i = 0; i < PortList->topLevelItemCount() && !name.isEmpty(); ++i)
    if (PortList->topLevelItem(i)->data(0, PortRole).toString() == name) match = PortList->topLevelItem(i);
  // Without the flag, selecting the row would make RowChosen rewrite the field while the user is
  // typing in it.
  following_ = true;
  if (match)
    PortList->setCurrentItem(match);
  else
    PortList->clearSelection();
  following_ = false;
  UpdateOkButton();
}

// An empty field alone is not a choice: working without a robot takes its row to be selected,
// otherwise OK stays disabled.
void TPortDialog::UpdateOkButton() {
  OkButton->setEnabled(SelectedRow() == noRobot_ || !PortEdit->text().trimmed().isEmpty());
}

}  // namespace tobrik
