// The open and save dialogs of the window. Filters come in the classic form
// "Description (*.ext)|*.ext|..." and are shown as Qt name filters. Tests answer the dialogs in
// advance with SetNextFileName; each dialog asked is recorded with its title, filter and suffix.
#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace tobrik {

class FileDialogs {
 public:
  enum class Mode { Open, Save };
  struct Request {
    Mode mode;
    QString title;
    QString nameFilter;  // Qt form: "Description (*.ext);;..."
    QString defaultSuffix;
  };

  // The chosen path, or nullopt when the user cancels. A name typed without a suffix gets the
  // default suffix, as the dialog itself does.
  static std::optional<QString> Ask(QWidget* parent, Mode mode, const QString& title, const std::string& classicFilter,
                                    const QString& defaultSuffix);

  // The answer of the next dialog instead of asking the user: a path, or nullopt for Cancel.
  // Answers queue up in order.
  static void SetNextFileName(std::optional<QString> path);
  static void ClearAnswers();
  static const QList<Request>& Requests();
  static void ClearRequests();

  // "A (*.a)|*.a|B (*.*)|*.*" -> "A (*.a);;B (*.*)".
  static QString QtFilter(const std::string& classicFilter);
};

}  // namespace tobrik
