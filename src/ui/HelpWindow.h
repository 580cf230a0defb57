// The help viewer: a window of its own that shows the help file, an HTML page, from its start.
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace tobrik {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // language: "sk" or "en", the language of the help it shows.
  explicit HelpWindow(QWidget* parent = nullptr, const QString& language = QStringLiteral("sk"));
  // Shows the contents page of the help in the window's language, given the Slovak help file
  // (tobrik.hlp); false when no help file can be read.
  bool ShowContents(const QString& path);
  // Another language; a help already on the screen is shown again in it.
  void SetLanguage(const QString& language);
  const QString& Language() const { return language_; }
  QTextBrowser* Browser() const { return browser_; }

  // The file of the help in a language, given the Slovak one: tobrik.en.hlp beside tobrik.hlp for
  // "en" (tobrik.LANGUAGE.hlp for another) when it can be read, the Slovak file otherwise.
  static QString FileFor(const QString& slovakPath, const QString& language);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The title and the button in the installed language.
  void Retranslate();
  QTextBrowser* browser_;
  QPushButton* close_ = nullptr;
  QString language_;
  QString slovakPath_;  // the file last asked for, to show it again in another language
};

}  // namespace tobrik
