// The window's own texts in another language: the English catalogue is complete, every secondary
// window and dialog shows no Slovak text of its own once English is installed, and switching
// Slovak → English → Slovak in running windows brings back exactly the Slovak texts they had.
// The captions of the main window's controls and the core's messages that these windows borrow
// (the methods' names in the comparison window, for instance) follow the core's language, not the
// window's catalogue: the walk leaves them out.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "console/Learning.h"
#include "control/Words.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramOutputWindow.h"
#include "ui/StepReplayView.h"
#include "ui/TAboutBox.h"
#include "ui/TCompareForm.h"
#include "ui/TForm1.h"
#include "ui/TForm7.h"
#include "ui/TLearnForm.h"
#include "ui/TPortDialog.h"
#include "ui/TProgramDialog.h"
#include "ui/Translations.h"

using namespace tobrik;

namespace {
WindowOptions Options() { return {TOBRIK_PICTURES, QStringLiteral("/nonexistent/tobrik-test-port"), 1}; }

// One message of a .ts file.
struct Entry {
  QString context, source;
  QStringList translations;  // one, or one per plural form
  QString type;              // "unfinished", "vanished", "obsolete" or empty
  bool numerus = false;
};

QList<Entry> ReadTs(const QString& path, QString* language) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QList<Entry> entries;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("TS")) {
      *language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      Entry entry;
      entry.context = context;
      entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
          entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
          entry.type = xml.attributes().value(QLatin1String("type")).toString();
          if (entry.numerus) {
            while (xml.readNextStartElement()) entry.translations.append(xml.readElementText());
          } else {
            entry.translations.append(xml.readElementText());
          }
        } else {
          xml.skipCurrentElement();
        }
      }
      entries.append(entry);
    }
  }
  return xml.hasError() ? QList<Entry>{} : entries;
}

// The placeholders of a text, sorted: %1..%99 and %n.
QStringList Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n|L\\d+|Ln)"));
  QStringList found;
  for (const auto& match : placeholder.globalMatch(text)) found.append(match.captured());
  found.sort();
  return found;
}

// Every text a person reads in a window: its title and those of its child widgets, labels, buttons,
// group boxes, fields' hints, spin boxes' suffixes, combo boxes' items and their tool tips, tabs,
// headings and cells of lists and tables, the charts' titles, series, axes and categories, tool tips.
QStringList TextsOf(QWidget* window) {
  QStringList texts;
  auto add = [&](const QString& text) {
    if (!text.isEmpty()) texts.append(text);
  };
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (w->isWindow()) add(w->windowTitle());
    add(w->toolTip());
    add(w->statusTip());
    add(w->whatsThis());
    add(w->accessibleName());
    add(w->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      add(edit->placeholderText());
      add(edit->text());
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) add(text->toPlainText());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) add(spin->specialValueText());
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
      add(spin->suffix());
      add(spin->prefix());
    }
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) {
        add(combo->itemText(i));
        add(combo->itemData(i, Qt::ToolTipRole).toString());
      }
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    if (auto* list = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i) {
        add(list->item(i)->text());
        add(list->item(i)->toolTip());
      }
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c)
        if (table->horizontalHeaderItem(c)) add(table->horizontalHeaderItem(c)->text());
      for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
          if (const QTableWidgetItem* item = table->item(r, c)) {
            add(item->text());
            add(item->toolTip());
          }
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      for (int c = 0; c < tree->columnCount(); ++c) add(tree->headerItem()->text(c));
      for (int r = 0; r < tree->topLevelItemCount(); ++r)
        for (int c = 0; c < tree->columnCount(); ++c) add(tree->topLevelItem(r)->text(c));
    }
    if (auto* view = qobject_cast<QChartView*>(w)) {
      QChart* chart = view->chart();
      add(chart->title());
      for (QAbstractSeries* series : chart->series()) add(series->name());
      for (QAbstractAxis* axis : chart->axes()) {
        add(axis->titleText());
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
          for (const QString& category : categories->categories()) add(category);
      }
    }
  }
  return texts;
}

// The words these windows take from the core, which has its own catalogues: the captions of the
// main window's controls and the messages they show.
QStringList CoreWords() {
  QStringList words;
  for (int c = 0; c < ControlCount; ++c) {
    const std::string_view caption = Info(static_cast<Ctl>(c)).caption;
    if (caption.size() > 1) words.append(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  }
  words.append(QString::fromStdString(SlovakWords(msg::ComparisonNeedsProgram)));
  // The longest first, so that a caption inside a longer one does not cut it.
  std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return words;
}

// Names that are the same in every language.
const QStringList ProperNames = {QStringLiteral("Tobrik"), QStringLiteral("Monte Carlo")};

bool HasSlovakLetters(const QString& text) {
  static const QRegularExpression slovak(QStringLiteral("[áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ„“]"));
  return slovak.match(text).hasMatch();
}

// The secondary windows and dialogs of the window, each created as the program creates it.
struct Windows {
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(Options());
  std::unique_ptr<TAboutBox> about = std::make_unique<TAboutBox>(TOBRIK_PICTURES);
  std::unique_ptr<TForm7> legend = std::make_unique<TForm7>(TOBRIK_PICTURES);
  TCompareForm* compare = nullptr;
  TLearnForm* learn = nullptr;
  TPortDialog* port = nullptr;
  TProgramDialog* program = nullptr;

  Windows() {
    form->show();
    form->Action(Ctl::Porovnaniemetd1)->trigger();
    compare = form->ComparisonWindow();
    form->Action(Ctl::Ueniegenotypu1)->trigger();
    learn = form->LearningWindow();
    port = new TPortDialog(form.get());
    port->Offer(QString(), 5);
    program = new TProgramDialog(form.get());
    program->Offer(ProgramChoice{});
    about->show();
    legend->show();
  }
  QList<QWidget*> All() const {
    return {compare, learn, port, program, form->ProgramOutput(), about.get(), legend.get()};
  }
  // The texts of every window, and of the replay's banner and button on the main window.
  QStringList Texts() const {
    QStringList texts;
    for (QWidget* window : All()) texts += TextsOf(window);
    texts.append(form->Replay()->Banner()->text());
    texts.append(form->findChild<QPushButton*>(QStringLiteral("StepReplayBack"))->text());
    return texts;
  }
};
}  // namespace

class TranslationTests : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { MessageBoxes::SetAutoOk(true); }
  void cleanup() { InstallLanguage(QStringLiteral("sk")); }

  void everyCatalogueIsComplete();
  void englishWindowsShowNoSlovakText();
  void switchingBackRestoresTheSlovakTexts();
  void statusAndResultsFollowTheLanguage();
};

void TranslationTests::everyCatalogueIsComplete() {
  const QDir folder(QStringLiteral(TOBRIK_TRANSLATIONS_SOURCE));
  const QStringList files = folder.entryList({QStringLiteral("tobrik_*.ts")}, QDir::Files);
  QVERIFY(files.contains(QStringLiteral("tobrik_en.ts")));
  for (const QString& name : files) {
    QString language;
    const QList<Entry> entries = ReadTs(folder.filePath(name), &language);
    QVERIFY2(!entries.isEmpty(), qPrintable(name));
    // The language of the file's name, which lupdate may write with a country ("cs_CZ").
    const QString code = name.mid(7).chopped(3);
    QVERIFY2(language == code || language.startsWith(code + QLatin1Char('_')), qPrintable(name + ": " + language));
    for (const Entry& e : entries) {
      const QString where = name + QStringLiteral(": ") + e.context + QStringLiteral(": ") + e.source;
      QVERIFY2(e.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + e.type));
      QVERIFY2(!e.translations.isEmpty(), qPrintable(where));
      if (e.numerus) QVERIFY2(e.source.contains(QStringLiteral("%n")), qPrintable(where));
      for (const QString& translation : e.translations) {
        QVERIFY2(!translation.isEmpty(), qPrintable(where));
        // The same placeholders, each once as often: an argument lost or doubled is a wrong sentence.
        QCOMPARE(Placeholders(translation), Placeholders(e.source));
      }
    }
    // The installed catalogue of each language loads.
    QVERIFY2(InstallLanguage(code), qPrintable(code));
  }
}

void TranslationTests::englishWindowsShowNoSlovakText() {
  QString language;
  const QList<Entry> entries = ReadTs(QStringLiteral(TOBRIK_TRANSLATIONS_SOURCE "/tobrik_en.ts"), &language);
  QVERIFY(!entries.isEmpty());
  // The Slovak source texts that English words differently: none of them may show.
  QSet<QString> slovak;
  for (const Entry& e : entries)
    if (!e.translations.contains(e.source)) slovak.insert(e.source);

  QVERIFY(InstallLanguage(QStringLiteral("en")));
  Windows windows;
  const QStringList core = CoreWords();
  QStringList found;
  for (QString text : windows.Texts()) {
    const QString whole = text;
    for (const QString& words : core) text.replace(words, QString());
    for (const QString& name : ProperNames) text.replace(name, QString());
    if (HasSlovakLetters(text) || slovak.contains(whole)) found.append(whole);
  }
  QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
  // English, not the code's words: a few texts of each window.
  QCOMPARE(windows.compare->windowTitle(), QStringLiteral("Method comparison"));
  QCOMPARE(windows.learn->windowTitle(), QStringLiteral("Genotype learning"));
  QCOMPARE(windows.port->windowTitle(), QStringLiteral("Robot port"));
  QCOMPARE(windows.program->windowTitle(), QStringLiteral("Program settings"));
  QCOMPARE(windows.form->ProgramOutput()->windowTitle(), QStringLiteral("Program output"));
  QCOMPARE(windows.legend->Labels[0]->text(), QStringLiteral("Unmapped cell"));
  QCOMPARE(windows.about->Comments->text().left(8), QStringLiteral("Version "));
}

void TranslationTests::switchingBackRestoresTheSlovakTexts() {
  QVERIFY(InstallLanguage(QStringLiteral("sk")));
  Windows windows;
  const QStringList slovak = windows.Texts();
  QVERIFY(slovak.contains(QStringLiteral("Porovnanie metód")));
  QVERIFY(slovak.contains(QStringLiteral("Nezmapované políčko")));

  // At run time, in the open windows: each gets the language change and sets its texts anew.
  QVERIFY(InstallLanguage(QStringLiteral("en")));
  QCOMPARE(InstalledLanguage(), QStringLiteral("en"));
  const QStringList english = windows.Texts();
  QCOMPARE(english.size(), slovak.size());
  QVERIFY(english.contains(QStringLiteral("Method comparison")));
  QVERIFY(!english.contains(QStringLiteral("Porovnanie metód")));
  QCOMPARE(windows.form->findChild<QPushButton*>(QStringLiteral("StepReplayBack"))->text(),
           QStringLiteral("Back to the run"));

  QVERIFY(InstallLanguage(QStringLiteral("sk")));
  QCOMPARE(windows.Texts(), slovak);
}

void TranslationTests::statusAndResultsFollowTheLanguage() {
  // A small learning experiment and a small comparison, finished in Slovak: the status lines, the
  // tables' headings and the charts are made again in English, and back in Slovak as they were.
  Windows windows;
  windows.learn->TrainMazesSpin->setValue(3);
  windows.learn->TestMazesSpin->setValue(2);
  windows.learn->ObstaclesEdit->setText(QStringLiteral("20"));
  QTest::mouseClick(windows.learn->StartButton, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!windows.learn->Running() && windows.learn->Result(), 60000);
  windows.compare->ObstaclesEdit->setText(QStringLiteral("10"));
  windows.compare->MazesSpin->setValue(2);
  QTest::mouseClick(windows.compare->StartButton, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!windows.compare->Running() && windows.compare->Result(), 60000);
  const QString learnStatus = windows.learn->Status(), compareStatus = windows.compare->Status();
  QVERIFY2(learnStatus.startsWith(QStringLiteral("Učenie skončilo: tréningových behov 3, testovacích 8, ")),
           qPrintable(learnStatus));
  // Slovak keeps the one form it has always had, whatever the number.
  const size_t runs = windows.compare->Result()->Runs();
  QVERIFY(runs > 1);
  QVERIFY2(compareStatus.startsWith(QStringLiteral("Porovnanie skončilo: %1 behov z %1, ").arg(runs)),
           qPrintable(compareStatus));
  const QStringList slovak = windows.Texts();

  QVERIFY(InstallLanguage(QStringLiteral("en")));
  QVERIFY2(windows.learn->Status().startsWith(QStringLiteral("Learning finished: training runs 3, test runs 8, ")),
           qPrintable(windows.learn->Status()));
  QVERIFY2(windows.compare->Status().startsWith(QStringLiteral("Comparison finished: %1 runs of %1, ").arg(runs)),
           qPrintable(windows.compare->Status()));
  QCOMPARE(windows.learn->TestTable->horizontalHeaderItem(1)->text(), QStringLiteral("genotype"));
  QCOMPARE(windows.compare->RunTable->horizontalHeaderItem(0)->text(), QStringLiteral("maze seed"));
  const QStringList english = windows.Texts();
  QVERIFY(english.contains(QStringLiteral("obstacle count")));  // the comparison's x axis
  QVERIFY(english.contains(QStringLiteral("learned")));         // the test chart's bars

  QVERIFY(InstallLanguage(QStringLiteral("sk")));
  QCOMPARE(windows.Texts(), slovak);
}

QTEST_MAIN(TranslationTests)
#include "TranslationTests.moc"
