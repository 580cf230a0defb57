// The help viewer: a window of its own that shows the help file, an HTML page, from its start.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace tobrik {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Shows the contents page of the file; false when the file cannot be read.
  bool ShowContents(const QString& path);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

}  // namespace tobrik
