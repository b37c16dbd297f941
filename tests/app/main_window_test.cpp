#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "app/view.h"
#include "fakes/fakes.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

struct Window : ::testing::Test {
  QtPlot plot;
  test::TestRig rig{&plot};
  std::unique_ptr<View> view;
  void SetUp() override {
    view = std::make_unique<View>(rig.c(), plot);
    rig.start();
    QApplication::processEvents();
  }
  MainWindow& main() { return view->mainWindow(); }
  QWidget* widget(const char* name) {
    for (QWidget* w : main().findChildren<QWidget*>())
      if (w->objectName() == name) return w;
    return nullptr;
  }
  QStringList captions(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? "-" : a->text());
    return out;
  }
};

TEST_F(Window, MenuTreeAsLaidOut) {
  auto menus = main().menuBar()->actions();
  QStringList bar;
  for (QAction* m : menus) bar << m->text();
  // The layout's five menus, with the View, History and Exercise menus of their own between them.
  EXPECT_EQ(bar, QStringList({"&File", "&Edit", "&View", "&Parameters", "&Options", "Hi&story",
                              "E&xercise", "&Help"}));
  ASSERT_EQ(menus.size(), 8);
  menus.removeAt(6);
  menus.removeAt(5);
  menus.removeAt(2);
  // The items of the layout, in their order, with the additions beside them.
  EXPECT_EQ(captions(menus[0]->menu()),
            QStringList({"&New", "&Open", "Open Sa&mple", "&Save", "E&xport Picture...",
                         "Record &Animation...", "&Print", "-", "&Exit"}));
  EXPECT_EQ(captions(menus[1]->menu()), QStringList({"&Undo", "&Redo"}));
  EXPECT_FALSE(menus[1]->menu()->actions()[0]->isEnabled());  // nothing to undo yet
  menus.removeAt(1);
  QList<QAction*> file = menus[0]->menu()->actions();
  file.removeAt(4);
  file.removeAt(2);
  EXPECT_EQ(
      captions(menus[1]->menu()),
      QStringList({"&Basaltic Lava", "Silicic &Lava", "&Strombolian", "&Plinian",
                   "Pyroclastic &Flow/Surge", "Sector &Collapse", "-", "&Tectonic", "-", "&Auto"}));
  EXPECT_EQ(captions(menus[2]->menu()),
            QStringList({"&Sound", "&Gravity", "S&peed", "Stati&c Eruption", "-", "Show &Legend",
                         "&Elevation Scale", "Layer &Boundaries", "P&atterns", "O&verlays",
                         "Screen &Refresh", "&Language"}));
  const QStringList help = captions(menus[3]->menu());
  EXPECT_EQ(help.mid(0, 4), QStringList({"&Contents", "&Options", "&Parameters", "-"}));
  EXPECT_EQ(help.size(), 5);
  QMenu* gravity = menus[2]->menu()->actions()[1]->menu();
  ASSERT_NE(gravity, nullptr);
  EXPECT_EQ(captions(gravity), QStringList({"&8 Earth", "&4 Earth", "&2 Earth", "&Earth", "&Venus",
                                            "&Mars", "Moo&n"}));
  EXPECT_TRUE(gravity->actions()[3]->isChecked());
  EXPECT_FALSE(file[2]->isEnabled());                         // Save
  EXPECT_FALSE(menus[1]->menu()->actions()[5]->isEnabled());  // Sector Collapse
  // No sound device here: Sound disabled and unchecked.
  EXPECT_FALSE(menus[2]->menu()->actions()[0]->isEnabled());
  EXPECT_FALSE(menus[2]->menu()->actions()[0]->isChecked());
}

TEST_F(Window, ShowsTheModelInItsWidgets) {
  EXPECT_EQ(main().windowTitle(), "Tovan 2.4 (32-Bit)");
  EXPECT_EQ(main().centralWidget()->palette().color(QPalette::Window), QColor(192, 255, 192));
  QStringList labels;
  for (QLabel* l : main().findChildren<QLabel*>())
    if (l->isVisibleTo(&main())) labels << l->text();
  for (const char* text :
       {"Select Erupt Parameters", "Dormant    ", "No File Loaded", "Manual Erupt", "Normal Speed",
        "Earth Gravity", "Mafic Lava", "Silicic Lava", "Strombolian Tephra", "Plinian Tephra",
        "Pyroclastic Surge/Flow", "Avalanche", "Sediments"})
    EXPECT_TRUE(labels.contains(text)) << text;
  QStringList buttons;
  for (QPushButton* b : main().findChildren<QPushButton*>())
    if (b->isVisibleTo(&main())) buttons << b->text() + (b->isEnabled() ? "+" : "-");
  EXPECT_TRUE(buttons.contains("Erupt-"));
  EXPECT_TRUE(buttons.contains("Halt-"));
}

TEST_F(Window, TheWindFieldShowsFiveDigits) {
  Form& f = rig.form();
  f.mnuPar.click();
  f.mnuStrom.click();
  QApplication::processEvents();
  QLineEdit* wind = nullptr;
  for (QLineEdit* e : main().findChildren<QLineEdit*>())
    if (e->isVisible() &&
        e->geometry().topLeft() == QPoint(px(f.txtWind.rect().left), px(f.txtWind.rect().top)))
      wind = e;
  ASSERT_NE(wind, nullptr);
  wind->setFocus();
  wind->selectAll();
  QTest::keyClicks(wind, "12345");  // the caret at the end, where the field scrolls to
  EXPECT_EQ(f.txtWind.text(), "12345");
  wind->grab();  // the field settles its scrolling as it paints
  // Nothing scrolled out at the left: the first digit is at the left edge of the text.
  EXPECT_EQ(wind->cursorPositionAt(QPoint(wind->contentsRect().left() + 3, wind->height() / 2)), 0);
}

TEST_F(Window, TheStatusBarNamesEveryFileByItsName) {
  Form& f = rig.form();
  auto panel = [&]() -> QLabel* {
    for (QLabel* l : main().findChildren<QLabel*>())
      if (l->text() == "No File Loaded" || l->text().endsWith(".TOP")) return l;
    return nullptr;
  };
  ASSERT_NE(panel(), nullptr);
  EXPECT_TRUE(panel()->toolTip().isEmpty());
  // The sample, read from the program's folder: the panel's text is its whole path.
  const QString bin = qEnvironmentVariable("TOVAN_BIN_DIR");
  rig.process.folder = bin.toStdString();
  f.mnuSample.click();
  ASSERT_EQ(f.fileNamePanel.text(), (bin + "/TOVAN2.TOP").toStdString());
  QLabel* shown = panel();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(), "TOVAN2.TOP");
  EXPECT_EQ(shown->toolTip(),
            QDir::toNativeSeparators(QFileInfo(bin + "/TOVAN2.TOP").absoluteFilePath()));
  // A file opened from a folder of the user's: the panel's text is the name alone.
  const QString folder =
      QDir::tempPath() + "/tovan-names-" + QString::number(QCoreApplication::applicationPid());
  QDir().mkpath(folder);
  rig.files.answer = (folder + "/MINE.TOP").toStdString();
  f.mnuSave.click();
  f.mnuOpen.click();
  ASSERT_EQ(f.fileNamePanel.text(), "MINE.TOP");
  EXPECT_EQ(shown->text(), "MINE.TOP");
  EXPECT_EQ(shown->toolTip(),
            QDir::toNativeSeparators(QFileInfo(folder + "/MINE.TOP").absoluteFilePath()));
  QDir(folder).removeRecursively();
}

TEST_F(Window, ResizeRuleOnTheRealWindow) {
  Form& f = rig.form();
  PlotWidget* plotWidget = main().plotWidget();
  ASSERT_NE(plotWidget, nullptr);
  const QSize minimum = main().size();
  EXPECT_EQ(plotWidget->size(), QSize(633, 289));

  // Smaller than the minimum: the window keeps its reference size.
  main().resize(300, 200);
  QApplication::processEvents();
  EXPECT_EQ(main().size(), minimum);
  EXPECT_EQ(f.Main.rect().width, 9600);
  EXPECT_EQ(f.Main.rect().height, 7200);

  // Larger by 100 x 60 pixels: the plot grows, the buttons move right and down, the panels down.
  QWidget* erupt = nullptr;
  for (QPushButton* b : main().findChildren<QPushButton*>())
    if (b->text() == "Erupt") erupt = b;
  ASSERT_NE(erupt, nullptr);
  const QPoint eruptBefore = erupt->pos();
  main().resize(minimum.width() + 100, minimum.height() + 60);
  QApplication::processEvents();
  EXPECT_EQ(f.Main.rect().width, 9600 + 1500);
  EXPECT_EQ(f.Main.rect().height, 7200 + 900);
  EXPECT_EQ(plotWidget->size(), QSize(733, 349));
  EXPECT_EQ(plot.widthPx(), 733);
  EXPECT_EQ(erupt->pos(), eruptBefore + QPoint(100, 60));
  EXPECT_EQ(f.Legend.rect().top, 4680 + 900);
  // The section was redrawn at the new size: the blue strip reaches the right edge.
  const QImage& shown = plot.shown();
  EXPECT_EQ(shown.pixel(shown.width() - 2, shown.height() * 630 / 690) & 0xFFFFFF, 0x000080u);
}

TEST_F(Window, ClosingRunsTheExitSequenceOnce) {
  main().close();
  EXPECT_EQ(rig.process.exits, 1);
  EXPECT_EQ(rig.settings.writtenKeys, (std::vector<std::string>{"Top", "Left", "Height", "Width"}));
  EXPECT_FALSE(main().isVisible());
}

}  // namespace
}  // namespace tovan
