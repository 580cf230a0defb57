// An empty Qt Widgets window of the main window's size: the floor against which
// scripts/measure-startup.sh sets the start-up time and memory of tobrik. With
// TOBRIK_QUIT_AFTER_START=1 it ends as soon as the window has been painted for the first time, as
// tobrik does.
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {
// Ends the event loop once the watched window has been painted.
class QuitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Prázdne okno"));
  window.setFixedSize(975, 736);
  QuitAfterFirstPaint quit;
  if (qEnvironmentVariableIntValue("TOBRIK_QUIT_AFTER_START") == 1) window.installEventFilter(&quit);
  window.show();
  return application.exec();
}
