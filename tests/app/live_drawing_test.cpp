// The live drawing of a growing flow is what the redraw will show of it, at every size: whole
// cells from the old ground to the new, no stripes.
#include <gtest/gtest.h>

#include <QImage>

#include "fakes/fakes.h"
#include "model/section.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

struct Case {
  int w, h;
  bool dome;
};
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.w << "x" << c.h << (c.dome ? " dome" : " lava");
}

class LiveFlow : public ::testing::TestWithParam<Case> {};

TEST_P(LiveFlow, AgreesWithTheRedrawColumnForColumn) {
  const Case c = GetParam();
  QtPlot plot(c.w, c.h);
  test::TestRig rig(&plot);
  rig.start();
  Form& f = rig.form();
  SimState& st = rig.st();
  f.mnuPar.click();
  (c.dome ? f.mnuDome : f.mnuLava).click();
  f.Command1.click();

  // Halfway through the first burst: what the screen shows, and the section as it stands.
  QImage live;
  std::unique_ptr<SimState> now;
  rig.pump.onYield = [&] {
    if (!live.isNull() || st.burstNo != 1 || st.lavaRight < st.ventX + 12) return;
    live = plot.shown().copy();
    now = std::make_unique<SimState>(st);
    rig.pump.onYield = nullptr;
    f.cmdHalt.click();
  };
  f.cmdErupt.click();
  ASSERT_FALSE(live.isNull());
  for (int x = 1; x <= kColumns; ++x)
    now->layerTop(x, now->curPhase) = now->surface[static_cast<size_t>(x)];
  QtPlot redrawn(c.w, c.h);
  redrawn.setPersistent(true);
  paintSection(*now, redrawn);
  redrawn.setPersistent(false);
  const QImage& expected = redrawn.shown();

  // The flow's columns, away from the vent's dike and mark, above the basement.
  const int datumRow = static_cast<int>(601.0 * c.h / 690);
  int compared = 0, differing = 0;
  for (int col = now->lavaLeft + 1; col < now->lavaRight; ++col) {
    if (std::abs(col - now->ventX) < 4) continue;
    const int x0 = static_cast<int>(col * c.w / 1280.0),
              x1 = static_cast<int>((col + 1) * c.w / 1280.0);
    for (int x = x0; x < std::max(x1, x0 + 1); ++x)
      for (int y = 0; y < datumRow; ++y, ++compared)
        differing += (live.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
  }
  EXPECT_GT(compared, 0);
  EXPECT_EQ(differing, 0) << "of " << compared << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Sizes, LiveFlow,
                         ::testing::Values(Case{633, 289, false}, Case{1280, 690, false},
                                           Case{2560, 1380, false}, Case{1999, 1003, false},
                                           Case{2560, 1380, true}));

}  // namespace
}  // namespace tovan
