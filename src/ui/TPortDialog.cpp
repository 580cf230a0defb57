#include "ui/TPortDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tobrik {
namespace {
// ---- texts --------------------------------------------------------------------------------------
constexpr const char* Title = "Port robota";
constexpr const char* ListCaption = "Sériové porty počítača:";
constexpr const char* PortColumn = "Port";
constexpr const char* DescriptionColumn = "Popis";
constexpr const char* ManufacturerColumn = "Výrobca";
constexpr const char* NoRobot = "Bez robota";
constexpr const char* NoRobotDescription = "neotvorí sa žiadny port, príkazy sa nikam neodosielajú";
constexpr const char* EditCaption = "Port alebo cesta k zariadeniu:";
constexpr const char* EditHint = "napr. ttyUSB0 alebo /dev/pts/5";
constexpr const char* Remark = "Zvolený port sa otvorí hneď a program ho otvorí aj pri ďalšom spustení.";
constexpr const char* Cancel = "Zrušiť";

QString Text(const char* text) { return QString::fromUtf8(text); }

// The port a row stands for; empty for "Bez robota".
constexpr int PortRole = Qt::UserRole;
}  // namespace

TPortDialog::TPortDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TPortDialog"));
  setWindowTitle(Text(Title));
  auto* layout = new QVBoxLayout(this);

  auto* listCaption = new QLabel(Text(ListCaption), this);
  PortList = new QTreeWidget(this);
  PortList->setObjectName(QStringLiteral("PortList"));
  PortList->setRootIsDecorated(false);
  PortList->setSelectionMode(QAbstractItemView::SingleSelection);
  PortList->setHeaderLabels({Text(PortColumn), Text(DescriptionColumn), Text(ManufacturerColumn)});
  PortList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  listCaption->setBuddy(PortList);
  layout->addWidget(listCaption);
  layout->addWidget(PortList, 1);

  auto* editCaption = new QLabel(Text(EditCaption), this);
  PortEdit = new QLineEdit(this);
  PortEdit->setObjectName(QStringLiteral("PortEdit"));
  PortEdit->setPlaceholderText(Text(EditHint));
  editCaption->setBuddy(PortEdit);
  layout->addWidget(editCaption);
  layout->addWidget(PortEdit);
  auto* remark = new QLabel(Text(Remark), this);
  remark->setWordWrap(true);
  layout->addWidget(remark);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  OkButton = buttons->button(QDialogButtonBox::Ok);
  OkButton->setText(QStringLiteral("OK"));
  CancelButton = buttons->button(QDialogButtonBox::Cancel);
  CancelButton->setText(Text(Cancel));
  layout->addWidget(buttons);
  resize(560, 320);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The selection, not the current row: a list that gets the focus makes its first row current
  // without selecting it, and that must not choose "Bez robota".
  connect(PortList, &QTreeWidget::itemSelectionChanged, this, [this] { RowChosen(SelectedRow()); });
  connect(PortList, &QTreeWidget::itemActivated, this, [this] {
    if (OkButton->isEnabled()) accept();
  });
  connect(PortEdit, &QLineEdit::textEdited, this, &TPortDialog::PortEdited);
}

void TPortDialog::Offer(const QString& current) {
  following_ = true;
  PortList->clear();
  noRobot_ = new QTreeWidgetItem(PortList, {Text(NoRobot), Text(NoRobotDescription), QString()});
  noRobot_->setData(0, PortRole, QString());
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
    auto* row = new QTreeWidgetItem(PortList, {port.portName(), port.description(), port.manufacturer()});
    row->setData(0, PortRole, port.portName());
  }
  following_ = false;
  PortEdit->setText(current);
  if (current.isEmpty())
    PortList->setCurrentItem(noRobot_);  // selects it too
  else
    PortEdited(current);
  UpdateOkButton();
  PortEdit->setFocus();
}

QString TPortDialog::Chosen() const {
  if (SelectedRow() == noRobot_) return QString();
  return PortEdit->text().trimmed();
}

QTreeWidgetItem* TPortDialog::SelectedRow() const {
  const QList<QTreeWidgetItem*> rows = PortList->selectedItems();
  return rows.isEmpty() ? nullptr : rows.front();
}

void TPortDialog::RowChosen(QTreeWidgetItem* row) {
  if (following_) return;
  if (row) PortEdit->setText(row->data(0, PortRole).toString());
  UpdateOkButton();
}

void TPortDialog::PortEdited(const QString& text) {
  // The row of a listed port typed in the field is selected; any other name leaves no row selected
  // (and so not "Bez robota" either).
  const QString name = text.trimmed();
  QTreeWidgetItem* match = nullptr;
  for (int i = 0; i < PortList->topLevelItemCount() && !name.isEmpty(); ++i)
    if (PortList->topLevelItem(i)->data(0, PortRole).toString() == name) match = PortList->topLevelItem(i);
  following_ = true;
  if (match)
    PortList->setCurrentItem(match);
  else
    PortList->clearSelection();
  following_ = false;
  UpdateOkButton();
}

void TPortDialog::UpdateOkButton() {
  OkButton->setEnabled(SelectedRow() == noRobot_ || !PortEdit->text().trimmed().isEmpty());
}

}  // namespace tobrik
