// The window as a keyboard user meets it: the standard shortcuts, Enter and Escape on the panels,
// the focus where typing goes, and Undo that takes back runs from wherever the focus is.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "app/view.h"
#include "app/windowed_program.h"
#include "fakes/fakes.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

struct Keyboard : test::WindowedProgram {
  void SetUp() override {
    WindowedProgram::SetUp();
    rig.st().speedCal = 100;
    QApplication::setActiveWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
  }
  MainWindow& main() { return view->mainWindow(); }
  QLineEdit* edit(const Control& field) {
    for (QLineEdit* e : main().findChildren<QLineEdit*>())
      if (e->isVisible() &&
          e->geometry().topLeft() == QPoint(px(field.rect().left), px(field.rect().top)))
        return e;
    return nullptr;
  }
  // Chooses a Parameters item as the menu does, then lets the window settle.
  void choose(Control& item) {
    f.mnuPar.click();
    item.click();
    QApplication::processEvents();
  }
  void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &main(),
                    static_cast<Qt::Key>(k), m);
    QApplication::processEvents();
  }
};

TEST_F(Keyboard, MenusShowTheStandardShortcutsAndPlainSeparators) {
  std::map<QString, QKeySequence> shortcuts;
  int separators = 0;
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) {
        ++separators;
        EXPECT_TRUE(a->text().isEmpty()) << a->text().toStdString();
      }
      if (a->menu()) walk(a->menu());
      if (!a->shortcut().isEmpty()) shortcuts[menu->title() + " " + a->text()] = a->shortcut();
    }
  };
  for (QAction* top : main().menuBar()->actions()) walk(top->menu());
  EXPECT_EQ(separators, 7);
  // The platform's standard sequence, or the common one where the platform has none.
  auto standard = [](QKeySequence::StandardKey key, const char* common) {
    const QKeySequence s(key);
    return s.isEmpty() ? QKeySequence(QString::fromLatin1(common)) : s;
  };
  const std::map<QString, QKeySequence> expected = {
      {"&File &New", standard(QKeySequence::New, "Ctrl+N")},
      {"&File &Open", standard(QKeySequence::Open, "Ctrl+O")},
      {"&File &Save", standard(QKeySequence::Save, "Ctrl+S")},
      {"&Print &Print", standard(QKeySequence::Print, "Ctrl+P")},
      {"&File &Exit", standard(QKeySequence::Quit, "Ctrl+Q")},
      {"&Help &Contents", standard(QKeySequence::HelpContents, "F1")},
      {"&Edit &Undo", standard(QKeySequence::Undo, "Ctrl+Z")},
      {"&Edit &Redo", standard(QKeySequence::Redo, "Ctrl+Shift+Z")},
      {"&View Zoom &In", standard(QKeySequence::ZoomIn, "Ctrl++")},
      {"&View Zoom &Out", standard(QKeySequence::ZoomOut, "Ctrl+-")},
      {"&View &Actual Size", QKeySequence(QStringLiteral("Ctrl+0"))}};
  EXPECT_EQ(shortcuts, expected);
}

TEST_F(Keyboard, EnterPressesOkAfterEveryEditAndEscapeCloses) {
  choose(f.mnuLava);
  QLineEdit* loc = edit(f.txtLoc);
  ASSERT_NE(loc, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), loc);  // the first field, its value ready to replace
  EXPECT_EQ(loc->selectedText(), "12.8");
  QTest::keyClicks(loc, "9");
  key(Qt::Key_Return);
  EXPECT_EQ(f.txtLoc.text(), "9");
  EXPECT_TRUE(f.cmdErupt.enabled());  // OK pressed
  QTest::keyClicks(loc, ".5");
  EXPECT_FALSE(f.cmdErupt.enabled());
  key(Qt::Key_Enter);
  EXPECT_TRUE(f.cmdErupt.enabled());  // OK again
  EXPECT_FLOAT_EQ(rig.st().ventKm, 9.5f);
  key(Qt::Key_Escape);
  EXPECT_FALSE(f.Change.visible());
  EXPECT_TRUE(f.Legend.visible());
  EXPECT_TRUE(f.cmdErupt.enabled());  // Close keeps what OK confirmed

  rig.st().curPhase = 1;  // Tectonic needs a layer
  choose(f.mnuTec);
  key(Qt::Key_Escape);
  EXPECT_FALSE(f.Tectonic.visible());
}

// Typing a Heim coefficient key by key brings the warning once an edit: when the focus leaves
// the field, or at OK when the click on OK ends the edit; never for the texts on the way.
TEST_F(Keyboard, TheHeimWarningComesOnceAnEdit) {
  rig.st().curPhase = 3;
  choose(f.mnuCol);
  f.txtCtop.setText("2.6");
  f.txtCbase.setText("4.4");
  QLineEdit* heim = edit(f.txtStr);
  ASSERT_NE(heim, nullptr);
  QPushButton* ok = nullptr;
  for (QPushButton* b : main().findChildren<QPushButton*>())
    if (b->isVisible() && b->text() == "OK") ok = b;
  ASSERT_NE(ok, nullptr);
  const std::vector<std::string> once{"If Heim Coef. too large, avalanche may unrealistic!"};

  heim->setFocus();
  heim->selectAll();
  QTest::keyClicks(heim, "1e30");
  QApplication::processEvents();
  EXPECT_TRUE(rig.messages.texts.empty()) << "while typing";
  key(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), heim);
  EXPECT_EQ(rig.messages.texts, once);
  QTest::mouseClick(ok, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(rig.messages.texts, once) << "the edit was warned of already";
  EXPECT_TRUE(f.cmdErupt.enabled());

  rig.messages.texts.clear();
  heim->setFocus();
  heim->selectAll();
  QTest::keyClicks(heim, "0.55");
  QTest::mouseClick(ok, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(rig.messages.texts, once);
  EXPECT_TRUE(f.cmdErupt.enabled());
}

TEST_F(Keyboard, TheFocusIsRingedAndUndoInAFieldTakesBackTheRun) {
  const auto rings = main().findChildren<QFocusFrame*>();
  ASSERT_EQ(rings.size(), 1);
  EXPECT_FALSE(rings[0]->isVisible()) << "a ring round nothing";
  choose(f.mnuLava);
  QLineEdit* loc = edit(f.txtLoc);
  ASSERT_NE(loc, nullptr);
  EXPECT_TRUE(rings[0]->isVisible());
  EXPECT_TRUE(rings[0]->geometry().contains(loc->geometry())) << "the ring is round the field";
  key(Qt::Key_Return);  // OK
  // One run, halted after a burst, as the scripted pump lets a test press Halt.
  const long long first = rig.c().burstsBegun;
  rig.pump.onYield = [&] {
    if (rig.c().burstsBegun > first && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  ASSERT_EQ(rig.st().curPhase, 1);
  loc->setFocus();
  QTest::keyClicks(loc, "7");
  const QString typed = loc->text();
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(rig.st().curPhase, 0);
  EXPECT_EQ(loc->text(), typed);        // the field keeps its typing
  key(Qt::Key_Z, Qt::ControlModifier);  // nothing left to undo: the field keeps its text too
  EXPECT_EQ(loc->text(), typed);
  QTest::keySequence(QApplication::focusWidget(), QKeySequence::Redo);
  QApplication::processEvents();
  EXPECT_EQ(rig.st().curPhase, 1);
}

TEST_F(Keyboard, AfterARunTheKindChosenAgainTakesTheTypingInItsFields) {
  // The menu's own action, as a click or the access keys choose it.
  auto action = [&](const Control& item) -> QAction* {
    for (QAction* top : main().menuBar()->actions())
      if (top->menu())
        for (QAction* a : top->menu()->actions())
          if (a->text() == QString::fromStdString(item.caption())) return a;
    return nullptr;
  };
  auto typeRow = [&](std::initializer_list<const char*> values) {
    bool first = true;
    for (const char* value : values) {
      if (!first) key(Qt::Key_Tab);
      first = false;
      QTest::keyClicks(QApplication::focusWidget(), value);
    }
    key(Qt::Key_Return);  // OK
  };
  QAction* strombolian = action(f.mnuStrom);
  ASSERT_NE(strombolian, nullptr);
  f.mnuPar.click();
  strombolian->trigger();
  QApplication::processEvents();
  typeRow({"8", "0.6", "5", "30"});
  ASSERT_TRUE(f.cmdErupt.enabled());
  const long long first = rig.c().burstsBegun;
  rig.pump.onYield = [&] {
    if (rig.c().burstsBegun > first && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  key(Qt::Key_Return);  // Erupt, the default button
  ASSERT_EQ(rig.st().curPhase, 1);
  // Whatever holds the focus after the run, choosing the kind again, with its panel showing,
  // puts it in the first field, ready to be replaced.
  for (QWidget* elsewhere :
       {static_cast<QWidget*>(main().plotWidget()), static_cast<QWidget*>(edit(f.txtWind))}) {
    elsewhere->setFocus();
    QApplication::processEvents();
    f.mnuPar.click();
    strombolian->trigger();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit(f.txtLoc));
    EXPECT_EQ(edit(f.txtLoc)->selectedText(), "8");
  }
  typeRow({"10", "1", "0", "20"});
  EXPECT_EQ(f.txtLoc.text(), "10");
  EXPECT_EQ(f.txtStr.text(), "1.00");  // as OK writes it back
  EXPECT_EQ(f.txtWind.text(), "0");
  ASSERT_TRUE(f.cmdErupt.enabled()) << "OK took them";
  rig.pump.onYield = [&] {
    if (rig.c().burstsBegun > first + 1 && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  key(Qt::Key_Return);
  ASSERT_EQ(rig.st().curPhase, 2);
  EXPECT_EQ(rig.st().ventCol[2], 500);  // at 10 km
  EXPECT_FLOAT_EQ(rig.st().strength, 1.0f);
  EXPECT_FLOAT_EQ(rig.st().windSpeed, 0.0f);
}

TEST_F(Keyboard, RestoringAMaximizedWindowPutsBackItsSizeAndPlace) {
  main().resize(main().width() + 40, main().height() + 30);
  main().move(50, 40);
  QApplication::processEvents();
  const QRect before = main().geometry();
  const Rect model = f.Main.rect();
  main().showMaximized();
  QApplication::processEvents();
  ASSERT_GT(main().width(), before.width());
  EXPECT_GT(f.Plot.rect().width, 9495 + 600);  // the layout followed the window
  // A window manager may tell of the restore while the window still measures its maximized
  // size (openbox does): the size to come back to is the one from before.
  main().overrideWindowState(Qt::WindowNoState);
  QApplication::processEvents();
  EXPECT_EQ(main().geometry(), before);
  EXPECT_EQ(f.Main.rect(), model);
  EXPECT_EQ(f.Main.windowState(), WindowState::Normal);
}

}  // namespace
}  // namespace tovan
