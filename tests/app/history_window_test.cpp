// The History window and the Time View in the window: a row chosen shows the section just after
// its event with what would change it greyed, Esc returns to now, and a click on a time view row
// chooses that event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/printing.h"
#include "app/view.h"
#include "app/windowed_program.h"
#include "fakes/fakes.h"
#include "model/topo_format.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

struct HistoryWindows : test::WindowedProgram {
  std::vector<std::string> after;  // the section just after each event, as a save writes it
  std::vector<QImage> drawn;       // and as the window drew it
  std::string now;

  void SetUp() override {
    WindowedProgram::SetUp();
    st.speedCal = 100;
    rig.c().rng.seed(5);
    QApplication::setActiveWindow(&view->mainWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view->mainWindow()));
    run(f.mnuLava, "8.5", 3);
    run(f.mnuStrom, "14", 2);
    run(f.mnuDome, "6", 2);
    now = after.back();
  }
  void run(Control& kind, const char* location, long long bursts) {
    test::chooseKind(f, kind);
    f.txtLoc.setText(location);
    f.Command1.click();
    test::eruptFor(rig, bursts);
    after.push_back(writeTopo(st));
    drawn.push_back(plot.persistent().copy());
  }
  MainWindow& main() { return view->mainWindow(); }
  // The menu bar's action with this caption, at any depth.
  QAction* action(const QString& caption) {
    std::function<QAction*(const QList<QAction*>&)> find = [&](const QList<QAction*>& list) {
      for (QAction* a : list) {
        if (a->text() == caption) return a;
        if (a->menu())
          if (QAction* inner = find(a->menu()->actions())) return inner;
      }
      return static_cast<QAction*>(nullptr);
    };
    return find(main().menuBar()->actions());
  }
  QPushButton* eruptButton() {
    for (QPushButton* b : main().findChildren<QPushButton*>())
      if (b->text().toStdString() == f.cmdErupt.caption()) return b;
    return nullptr;
  }
  // A row chosen as a person does, and the choice handled.
  void choose(QTableWidget& table, int row) {
    table.setCurrentCell(row, 0);
    QApplication::processEvents();
  }
  bool viewShows(std::size_t index) {
    return writeTopo(st) == after.at(index) && plot.persistent() == drawn.at(index);
  }
};

TEST_F(HistoryWindows, ARowChosenShowsItsEventWithWhatWouldChangeItGreyedAndEscReturns) {
  action("&History")->trigger();
  HistoryWindow* w = view->historyWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  QTableWidget& table = *w->table();
  ASSERT_EQ(table.rowCount(), 3);
  EXPECT_EQ(table.currentRow(), 2);  // the section now is the last event's
  EXPECT_TRUE(table.item(1, 1)->text().startsWith("Strombolian"));
  EXPECT_TRUE(table.item(1, 1)->text().contains("vent=14"));
  // The swatch is the colour the event's layer has in the section.
  EXPECT_EQ(table.item(0, 0)->data(Qt::DecorationRole).value<QColor>(),
            paletteColor(st.layerColor[1]));

  const QString title = main().windowTitle();
  choose(table, 0);
  EXPECT_TRUE(viewShows(0));
  EXPECT_TRUE(main().windowTitle().contains("viewing event 1"));
  EXPECT_FALSE(action("&Save")->isEnabled());
  EXPECT_FALSE(action("&Parameters")->isEnabled());
  ASSERT_NE(eruptButton(), nullptr);
  EXPECT_FALSE(eruptButton()->isEnabled());
  EXPECT_TRUE(action("E&xport Picture...")->isEnabled());
  // Printing takes the section viewed.
  const QImage printed = windowImage(main(), plot);

  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_TRUE(viewShows(2));
  EXPECT_EQ(main().windowTitle(), title);
  EXPECT_TRUE(action("&Save")->isEnabled());
  EXPECT_TRUE(eruptButton()->isEnabled());
  EXPECT_NE(windowImage(main(), plot), printed);

  // Esc in the main window returns too; the last row is the section now.
  choose(table, 1);
  EXPECT_TRUE(viewShows(1));
  QApplication::setActiveWindow(&main());
  QTest::keyClick(&main(), Qt::Key_Escape);
  EXPECT_FALSE(view->history().viewing());
  EXPECT_TRUE(viewShows(2));
  choose(table, 0);
  choose(table, 2);
  EXPECT_FALSE(view->history().viewing());
  EXPECT_TRUE(viewShows(2));
}

TEST_F(HistoryWindows, AClickOnATimeViewRowChoosesThatEventAndTheViewExports) {
  action("&History")->trigger();
  action("&Time View")->trigger();
  TimeViewWindow* w = view->timeViewWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  TimeViewPicture& picture = *w->picture();
  auto clickRow = [&](int row) {
    const TimeBand band = timeBand(3, row);
    const int y = static_cast<int>((band.top + band.bottom) / 2 * picture.height() / kPlotHeight);
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(picture.width() / 2, y));
  };
  clickRow(1);
  EXPECT_EQ(view->history().chosen(), 2);
  EXPECT_TRUE(viewShows(1));
  EXPECT_EQ(view->historyWindow()->table()->currentRow(), 1);  // the list follows
  // The chosen row is framed in the picture: it differs from the picture of the section now.
  const QImage framed = picture.picture(640, 345);
  clickRow(2);
  EXPECT_FALSE(view->history().viewing());
  EXPECT_TRUE(viewShows(2));
  EXPECT_NE(picture.picture(640, 345), framed);

  QTemporaryDir dir;
  const QString svg = dir.filePath("time.svg");
  rig.files.picture = PictureChoice{svg.toStdString(), 1280, 690, true};
  w->exportPicture();
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("<svg"));
  EXPECT_NE(f.messageLine.text().find("Saved"), std::string::npos);

  // Printed, one page of a PDF file.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString pdf = dir.filePath("time.pdf");
  printer.setOutputFileName(pdf);
  std::string error;
  ASSERT_TRUE(w->printTo(printer, &error)) << error;
  QFile printed(pdf);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.read(5).startsWith("%PDF"));
}

}  // namespace
}  // namespace tovan
