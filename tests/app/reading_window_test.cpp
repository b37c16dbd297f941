// Reading the section in the window: the pointer's readout, a click or Space that drills a core,
// and the core window with its strip log, its table and Copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <map>

#include "app/view.h"
#include "app/windowed_program.h"
#include "fakes/fakes.h"
#include "model/section.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

struct Reading : test::WindowedProgram {
  void SetUp() override {
    WindowedProgram::SetUp();
    st.speedCal = 100;
    QApplication::setActiveWindow(&view->mainWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view->mainWindow()));
  }
  PlotWidget& section() { return *view->mainWindow().plotWidget(); }
  // Layers with one top everywhere, but for the columns from `from` to `to`.
  void layers(std::initializer_list<std::tuple<int, float, float>> colourTopAndTopThere, int from,
              int to) {
    int k = 0;
    for (const auto& [colour, top, there] : colourTopAndTopThere) {
      ++k;
      st.layerColor[static_cast<size_t>(k)] = static_cast<int16_t>(colour);
      for (int x = 1; x <= kColumns; ++x) st.layerTop(x, k) = x >= from && x <= to ? there : top;
    }
    st.curPhase = static_cast<int16_t>(k);
    for (int x = 1; x <= kColumns; ++x) st.surface[static_cast<size_t>(x)] = st.layerTop(x, k);
    redrawSection(rig.c());
  }
  // The pixel column of the section that shows `column`.
  int pixelOf(int column) const {
    const int w = view->mainWindow().plotWidget()->width();
    for (int p = 0; p < w; ++p)
      if (columnAtX(static_cast<float>((p + 0.5) * kPlotWidth / w)) == column) return p;
    return -1;
  }
  void move(QPoint at) {
    QMouseEvent e(QEvent::MouseMove, at, section().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&section(), &e);
  }
  void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
    QApplication::processEvents();
  }
};

std::vector<std::vector<std::string>> cells(const QTableWidget& table) {
  std::vector<std::vector<std::string>> out;
  for (int r = 0; r < table.rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < table.columnCount(); ++c)
      row.push_back(table.item(r, c)->text().toStdString());
    out.push_back(row);
  }
  return out;
}

std::vector<std::vector<std::string>> cells(const std::vector<CoreRow>& rows) {
  std::vector<std::vector<std::string>> out;
  for (const CoreRow& r : rows)
    out.push_back({std::to_string(r.layer), r.kind, r.top, r.thickness});
  return out;
}

// Every pixel row of a column says what its pixels show: a layer's name where its colour shows,
// the basement in the strip, nothing but place and height in the sky. Thin layers and a crater
// fill are there, thinner than a pixel at the window's first size.
TEST_F(Reading, ThePointerReadsWhatEachPixelShows) {
  layers({{12, 10, 10}, {6, 10.4f, 10.4f}, {13, 20, 20}, {2, 20.3f, 5}, {10, 20.6f, 15}}, 600, 700);
  std::map<int, int> colourOf;  // layer by its colour
  for (int k = 1; k <= st.curPhase; ++k) colourOf[k] = st.layerColor[static_cast<size_t>(k)];
  const QImage shown = plot.shown();
  for (int column : {300, 650}) {
    const int p = pixelOf(column);
    ASSERT_GE(p, 0);
    int named = 0;
    for (int y = 0; y < section().height(); ++y) {
      move(QPoint(p, y));
      const std::string text = section().readout().toStdString();
      const uint32_t rgb = shown.pixel(p, y) & 0xFFFFFFu;
      const size_t layer = text.find("Layer ");
      if (layer != std::string::npos) {
        const int k = std::stoi(text.substr(layer + 6));
        EXPECT_EQ(rgb, paletteRgb(colourOf[k])) << "row " << y << ": " << text;
        ++named;
      } else if (rgb != 0 && rgb != paletteRgb(colour::kBrightWhite)) {
        EXPECT_EQ(rgb, paletteRgb(colour::kBlue)) << "row " << y << ": " << text;
        EXPECT_NE(text.find("Basement"), std::string::npos) << "row " << y;
      }
    }
    EXPECT_GE(named, 5) << column;
  }
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&section(), &leave);
  EXPECT_TRUE(section().readout().isEmpty());
}

TEST_F(Reading, AClickDrillsTheColumnAndTheCoreFollowsTheSection) {
  layers({{12, 10, 10}, {13, 25, 25}, {2, 40, 40}}, 1, 0);
  const int p = pixelOf(640);
  QTest::mouseClick(&section(), Qt::LeftButton, {}, QPoint(p, 100));
  DrillCoreWindow* core = view->drillCore();
  ASSERT_NE(core, nullptr);
  EXPECT_TRUE(core->isVisible());
  EXPECT_EQ(core->windowTitle(), "Drill Core at 12.8 km");
  EXPECT_EQ(cells(*core->table()), cells(coreRows(drillCore(st, 640))));
  EXPECT_EQ(cells(*core->table()),
            (std::vector<std::vector<std::string>>{{"3", "Strombolian Tephra", "800", "300"},
                                                   {"2", "Mafic Lava", "500", "300"},
                                                   {"1", "Mafic Lava", "200", "200"},
                                                   {"0", "Basement", "0", ""}}));
  // Ctrl+C in the table copies the whole table, as Copy does.
  QApplication::clipboard()->clear();
  QApplication::setActiveWindow(core);
  ASSERT_TRUE(QTest::qWaitForWindowActive(core));
  core->table()->setFocus();
  core->table()->setCurrentCell(1, 1);
  QTest::keySequence(core->table(), QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), core->csv());
  QApplication::clipboard()->clear();
  core->copyButton()->click();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "Layer,Kind,Top (m),Thickness (m)\n3,Strombolian Tephra,800,300\n"
            "2,Mafic Lava,500,300\n1,Mafic Lava,200,200\n0,Basement,0,\n");

  // A run changes the column: the window shows it as it now is; Undo takes it back.
  f.mnuPar.click();
  f.mnuLava.click();
  f.Command1.click();
  const long long first = rig.c().burstsBegun;
  rig.pump.onYield = [&] {
    if (rig.c().burstsBegun - first >= 3 && f.cmdHalt.reachable()) {
      rig.pump.onYield = nullptr;
      f.cmdHalt.click();
    }
  };
  f.cmdErupt.click();
  ASSERT_EQ(st.curPhase, 4);
  EXPECT_EQ(cells(*core->table()), cells(coreRows(drillCore(st, 640))));
  EXPECT_EQ(cells(*core->table()).front()[0], "4");
  f.mnuUndo.click();
  EXPECT_EQ(cells(*core->table()).front(),
            (std::vector<std::string>{"3", "Strombolian Tephra", "800", "300"}));

  // Another click, at the right edge, moves the one window to the new column.
  QTest::mouseClick(&section(), Qt::LeftButton, {}, QPoint(section().width() - 1, 10));
  EXPECT_EQ(view->drillCore(), core);
  EXPECT_EQ(core->windowTitle(), "Drill Core at 25.6 km");
  EXPECT_EQ(cells(*core->table()).front(),
            (std::vector<std::string>{"3", "Strombolian Tephra", "800", "300"}));
}

// The strip log, top down, is the bands in their colours, each as high as its share of the core.
TEST_F(Reading, TheStripLogDrawsTheBandsToScale) {
  layers({{12, 10, 10}, {13, 25, 25}, {2, 40, 5}, {10, 45, 15}}, 630, 650);
  QTest::mouseClick(&section(), Qt::LeftButton, {}, QPoint(pixelOf(640), 50));
  StripLog* strip = view->drillCore()->strip();
  const QRect r = strip->stripRect();
  auto runsOf = [&] {
    const QImage image = strip->grab().toImage();
    std::vector<std::pair<uint32_t, int>> runs;  // colour, rows
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const uint32_t rgb = image.pixel(r.center().x(), y) & 0xFFFFFFu;
      if (!runs.empty() && runs.back().first == rgb)
        ++runs.back().second;
      else
        runs.emplace_back(rgb, 1);
    }
    return runs;
  };
  const auto runs = runsOf();
  // Layer 2 above the fill, the fill (layer 4), layer 1 below it, the basement.
  const std::vector<CoreBand> bands = drillCore(st, 640);
  ASSERT_EQ(bands.size(), 4u);
  ASSERT_GE(runs.size(), 4u);
  const double deposits = bands.front().top - bands.back().top;
  for (size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(runs[i].first, paletteRgb(bands[i].colour)) << i;
    if (bands[i].bottomless()) continue;
    const double share = (bands[i].top - bands[i].bottom) / deposits;
    EXPECT_NEAR(runs[i].second, share * (r.height() - 24), 1.5) << i;
  }

  // Two flows of one colour, one on the other, meet at a black line; the strip follows the
  // section's redraw.
  layers({{12, 10, 10}, {12, 20, 20}}, 1, 0);
  const auto same = runsOf();
  ASSERT_GE(same.size(), 4u);
  EXPECT_EQ(same[0].first, paletteRgb(12));
  EXPECT_EQ(same[1], std::make_pair(paletteRgb(0), 1));
  EXPECT_EQ(same[2].first, paletteRgb(12));
  EXPECT_EQ(same[3].first, paletteRgb(colour::kBlue));
}

TEST_F(Reading, TheKeyboardChoosesAColumnAndSpaceDrillsItWhileEnterStaysTheDefaultButtons) {
  layers({{12, 10, 10}}, 1, 0);
  section().setFocus(Qt::TabFocusReason);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  EXPECT_EQ(section().chosenColumn(), 643);
  EXPECT_EQ(section().readout().toStdString(),
            "12.86 km, 200 m\nLayer 1: Mafic Lava, 200 m thick\nSlope 0.0\u00b0");
  key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(section().chosenColumn(), 593);
  key(Qt::Key_Home);
  key(Qt::Key_Left);
  EXPECT_EQ(section().chosenColumn(), 1);
  key(Qt::Key_End);
  key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(section().chosenColumn(), 1280);
  key(Qt::Key_Left, Qt::ShiftModifier);
  key(Qt::Key_Space);
  ASSERT_NE(view->drillCore(), nullptr);
  EXPECT_EQ(view->drillCore()->windowTitle(), "Drill Core at 24.6 km");

  // Enter in the section presses the default button, as anywhere in the window.
  QApplication::setActiveWindow(&view->mainWindow());
  f.mnuPar.click();
  f.mnuLava.click();
  QApplication::processEvents();  // the panel's first field takes the focus
  section().setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), &section());
  ASSERT_TRUE(f.Command1.isDefault());
  ASSERT_FALSE(f.cmdErupt.enabled());
  key(Qt::Key_Return);
  EXPECT_TRUE(f.cmdErupt.enabled()) << "OK was not pressed";
}

}  // namespace
}  // namespace tovan
