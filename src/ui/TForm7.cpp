/*
 * Builds a small fixed-size window that pairs pictures with captions, one pair for each entry of a
 * constant table. The constructor lays out empty labels and the button, Retranslate writes the
 * texts, and the first showEvent loads the icon and pictures and then empties the folder's name,
 * so that later shows read nothing.
 */
#include "ui/TForm7.h"

#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tobrik {
namespace {
struct Row {
  const char* picture;
  const char* caption;
};
// The index ties an entry to Images[i] and Labels[i], so a new entry also needs larger arrays in
// the class and a new loop bound. The captions are only marked for translation here; tr in
// Retranslate looks them up.
constexpr Row Rows[7] = {
    {"unmapped.bmp", QT_TRANSLATE_NOOP("tobrik::TForm7", "Nezmapované políčko")},
    {"free.bmp", QT_TRANSLATE_NOOP("tobrik::TForm7", "Voľné políčko")},
    {"obstacle.bmp", QT_TRANSLATE_NOOP("tobrik::TForm7", "Prekážka")},
    {"useless.bmp", QT_TRANSLATE_NOOP("tobrik::TForm7", "Virtuálna prekážka")},
    {"temp.bmp", QT_TRANSLATE_NOOP("tobrik::TForm7", "Pozícia dočasného cieľa")},
    {"destination.bmp", QT_TRANSLATE_NOOP("tobrik::TForm7", "Pozícia cieľa")},
    {"robotn.jpg", QT_TRANSLATE_NOOP("tobrik::TForm7", "Aktuálna pozícia robota")},
};
}  // namespace

TForm7::TForm7(const std::string& pictureFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), pictureFolder_(pictureFolder) {
  setFixedSize(219, 356);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  setFont(font);
  QFont bold = font;
  bold.setBold(true);

  for (int i = 0; i < 7; ++i) {
    // Rows are 40 pixels apart: the last one, i = 6, starts at 248 and ends at 280, above the
    // button at 316.
    const int top = 8 + 40 * i;
    Images[i] = new QLabel(this);
    Images[i]->setGeometry(16, top, 32, 32);
    Labels[i] = new QLabel(this);
    Labels[i]->setFont(bold);
    Labels[i]->setGeometry(56, top, 160, 32);
    Labels[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  Button1 = new QPushButton(this);
  Button1->setGeometry(72, 300 + 16, 75, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
  Retranslate();
}

void TForm7::Retranslate() {
  setWindowTitle(tr("Popis políčok bludiska"));
  for (size_t i = 0; i < Labels.size(); ++i) Labels[i]->setText(tr(Rows[i].caption));
  Button1->setText(tr("OK"));
}

void TForm7::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void TForm7::Button1Click() { hide(); }

void TForm7::showEvent(QShowEvent* event) {
  if (!pictureFolder_.empty()) {
    setWindowIcon(QIcon(QString::fromStdString(pictureFolder_ + "/tobrik.png")));
    for (size_t i = 0; i < Images.size(); ++i) {
      const QImage picture(QString::fromStdString(pictureFolder_ + "/" + Rows[i].picture));
      // A picture that cannot be read leaves its label blank, and the others still load.
      if (!picture.isNull()) Images[i]->setPixmap(QPixmap::fromImage(picture));
    }
    pictureFolder_.clear();
  }
  QWidget::showEvent(event);
}

}  // namespace tobrik
