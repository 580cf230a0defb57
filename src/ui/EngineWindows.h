// What the windows of the batch's engine ("Porovnanie metód", "Učenie genotypu") share: their status
// line, how it says a duration, and the detectors in words.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QString>
#include <QTableWidgetItem>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "ui/WindowLanguage.h"
#include "world/Controls.h"

namespace tobrik {

// One line of text that never asks for more room than it is given: a longer text is cut with "…"
// and shown whole in its tool tip, so the layout around it stays put while the text changes.
class StatusLine : public QLabel {
 public:
  StatusLine() {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(0);
  }
  // The text is made anew, in the installed language, by Refresh (at a language change).
  void SetWhole(std::function<QString()> make) {
    make_ = std::move(make);
    Refresh();
  }
  void Refresh() {
    whole_ = make_ ? make_() : QString();
    setToolTip(whole_);
    Elide();
  }
  const QString& Whole() const { return whole_; }
  QSize sizeHint() const override { return {0, fontMetrics().height() + 4}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Elide();
  }

 private:
  void Elide() {
    QString line = whole_;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    setText(fontMetrics().elidedText(line, Qt::ElideRight, contentsRect().width()));
  }
  std::function<QString()> make_;
  QString whole_;
};

// Seconds as the progress line says them: "45 s", "3 min 20 s".
inline QString Duration(double seconds) {
  const long long s = std::llround(std::max(0.0, seconds));
  return s < 60 ? QCoreApplication::translate("tobrik::EngineWindows", "%1 s").arg(s)
                : QCoreApplication::translate("tobrik::EngineWindows", "%1 min %2 s").arg(s / 60).arg(s % 60);
}

// A cell of a results table: read only, a number set to the right.
inline QTableWidgetItem* Item(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

inline QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The detectors in words: the captions of the main window's two check boxes in the window's
// language, or none.
inline QString DetectorWords(bool on) {
  return on ? Utf8(WindowCaption(Ctl::BlindHolesCheckBox)) + QStringLiteral(", ") +
                  Utf8(WindowCaption(Ctl::ZonesCheckBox))
            : QCoreApplication::translate("tobrik::EngineWindows", "Bez detekcie");
}

// The status line once a run of the window is loaded into the main window.
inline QString RunLoadedStatus() {
  return QCoreApplication::translate(
      "tobrik::EngineWindows",
      "Beh je nahraný v hlavnom okne: tlačidlo „Navrhni ďalší krok“ ho spustí, krokuje sa automaticky.");
}

}  // namespace tobrik
