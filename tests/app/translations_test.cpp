// The languages the program ships: every text it shows has a translation in each, a translated
// panel text still fits its field, and a script speaks a language only when told to.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <iterator>
#include <set>

#include "app/view.h"
#include "control/file_menu.h"
#include "control/history_menu.h"
#include "exercise/session.h"
#include "fakes/fakes.h"
#include "model/journal.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_texts.h"

namespace tovan {
namespace {

QString binDir() {
  return qEnvironmentVariable("TOVAN_BIN_DIR");
}

// The languages other than English, as the program lists them.
std::vector<std::string> shippedLanguages() {
  std::vector<std::string> codes;
  for (const Language& l : languages())
    if (std::string(l.code) != "en") codes.push_back(l.code);
  return codes;
}

// Every text the program asks for in its context, and the composed texts' places.
class RecordingTexts : public EnglishOnly {
 public:
  std::string translate(const char* context, const std::string& source) const override {
    if (std::string(context) == kTovan &&
        source.find_first_not_of(" 0123456789.-") != std::string::npos)
      asked.insert(source);
    return source;
  }
  mutable std::set<std::string> asked;
};

// Reads every caption, item and text of every control at each of its changes, as the window's
// mirror would.
void watchEveryText(Form& f, const Translator& texts) {
  f.observer = [&texts](Control& c) {
    (void)shownCaption(c, texts);
    for (const std::string& item : c.items()) (void)texts.translate(kTovan, item);
    if (c.kind() != Kind::TextField) (void)shownText(c, texts);
  };
  for (Control* c : f.all()) f.observer(*c);
}

// A walk through what a lesson shows: every kind chosen, committed and run for a burst, a refused
// OK, both tectonic steps, an automatic history, static eruptions, every gravity and speed.
void walkTheProgram(test::TestRig& rig) {
  Form& f = rig.form();
  rig.start();
  rig.st().speedCal = 100;
  for (Control* item : f.mnuGrav.children()) item->click();
  for (Control* item : f.mnuSpeed.children()) item->click();
  f.mnuInter.click();
  for (Control* item : {&f.mnuLava, &f.mnuDome, &f.mnuStrom, &f.mnuPlin, &f.mnuPfs, &f.mnuCol}) {
    test::chooseKind(f, *item);
    const std::string location = f.txtLoc.text();
    f.txtLoc.setText("99");
    f.Command1.click();  // refused: the location lies outside the section
    f.txtLoc.setText(location);
    if (f.txtStr.visible()) {
      const std::string strength = f.txtStr.text();
      f.txtStr.setText("x");
      f.Command1.click();
      f.txtStr.setText(strength);
    }
    f.Command1.click();
    test::eruptFor(rig, 1);
  }
  test::chooseKind(f, f.mnuTec);
  f.opFault.click();
  f.Command2.click();
  test::eruptFor(rig, 0);
  f.opErode.click();
  f.Command2.click();
  const long long cycles = rig.c().cyclesBegun;
  rig.pump.onYield = [&] {
    if (rig.c().cyclesBegun > cycles + 1 && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  rig.pump.onYield = nullptr;
  f.mnuStatic.click();
  test::chooseKind(f, f.mnuStrom);
  f.Command1.click();
  test::eruptFor(rig, 1);
  f.mnuStatic.click();
  test::chooseKind(f, f.mnuAuto);
  int turns = 0;
  rig.c().autoTurnEnded = [&] {
    if (++turns == 12 && f.cmdHalt.reachable()) f.cmdHalt.click();
  };
  f.cmdErupt.click();
  rig.c().autoTurnEnded = nullptr;
}

TEST(Translations, TheSourcesLeaveNoTextUnfinishedAndKeepEveryPlace) {
  for (const std::string& code : shippedLanguages()) {
    SCOPED_TRACE(code);
    QFile file(qEnvironmentVariable("TOVAN_SOURCE_DIR") + "/translations/tovan_" +
               QString::fromStdString(code) + ".ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    int messages = 0, counted = 0;
    QString source;
    bool numerus = false;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
      if (!xml.isStartElement()) continue;
      if (xml.name() == QStringLiteral("message"))
        numerus = xml.attributes().value("numerus") == QStringLiteral("yes");
      if (xml.name() == QStringLiteral("source")) source = xml.readElementText();
      if (xml.name() != QStringLiteral("translation")) continue;
      ++messages;
      const QString type = xml.attributes().value("type").toString();
      EXPECT_TRUE(type.isEmpty()) << type.toStdString() << ": " << source.toStdString();
      // A counted text has a form for each of the language's numbers (one and many in Spanish
      // and French); each form keeps the count.
      QStringList forms;
      if (numerus) {
        ++counted;
        while (xml.readNextStartElement())
          if (xml.name() == QStringLiteral("numerusform")) forms << xml.readElementText();
        EXPECT_EQ(forms.size(), 2) << source.toStdString();
        for (const QString& form : forms)
          EXPECT_TRUE(form.contains("%n")) << source.toStdString() << " -> " << form.toStdString();
      } else {
        forms << xml.readElementText();
      }
      for (const QString& translation : forms) {
        EXPECT_FALSE(translation.trimmed().isEmpty()) << source.toStdString();
        // A composed text keeps each of its places, so that no number is lost or doubled.
        static const QRegularExpression place("%[1-9]");
        QStringList want, got;
        for (const auto& m : place.globalMatch(source)) want << m.captured();
        for (const auto& m : place.globalMatch(translation)) got << m.captured();
        want.sort();
        got.sort();
        EXPECT_EQ(want, got) << source.toStdString() << " -> " << translation.toStdString();
        // Blanks that pad a status text keep it as wide.
        EXPECT_EQ(source.size() - source.trimmed().size() > 0,
                  translation.size() - translation.trimmed().size() > 0)
            << "[" << source.toStdString() << "] -> [" << translation.toStdString() << "]";
      }
    }
    EXPECT_GT(counted, 3);
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 150);
  }
}

TEST(Translations, EveryTextTheProgramShowsIsInEveryShippedLanguage) {
  RecordingTexts asked;
  test::TestRig rig;
  rig.c().sv.texts = &asked;
  watchEveryText(rig.form(), asked);
  walkTheProgram(rig);
  ASSERT_GT(asked.asked.size(), 150u);
  // The walk reached what a lesson shows.
  for (const char* seen :
       {"Phase: %1   Burst: %2", "Please enter a valid %1", "(Halted) %1",
        "Auto Phase: %1   Burst: %2 of %3", "Phase: %1  (Dormant)   Cycle: %2", "Caldera / Diat",
        "Faulting Interval", "Static Phase: %1", "Moon Gravity"})
    EXPECT_TRUE(asked.asked.count(seen)) << seen;
  // And what no walk reaches: the messages of the File menu and the kinds' names the core and
  // the legend give, which the sources mark.
  for (const std::string& code : shippedLanguages()) {
    SCOPED_TRACE(code);
    QTranslator qm;
    ASSERT_TRUE(qm.load(QString::fromStdString("tovan_" + code), binDir() + "/translations"));
    for (const std::string& text : asked.asked)
      EXPECT_FALSE(qm.translate(kTovan, text.c_str()).isEmpty())
          << "no translation of [" << text << "]";
    for (const char* text : {"Cannot save topographic file %1: %2.%3", "Basement", "Diatreme Fill",
                             "Unknown", "Drill Core at %1"})
      EXPECT_FALSE(qm.translate(kTovan, text).isEmpty()) << text;
  }
}

// How wide a control needs to be to show its text whole, in its own font.
int neededWidth(QWidget* w, const QString& text) {
  const QFontMetrics fm(w->font());
  QString shown = text;
  shown.remove(QRegularExpression("&(?!&)"));
  const int textWidth = fm.horizontalAdvance(shown);
  if (auto* box = qobject_cast<QCheckBox*>(w)) {
    return textWidth + box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
           box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
  }
  if (auto* option = qobject_cast<QRadioButton*>(w)) {
    return textWidth +
           option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
           option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
  }
  if (qobject_cast<QPushButton*>(w)) return textWidth + 8;
  return textWidth;
}

// Whether a label shows its text whole: on one line, or wrapped within its height.
bool labelFits(QLabel* label, std::string* why) {
  const QRect room = label->contentsRect().adjusted(label->indent(), 0, 0, 0);
  const QFontMetrics fm(label->font());
  const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 10000),
                                     Qt::TextWordWrap | Qt::AlignLeft, label->text());
  *why = std::to_string(need.width()) + "x" + std::to_string(need.height()) + " in " +
         std::to_string(room.width()) + "x" + std::to_string(room.height());
  // A word longer than the line would overflow it.
  for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts))
    if (fm.horizontalAdvance(word) > room.width()) return false;
  return need.height() <= room.height() + 1;
}

struct Fitting : ::testing::TestWithParam<std::string> {};

TEST_P(Fitting, EveryPanelTextFitsItsFieldAtTheDefaultSize) {
  QtTexts texts(binDir().toStdString() + "/translations", false);
  QtPlot plot;
  test::TestRig rig(&plot);
  rig.c().sv.texts = &texts;
  Form& f = rig.form();
  // The language the settings remember is the one the start-up speaks.
  rig.settings.write(rig.st().settingsApp, "Options", "Language", GetParam());
  View view(rig.c(), plot);
  rig.start();
  ASSERT_EQ(texts.language(), GetParam());
  std::set<std::string> failures;
  int measured = 0;
  auto measure = [&](const char* state) {
    QApplication::processEvents();
    for (Control* c : f.all()) {
      if (!c->reachable() || c->caption().empty()) continue;
      const Control* panel = c;
      while (panel && panel != &f.Change && panel != &f.Tectonic && panel != &f.Legend &&
             panel != &f.cmdErupt && panel != &f.cmdHalt)
        panel = panel->parent();
      if (!panel) continue;
      QWidget* w = view.widgets().widget(*c);
      if (!w || !w->isVisible()) continue;
      std::string why;
      bool fits = true;
      ++measured;
      if (auto* label = qobject_cast<QLabel*>(w)) {
        fits = labelFits(label, &why);
      } else if (!c->children().empty()) {
        // A panel's caption sits at its top left, inside its frame.
        const QLabel* caption = w->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        fits = !caption || caption->x() + caption->sizeHint().width() <= w->width() - 4;
        why = "caption in " + std::to_string(w->width());
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const int need = neededWidth(w, button->text());
        fits = need <= w->width();
        why = std::to_string(need) + " in " + std::to_string(w->width());
      }
      if (!fits)
        failures.insert(std::string(state) + ": " + c->name() + " [" + shownCaption(*c, texts) +
                        "] " + why);
    }
  };
  measure("start");
  // A layer first, so that the collapse and the tectonic steps can be chosen.
  test::chooseKind(f, f.mnuLava);
  f.Command1.click();
  test::eruptFor(rig, 1);
  for (Control* item : f.mnuPar.children()) {
    if (item->kind() != Kind::MenuItem) continue;
    test::chooseKind(f, *item);
    measure(item->name().c_str());
  }
  f.opErode.click();
  measure("erosion");
  // The automatic panels' captions, while its first turn ends.
  rig.c().autoTurnEnded = [&] {
    measure("automatic");
    f.cmdHalt.click();
  };
  f.cmdErupt.click();
  rig.c().autoTurnEnded = nullptr;
  EXPECT_GT(measured, 50);
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

// English first: a layout that cannot hold the English texts is no translation's fault.
INSTANTIATE_TEST_SUITE_P(Languages, Fitting, ::testing::Values("en", "es", "fr"),
                         [](const auto& info) { return info.param; });

// A counted text takes the form its language gives the number: English and Spanish the singular
// for one alone, French for zero and one.
TEST(Translations, ACountedTextTakesTheFormOfItsNumberInEachLanguage) {
  QtTexts texts(binDir().toStdString() + "/translations", false);
  struct Case {
    const char* code;
    long long n;
    const char* bursts;
    const char* replayed;
  };
  const Case cases[] = {
      {"en", 0, "  0 bursts", "Event 4 re-run: 0 events replayed, 1 skipped."},
      {"en", 1, "  1 burst", "Event 4 re-run: 1 event replayed, 1 skipped."},
      {"en", 2, "  2 bursts", "Event 4 re-run: 2 events replayed, 1 skipped."},
      {"es", 0, "  0 pulsos", "Evento 4 ejecutado de nuevo: 0 eventos reproducidos; omitidos: 1."},
      {"es", 1, "  1 pulso", "Evento 4 ejecutado de nuevo: 1 evento reproducido; omitidos: 1."},
      {"es", 2, "  2 pulsos", "Evento 4 ejecutado de nuevo: 2 eventos reproducidos; omitidos: 1."},
      {"fr", 0, "  0 salve", "Événement 4 relancé : 0 événement rejoué ; ignorés : 1."},
      {"fr", 1, "  1 salve", "Événement 4 relancé : 1 événement rejoué ; ignorés : 1."},
      {"fr", 2, "  2 salves", "Événement 4 relancé : 2 événements rejoués ; ignorés : 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.n));
    ASSERT_TRUE(texts.setLanguage(c.code));
    EXPECT_EQ(texts.render(phrase("Tovan", "  %n burst(s)", nullptr, c.n)), c.bursts);
    EXPECT_EQ(texts.render(phrase("Tovan", "Event %1 re-run: %n event(s) replayed, %2 skipped.",
                                  nullptr, c.n)
                               .arg(std::string("4"))
                               .arg(std::string("1"))),
              c.replayed);
  }
  // The model keeps the English, whatever the language shown.
  EXPECT_EQ(phrase("Tovan", "  %n burst(s)", nullptr, 1).english(), "  1 burst");
}

// An event that opened a file reads in the language shown, with the file's name as it is; the
// journal keeps its English kind.
TEST(Translations, AnOpenedFilesEventIsNamedInEachLanguage) {
  QtTexts texts(binDir().toStdString() + "/translations", false);
  const JournalEvent opened = openedEvent("VALLEY.TOP");
  EXPECT_EQ(opened.kind, "Opened VALLEY.TOP");
  for (const auto& [code, shown] :
       {std::pair{"en", "Opened VALLEY.TOP"}, std::pair{"es", "Archivo abierto: VALLEY.TOP"},
        std::pair{"fr", "Fichier ouvert : VALLEY.TOP"}}) {
    ASSERT_TRUE(texts.setLanguage(code));
    EXPECT_EQ(HistoryMenu::describe(opened, texts), shown) << code;
  }
}

// The words of a message, apart from numbers and the names it quotes.
std::set<std::string> wordsOf(const QString& text, const std::vector<QString>& names) {
  QString rest = text;
  for (const QString& name : names) rest.remove(name);
  std::set<std::string> words;
  static const QRegularExpression word("\\p{L}{3,}");
  for (const auto& m : word.globalMatch(rest)) words.insert(m.captured().toLower().toStdString());
  return words;
}

// A message that tells why a file was refused is one sentence in the chosen language: its reason
// and where reading stopped are translated with it, not left in English inside it: a damaged
// topographic file opened, an exercise file that is none, a save into a folder that is not there.
TEST(Translations, ARefusedFileIsToldWithoutAnEnglishWord) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString top = dir.filePath("broken.TOP");
  const QString exercise = dir.filePath("broken.tvx");
  QFile topFile(top), exerciseFile(exercise);
  ASSERT_TRUE(topFile.open(QIODevice::WriteOnly));
  topFile.write("2001,640\r\nxyz,0,0,0,0\r\n");
  topFile.close();
  ASSERT_TRUE(exerciseFile.open(QIODevice::WriteOnly));
  exerciseFile.write("Tovan exercise 1\nseed=1\nturns=41\n");
  exerciseFile.close();
  const QString nowhere = dir.filePath("nowhere");
  const std::vector<QString> names = {top, exercise, nowhere, "broken", "xyz", "TOP", "Tovan"};

  // The two messages as the program shows them in `code`.
  auto messages = [&](const std::string& code) {
    QtTexts texts(binDir().toStdString() + "/translations", false);
    test::TestRig rig;
    rig.c().sv.texts = &texts;
    rig.settings.write(rig.st().settingsApp, "Options", "Language", code);
    rig.start();
    EXPECT_EQ(texts.language(), code);
    ExerciseSession session(rig.c());
    session.connect({});
    rig.files.answer = top.toStdString();
    openTopoFile(rig.c());
    rig.files.answer = exercise.toStdString();
    rig.form().mnuExOpen.click();
    rig.files.answer = (nowhere + "/broken.TOP").toStdString();
    saveTopoFile(rig.c());
    return rig.messages.texts;
  };
  const std::vector<std::string> english = messages("en");
  ASSERT_EQ(english.size(), 3u);
  // What the English says: the reason, the field and the line.
  EXPECT_NE(english[0].find("pyroclastic flow colour toggle \"xyz\" is not a number"),
            std::string::npos)
      << english[0];
  EXPECT_NE(english[1].find(": line 3: turns must be 8 to 40"), std::string::npos) << english[1];
  EXPECT_NE(english[2].find(": the folder " + nowhere.toStdString() + " does not exist."),
            std::string::npos)
      << english[2];
  for (const std::string& code : shippedLanguages()) {
    SCOPED_TRACE(code);
    const std::vector<std::string> shown = messages(code);
    ASSERT_EQ(shown.size(), english.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      const auto in = wordsOf(QString::fromStdString(english[i]), names);
      const auto out = wordsOf(QString::fromStdString(shown[i]), names);
      std::vector<std::string> left;
      std::set_intersection(in.begin(), in.end(), out.begin(), out.end(), std::back_inserter(left));
      EXPECT_TRUE(left.empty()) << "English words [" << ::testing::PrintToString(left)
                                << "] in: " << shown[i];
    }
  }
}

struct Script {
  int status = -1;
  QString out, err;
};

Script runBatch(const QString& script, const QString& desktopLanguage) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LANG", desktopLanguage);
  env.insert("LC_ALL", desktopLanguage);
  env.insert("LANGUAGE", desktopLanguage.left(2));
  p.setProcessEnvironment(env);
  p.start(binDir() + "/tovan-batch", {});
  p.write(script.toUtf8());
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(30000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

TEST(Translations, AScriptSpeaksEnglishUntilToldAndDataStaysEnglish) {
  const QString script =
      "print StatusBar2.1 cmdErupt\n"
      "language es\n"
      "print StatusBar2.1 cmdErupt mnuFile.caption\n"
      "choose mnuPlin\n"
      "type txtLoc 99\n"
      "click Command1\n"
      "type txtLoc 12.8\n"
      "click Command1\n"
      "erupt until burst 1\n"
      "print StatusBar2.2 StatusBar2.1 txtStr\n"
      "core 12.8\n"
      "history\n"
      "language fr\n"
      "print StatusBar2.2 Change\n"
      "language en\n"
      "print StatusBar2.2\n";
  const Script run = runBatch(script, "es_ES.UTF-8");
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
  auto has = [&](const QString& line) {
    EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\nin\n" << run.out.toStdString();
  };
  // English at first, though the desktop speaks Spanish.
  has("StatusBar2.1=Select Erupt Parameters");
  has("cmdErupt=Erupt");
  has(QString::fromUtf8("StatusBar2.1=Elija los parámetros de la erupción"));
  has(QString::fromUtf8("cmdErupt=Erupción"));
  has("mnuFile.caption=&Archivo");
  has(QString::fromUtf8("message: Introduzca un valor válido para la posición del centro emisor"));
  has(QString::fromUtf8("StatusBar2.1=Elija los parámetros o continúe: Erupción pliniana"));
  has("StatusBar2.2=Inactivo   ");
  has("txtStr=1.00");
  has(QString::fromUtf8("StatusBar2.2=En sommeil   "));
  has(QString::fromUtf8("Change=Paramètres pliniens"));
  has("StatusBar2.2=Dormant   ");
  // The drill core and the history are data: English in every language.
  EXPECT_TRUE(run.out.contains(
      QRegularExpression("^core: 0,Basement,", QRegularExpression::MultilineOption)))
      << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(
      QRegularExpression("^event: 1,Plinian,", QRegularExpression::MultilineOption)))
      << run.out.toStdString();

  const Script unknown = runBatch("language de\n", "C");
  EXPECT_NE(unknown.status, 0);
  EXPECT_TRUE(unknown.err.contains("no language 'de'")) << unknown.err.toStdString();
}

TEST(Translations, ChoosingALanguageShowsTheOpenWindowInItAndIsRemembered) {
  QtTexts texts(binDir().toStdString() + "/translations", false);
  QtPlot plot;
  test::TestRig rig(&plot);
  rig.c().sv.texts = &texts;
  Form& f = rig.form();
  View view(rig.c(), plot);
  rig.start();
  ASSERT_TRUE(f.mnuLangEn.checked());
  test::chooseKind(f, f.mnuStrom);
  f.Command1.click();
  test::eruptFor(rig, 1);
  // A window of the program's own open meanwhile follows the language too.
  f.mnuHistory.click();
  auto* history = view.mainWindow().findChild<QDialog*>();
  ASSERT_NE(history, nullptr);
  ASSERT_EQ(history->windowTitle().toStdString(), "History");
  f.mnuOpt.click();
  f.mnuLangFr.click();
  QApplication::processEvents();  // the change of language reaches the windows as an event
  EXPECT_EQ(history->windowTitle().toStdString(), "Historique");
  QStringList buttons;
  for (const QPushButton* b : history->findChildren<QPushButton*>()) buttons << b->text();
  EXPECT_TRUE(buttons.contains(QString::fromUtf8("Revenir au &présent")))
      << buttons.join('|').toStdString();
  EXPECT_TRUE(f.mnuLangFr.checked());
  EXPECT_FALSE(f.mnuLangEn.checked());
  auto* label = qobject_cast<QLabel*>(view.widgets().widget(f.labStr));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QString::fromUtf8("Intensité"));
  QStringList labels;
  for (const QLabel* l : view.mainWindow().findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(
      QString::fromUtf8("Choisissez les paramètres ou poursuivez : Éruption strombolienne")))
      << labels.join('|').toStdString();
  // The model keeps its English: what the program reads and writes does not change.
  EXPECT_EQ(f.labStr.caption(), "Strength");
  EXPECT_EQ(f.messageLine.text(), "Select Parameters or Continue with Strombolian Eruption");
  EXPECT_EQ(rig.settings.read(rig.st().settingsApp, "Options", "Language"), "fr");
  // Undo brings a composed status text back as composed, in the language of the moment.
  test::eruptFor(rig, 1);
  f.mnuEdit.click();
  f.mnuUndo.click();
  labels.clear();
  for (const QLabel* l : view.mainWindow().findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(
      QString::fromUtf8("Choisissez les paramètres ou poursuivez : Éruption strombolienne")))
      << labels.join('|').toStdString();
  f.mnuLangEn.click();
  EXPECT_EQ(label->text(), "Strength");
}

}  // namespace
}  // namespace tovan
