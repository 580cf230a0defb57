/*
 * Lays out a fixed-size dialog in absolute coordinates. The constructor makes the widgets,
 * Retranslate fills in the translatable texts, both then and after a LanguageChange event, and
 * showEvent loads the picture and places the box. The product name, the version label and the year
 * are set once, as they are not translated. photo_ carries the picture's path from the constructor
 * to the first show and is emptied there.
 */
#include "ui/TAboutBox.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "world/Version.h"

namespace tobrik {

TAboutBox::TAboutBox(const std::string& pictureFolder, QWidget* parent)
    : QDialog(parent), photo_(pictureFolder + "/robotphoto.jpg") {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(298, 213);
  setModal(false);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  setFont(font);

  // The panel: a lowered outer bevel around a raised inner one.
  Panel1 = new QFrame(this);
  Panel1->setGeometry(8, 8, 281, 161);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(1);
  auto* inner = new QFrame(Panel1);
  inner->setGeometry(1, 1, 279, 159);
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
  inner->setLineWidth(1);

  ProgramIcon = new QLabel(inner);
  ProgramIcon->setGeometry(7, 7, 65, 57);

  QFont big = font;
  big.setPixelSize(13);
  big.setBold(true);
  ProductName = new QLabel(QStringLiteral("Tobrik"), inner);
  ProductName->setFont(big);
  ProductName->setGeometry(87, 15, 180, 18);
  Version = new QLabel(QString::fromLatin1(ProgramVersion), inner);
  Version->setGeometry(87, 39, 180, 14);
  Copyright = new QLabel(inner);
  Copyright->setGeometry(7, 79, 265, 14);
  Years = new QLabel(QStringLiteral("2026"), inner);
  Years->setGeometry(7, 97, 265, 14);
  // What a user may do with the program, where a contact address would go stale.
  Comments = new QLabel(inner);
  Comments->setWordWrap(true);
  Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Comments->setGeometry(7, 115, 265, 38);

  OKButton = new QPushButton(this);
  OKButton->setGeometry(111, 180, 75, 25);
  OKButton->setDefault(true);
  OKButton->setAutoDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
  Retranslate();
}

void TAboutBox::Retranslate() {
  setWindowTitle(tr("O programe"));
  Copyright->setText(tr("Vývojový tím projektu Tobrik"));
  Comments->setText(tr("Verzia %1. Slobodný softvér pod licenciou MIT: smiete ho používať, upravovať a šíriť.")
                        .arg(QString::fromLatin1(ProgramVersion)));
  OKButton->setText(tr("OK"));
}

void TAboutBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}

// Records the result and hides the box, so the same object can be shown again later.
void TAboutBox::OKButtonClick() {
  setResult(QDialog::Accepted);
  hide();
}

void TAboutBox::showEvent(QShowEvent* event) {
  // A path still present means that no attempt was made yet. It is cleared after the first one,
  // even if the file could not be read, so later shows do not go to the disk again and the label
  // then stays without a picture.
  if (!photo_.empty()) {
    const QImage photo(QString::fromStdString(photo_));
    if (!photo.isNull())
      ProgramIcon->setPixmap(QPixmap::fromImage(photo.scaled(65, 57, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    photo_.clear();
  }
  // Centred on the screen each time it appears.
  if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    // frameGeometry includes the title bar and borders, and move places the top left corner of
    // that frame, so the whole window is centred and not just its contents.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}

}  // namespace tobrik
