// The measures in the window: the measuring line and the readout's slope stay true at every
// vertical exaggeration, which only stretches the picture; the thinning chart copies its points
// and exports as PNG and SVG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "app/view.h"
#include "app/windowed_program.h"
#include "fakes/fakes.h"
#include "model/kind_table.h"
#include "model/measures.h"
#include "model/section.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

struct MeasuresWindow : test::WindowedProgram {
  void SetUp() override {
    WindowedProgram::SetUp();
    QApplication::setActiveWindow(&view->mainWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view->mainWindow()));
  }
  PlotWidget& section() { return *view->mainWindow().plotWidget(); }
  // One layer whose top is `top(x)` units.
  template <typename Top>
  void ground(Top top, int colour = colour::kLightRed) {
    st.curPhase = 1;
    st.layerColor[1] = static_cast<int16_t>(colour);
    for (int x = 1; x <= kColumns; ++x)
      st.surface[static_cast<size_t>(x)] = st.layerTop(x, 1) = top(x);
    redrawSection(rig.c());
  }
  // The widget's point that shows column x at the true elevation e, at the exaggeration shown.
  QPoint at(int x, float e, int factor) {
    return {
        static_cast<int>((x + 0.5) * section().width() / kPlotWidth),
        static_cast<int>(shownY(e, factor) * static_cast<float>(section().height()) / kPlotHeight)};
  }
  void mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers m) {
    QMouseEvent e(type, p, section().mapToGlobal(p), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), m);
    QApplication::sendEvent(&section(), &e);
  }
};

// A ramp rising 1 unit a column (45 degrees): the readout's slope and a measuring line dragged
// along it read 45 degrees at 1x, 2x, 5x and 10x alike; Esc clears the line.
TEST_F(MeasuresWindow, TheMeasuringLineAndTheSlopeStayTrueAtEveryExaggeration) {
  ground([](int x) { return x >= 300 && x <= 400 ? static_cast<float>(x - 280) : 20.0f; });
  for (int factor : kExaggerations) {
    f.find("mnuVex" + std::to_string(factor))->click();
    ASSERT_EQ(f.find("mnuVex" + std::to_string(factor))->checked(), true);
    const QPoint a = at(310, 30, factor), b = at(390, 110, factor);
    mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, b, Qt::NoButton, Qt::ShiftModifier);
    mouse(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::ShiftModifier);
    const QStringList parts = section().measureText().split(", ");
    ASSERT_EQ(parts.size(), 3) << section().measureText().toStdString();
    // The points land on whole pixels: within a pixel's height of the true figures.
    EXPECT_NEAR(parts[0].chopped(3).toDouble(), 1.6, 0.03) << factor;
    EXPECT_NEAR(parts[1].chopped(2).toDouble(), 1600, 2.0 * 20 * kPlotHeight / section().height())
        << factor;
    EXPECT_NEAR(parts[2].chopped(1).toDouble(), 45, 1.5) << factor;
    EXPECT_TRUE(section().readout().endsWith(QStringLiteral("Slope 45.0\u00b0")))
        << section().readout().toStdString();
    QTest::keyClick(&view->mainWindow(), Qt::Key_Escape);
    EXPECT_TRUE(section().measureText().isEmpty());
  }
  // The exaggeration is remembered; the record is as it was.
  EXPECT_EQ(rig.settings.read("Tovan", "Options", "VerticalExaggeration"), "10");
  EXPECT_EQ(st.layerTop(350, 1), 70);
}

// A plain click still drills a core, and draws no line.
TEST_F(MeasuresWindow, AClickWithoutShiftDrawsNoLine) {
  ground([](int) { return 20.0f; });
  mouse(QEvent::MouseButtonPress, at(640, 10, 1), Qt::LeftButton, Qt::NoModifier);
  mouse(QEvent::MouseButtonRelease, at(640, 10, 1), Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(section().measureText().isEmpty());
  ASSERT_NE(view->drillCore(), nullptr);
  EXPECT_EQ(view->drillCore()->column(), 640);
}

// The energy line is drawn over the section while Options > Overlays > Energy Line is checked,
// at every exaggeration, and leaves the record as it was.
TEST_F(MeasuresWindow, TheEnergyLineIsDrawnOverTheSectionOnly) {
  ground([](int x) { return x < 700 ? 100.0f - 0.5f * std::abs(x - 640) : 0.0f; },
         colour::kBrightWhite);
  st.energy[1] = EnergyRun{EruptionKind::SectorCollapse, 1, 640, 700, 1, 100.0f, 0.2f};
  const auto before = std::make_unique<SimState>(st);
  const QImage plain = section().grab().toImage();
  f.mnuEnergy.click();
  ASSERT_TRUE(f.mnuEnergy.checked());
  QApplication::processEvents();
  const QImage shown = section().grab().toImage();
  EXPECT_NE(plain, shown);
  // Yellow where the line passes, halfway to where it meets the plain.
  const QPoint mid = at(890, 50, 1);
  bool yellow = false;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx)
      yellow = yellow || shown.pixelColor(mid + QPoint(dx, dy)) == QColor(255, 255, 0);
  EXPECT_TRUE(yellow);
  f.mnuVex10.click();
  QApplication::processEvents();
  EXPECT_NE(section().grab().toImage(), shown);
  EXPECT_TRUE(*before == st);
  f.mnuEnergy.click();
  f.mnuVex1.click();
  QApplication::processEvents();
  EXPECT_EQ(section().grab().toImage(), plain);
}

TEST_F(MeasuresWindow, TheThinningChartCopiesItsPointsAndExports) {
  // A layer of tephra halving every km each side of its vent at 640.
  ground([](int x) { return 40.0f * std::exp2(-std::abs(x - 640) / 50.0f); },
         kindRow(EruptionKind::Plinian).deposit.colours[0]);
  st.ventCol[1] = 640;
  f.mnuThin.click();
  ThinningChartWindow* chart = view->thinningChart();
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(chart->layer(), 1);
  chart->copyCsv();
  const QString csv = QApplication::clipboard()->text();
  EXPECT_EQ(csv.toStdString(), thinningCsv(*thinningOf(st, 1)));
  EXPECT_TRUE(csv.startsWith(QStringLiteral("Side,Distance (km),Thickness (m)\ndownwind,0.02,")));
  const QString dir = QString::fromStdString(::testing::TempDir());
  ASSERT_TRUE(chart->exportTo(dir + "/chart.png"));
  ASSERT_TRUE(chart->exportTo(dir + "/chart.svg"));
  EXPECT_EQ(QImage(dir + "/chart.png").size(), QSize(800, 500));
  QFile svg(dir + "/chart.svg");
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
  QFile::remove(dir + "/chart.png");
  QFile::remove(dir + "/chart.svg");
}

}  // namespace
}  // namespace tovan
