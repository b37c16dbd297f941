// The exercise in the window: the units moved by the keyboard and by the buttons, a vent marked
// with Space on the section, the readout that names no layer while the exercise is open, the New
// Exercise dialog and the answer key's PDF.
#include "app/exercise_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "app/exercise_dialog.h"
#include "app/view.h"
#include "app/windowed_program.h"
#include "exercise/session.h"
#include "fakes/fakes.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

// Every test here begins with an exercise already open over the section. The settings are fixed,
// so each run meets the same units and a failure can be repeated.
struct ExerciseInWindow : test::WindowedProgram {
  std::unique_ptr<ExerciseSession> session;
  std::unique_ptr<ExerciseWindow> window;
  void SetUp() override {
    WindowedProgram::SetUp();
    session = std::make_unique<ExerciseSession>(rig.c());
    window = std::make_unique<ExerciseWindow>(rig.c(), *session, *view, plot);
    ExerciseSettings s;
    s.seed = 42;
    s.turns = 14;
    session->start(s);
    QApplication::processEvents();
  }
  void TearDown() override {
    // The window was built on the session, so it goes first. Both go before the view and the plot,
    // which belong to the base fixture and were also handed to the window.
    window.reset();
    session.reset();
  }
  // Reads the label kept in the row's user data, the same string the answer's order and
  // unitLabelled use, rather than the text displayed. The row must exist, as item() gives null
  // outside the list.
  std::string rowLabel(int row) const {
    return window->units()->item(row)->data(Qt::UserRole).toString().toStdString();
  }
  PlotWidget& section() { return *view->mainWindow().plotWidget(); }
};

TEST_F(ExerciseInWindow, UnitsMoveByKeyboardAndButtonsOldestAtTheBottom) {
  ASSERT_TRUE(window->isVisible());
  QListWidget& list = *window->units();
  // A reference, not a copy: the check after the key presses reads the moved order through it.
  const auto& order = session->answer().order;
  ASSERT_EQ(list.count(), static_cast<int>(order.size()));
  // Youngest at the top: the list is the order upside down.
  for (int r = 0; r < list.count(); ++r)
    EXPECT_EQ(rowLabel(r), order[order.size() - 1 - static_cast<size_t>(r)]);

  // The list gets the keyboard focus only in an active window, so the activation is waited for
  // before any key is sent.
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  list.setFocus();
  list.setCurrentRow(0);
  const std::string top = rowLabel(0);
  // Each press moves the chosen unit one row down and the selection goes with it: row 0 to 1 to 2.
  // Row r stands at order[size - 1 - r], so row 2 is order[size - 3].
  QTest::keyClick(&list, Qt::Key_Down, Qt::ControlModifier);
  QTest::keyClick(&list, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(rowLabel(2), top);
  EXPECT_EQ(list.currentRow(), 2);
  EXPECT_EQ(order[order.size() - 3], top);
  window->upButton()->click();
  EXPECT_EQ(rowLabel(1), top);
  // Check grades it, and the grade shows.
  window->checkButton()->click();
  // There is no grade until Check is pressed, so this must hold before the grade is read below.
  ASSERT_TRUE(session->lastGrade());
  EXPECT_NE(window->status()->text().indexOf("pairs right"), -1);
  EXPECT_LT(session->lastGrade()->orderRight, session->lastGrade()->orderCounted);
}

TEST_F(ExerciseInWindow, AVentIsMarkedWithSpaceOnTheSection) {
  QListWidget& list = *window->units();
  // Stays -1 if no row is a deposit, which the assertion after the loop catches. The loop stops at
  // the first deposit from the top.
  int row = -1;
  for (int r = 0; r < list.count() && row < 0; ++r)
    if (const ExerciseUnit* u = session->unitLabelled(rowLabel(r));
        u && u->type == UnitType::Deposit)
      row = r;
  ASSERT_GE(row, 0);
  list.setCurrentRow(row);
  const std::string label = rowLabel(row);
  ASSERT_TRUE(window->ventButton()->isEnabled());
  // Changes what the next Space on the section does: it marks this unit's vent instead of drilling
  // a core.
  window->ventButton()->click();
  QApplication::setActiveWindow(&view->mainWindow());
  section().setFocus(Qt::TabFocusReason);
  // Home puts the section's cursor on column 1, hence the 1 expected as the vent's column below.
  QTest::keyClick(&section(), Qt::Key_Home);
  QTest::keyClick(&section(), Qt::Key_Space);
  ASSERT_EQ(session->answer().vents.size(), 1u);
  EXPECT_EQ(session->answer().vents[0].first, label);
  EXPECT_EQ(session->answer().vents[0].second, 1);
  // The next Space drills: the core shows in the exercise's window, by unit.
  QTest::keyClick(&section(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&section(), Qt::Key_Space);
  ASSERT_GT(window->core()->rowCount(), 0);
  EXPECT_EQ(window->core()->item(window->core()->rowCount() - 1, 0)->text(), "-");
  // The program's own core window must stay away during an exercise; never made and made but
  // hidden both count.
  EXPECT_TRUE(view->drillCore() == nullptr || !view->drillCore()->isVisible());
}

TEST_F(ExerciseInWindow, TheReadoutNamesNoLayerUntilTheAnswerIsShown) {
  // Gives the readout with the pointer over a column, at 590/690 of the section's height.
  // Multiplying before dividing matters: column / kColumns alone would be 0 in integers.
  const auto readAt = [this](int column) {
    const int w = section().width();
    const QPoint at((column * w) / kColumns, section().height() * 590 / 690);
    QMouseEvent e(QEvent::MouseMove, at, section().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    // sendEvent returns only after the widget has handled the move, so the readout can be read at
    // once.
    QApplication::sendEvent(&section(), &e);
    return section().readout().toStdString();
  };
  // Keeps the loop from passing on blank readouts: at least one column must give a text with ": "
  // in it.
  bool named = false;
  for (int column = 20; column < kColumns; column += 60) {
    const std::string text = readAt(column);
    EXPECT_EQ(text.find("Layer"), std::string::npos) << text;
    named = named || text.find(": ") != std::string::npos;
  }
  EXPECT_TRUE(named);
  EXPECT_EQ(view->historyWindow(), nullptr);
  window->answerButton()->click();
  EXPECT_FALSE(session->open());
  // The answer is the history: its list and its time view open.
  ASSERT_NE(view->historyWindow(), nullptr);
  ASSERT_NE(view->timeViewWindow(), nullptr);
  EXPECT_TRUE(view->historyWindow()->isVisible());
  EXPECT_TRUE(view->timeViewWindow()->isVisible());
  // One column naming a layer is enough; not every column sampled has to.
  bool layer = false;
  for (int column = 20; column < kColumns; column += 60)
    layer = layer || readAt(column).find("Layer") != std::string::npos;
  EXPECT_TRUE(layer);
  EXPECT_FALSE(window->checkButton()->isEnabled());

  // The next exercise does not begin with the last one's answer, or its own, on the screen.
  ExerciseSettings next;
  // The same session and window go on to a second exercise, so the history windows exist by now
  // and are tested for being hidden, not for being null.
  next.seed = 43;
  next.turns = 10;
  session->start(next);
  QApplication::processEvents();
  ASSERT_TRUE(session->open());
  EXPECT_FALSE(view->historyWindow()->isVisible());
  EXPECT_FALSE(view->timeViewWindow()->isVisible());
  EXPECT_FALSE(f.mnuHistory.enabled());
}

TEST_F(ExerciseInWindow, TheAnswerKeyIsWrittenAsAPdf) {
  const QImage key = window->answerKeyImage(1200);
  // A section of 1280 x 690 drawn 1200 wide is 646 high in integers; the key must be taller, as it
  // holds more than that.
  EXPECT_GT(key.height(), 1200 * 690 / 1280);
  // The process id in the name keeps test processes running side by side from writing the same
  // file.
  const std::string pdf = (std::filesystem::temp_directory_path() /
                           ("tovan-key-" + std::to_string(::getpid()) + ".pdf"))
                              .string();
  std::string error;
  ASSERT_TRUE(window->writeAnswerKey(QString::fromStdString(pdf), &error)) << error;
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  std::filesystem::remove(pdf);
}

TEST(ExerciseDialogTest, ShowsAndReadsTheSettings) {
  ExerciseSettings proposed;
  proposed.seed = 123456;
  proposed.kinds = {EruptionKind::Plinian};
  ExerciseDialog dialog(proposed, nullptr);
  EXPECT_EQ(dialog.seedField()->text(), "123456");
  ASSERT_TRUE(dialog.settings());
  // A dialog nobody has touched gives back exactly the settings it was opened with.
  EXPECT_EQ(*dialog.settings(), proposed);
  dialog.seedField()->setText("77");
  dialog.turnsField()->setValue(40);
  dialog.boreholesButton()->setChecked(true);
  EXPECT_TRUE(dialog.coresField()->isEnabled());
  dialog.coresField()->setValue(12);
  dialog.tectonicsBox()->setChecked(false);
  dialog.kindBoxes()[0]->setChecked(true);
  const auto s = dialog.settings();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->seed, 77u);
  EXPECT_EQ(s->turns, 40);
  EXPECT_EQ(s->level, ExerciseLevel::Boreholes);
  EXPECT_EQ(s->cores, 12);
  EXPECT_FALSE(s->tectonics);
  // The kinds come in the order of the boxes, not of ticking: Plinian was set first, yet the kind
  // of box 0 leads.
  EXPECT_EQ(s->kinds,
            (std::vector<EruptionKind>{EruptionKind::PyroclasticFlow, EruptionKind::Plinian}));
  for (QCheckBox* box : dialog.kindBoxes()) box->setChecked(false);
  EXPECT_FALSE(dialog.settings());
  // With a kind ticked again, only the empty seed is left to make the dialog refuse.
  dialog.kindBoxes()[1]->setChecked(true);
  dialog.seedField()->setText("");
  EXPECT_FALSE(dialog.settings());
}

}  // namespace
}  // namespace tovan
