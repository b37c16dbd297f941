#include "model/core_sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "model/deposit_kinds.h"
#include "model/section.h"
#include "model/topo_format.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace tovan {
namespace {

// A small section as a topographic file describes it: each layer one top everywhere, but for the
// runs of columns it names. The file text goes through the reader, as File > Open would.
struct Patch {
  int from, to;
  float top;
};
struct FixtureLayer {
  int colour;
  float top;
  std::vector<Patch> patches = {};
};

std::string topoText(const std::vector<FixtureLayer>& layers) {
  std::string text = std::to_string(2000 + layers.size()) + ",640\r\n0,0,0,0,0\r\n";
  for (const FixtureLayer& layer : layers) {
    text += "640,0," + std::to_string(layer.colour) + "\r\n";
    auto top = [&](int x) {
      float t = layer.top;
      for (const Patch& p : layer.patches)
        if (x >= p.from && x <= p.to) t = p.top;
      return formatSingle(t);
    };
    for (int x = 1; x < kColumns; x += 2) text += top(x) + "," + top(x + 1) + "\r\n";
  }
  return text;
}

std::unique_ptr<SimState> fixture(const std::vector<FixtureLayer>& layers, float basement = 0) {
  TopoParse parse = parseTopo(topoText(layers));
  EXPECT_TRUE(parse.ok()) << parse.error.what;
  if (!parse.ok()) return std::make_unique<SimState>();
  // The basement is no part of a file; the end of a phase lowers it under a first caldera.
  for (int x = 1; x <= kColumns; ++x) parse.state->layerTop(x, 0) = basement;
  return std::move(parse.state);
}

struct Row {
  int layer;
  std::string kind, top, thickness;
  bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << r.layer << "," << r.kind << "," << r.top << "," << r.thickness;
}

std::vector<Row> rowsOf(const std::vector<CoreRow>& rows) {
  std::vector<Row> out;
  for (const CoreRow& r : rows) out.push_back({r.layer, r.kind, r.top, r.thickness});
  return out;
}

long long tenths(const std::string& metres) {
  return std::llround(std::stod(metres) * 10);
}

struct Case {
  const char* name;
  std::vector<FixtureLayer> layers;
  float basement;
  int column;
  std::vector<Row> core;
};

const Case kCases[] = {
    {"an empty section", {}, 0, 640, {{0, "Basement", "0", ""}}},
    {"three layers, one on the other",
     {{12, 10}, {13, 25}, {2, 40}},
     0,
     640,
     {{3, "Strombolian Tephra", "800", "300"},
      {2, "Mafic Lava", "500", "300"},
      {1, "Mafic Lava", "200", "200"},
      {0, "Basement", "0", ""}}},
    {"layers of no thickness here are left out",
     {{12, 10}, {4, 10}, {14, 18, {{600, 700, 8}}}, {6, 30, {{600, 700, 8}}}},
     0,
     650,
     {{1, "Mafic Lava", "200", "200"}, {0, "Basement", "0", ""}}},
    {"a crater cut through older layers, and a later layer fills it",
     {{12, 10}, {13, 20}, {2, 5}, {10, 15}},
     0,
     640,
     {{2, "Mafic Lava", "400", "100"},
      {4, "Strombolian Tephra", "300", "200"},
      {1, "Mafic Lava", "100", "100"},
      {0, "Basement", "0", ""}}},
    {"an older layer shows above and below a fill inside it",
     {{12, 10}, {13, 30}, {2, 14}, {11, 18}},
     0,
     640,
     {{2, "Mafic Lava", "600", "240"},
      {4, "Plinian Tephra", "360", "80"},
      {2, "Mafic Lava", "280", "80"},
      {1, "Mafic Lava", "200", "200"},
      {0, "Basement", "0", ""}}},
    {"a caldera floor below the datum, filled part way: the strip shows above the fill",
     {{9, -10}, {7, -4}},
     0,
     640,
     {{0, "Basement", "0", "80"},
      {2, "Pyroclastic Surge/Flow", "-80", "120"},
      {0, "Basement", "-200", ""}}},
    {"a caldera filled up to the datum: no strip shows above the fill",
     {{9, -10}, {7, 0}},
     0,
     640,
     {{2, "Pyroclastic Surge/Flow", "0", "200"}, {0, "Basement", "-200", ""}}},
    {"a crater cut where no layer has been laid: only the basement",
     {},
     -10,
     640,
     {{0, "Basement", "0", ""}}},
    {"a basement lowered under the first caldera, and its fill",
     {{15, -10}, {8, 5.5f}},
     -10,
     640,
     {{2, "Pyroclastic Surge/Flow", "110", "310"}, {0, "Basement", "-200", ""}}},
    {"an empty caldera below the datum: the picture shows the strip up to the datum",
     {{9, -10}},
     -10,
     640,
     {{0, "Basement", "0", ""}}},
    {"the left edge, tops to a tenth of a metre",
     {{5, 0.015f, {{1, 1, 0.02f}}}, {14, 0.5f}},
     0,
     1,
     {{2, "Sediments", "10", "9.6"}, {1, "Diatreme Fill", "0.4", "0.4"}, {0, "Basement", "0", ""}}},
    {"the right edge",
     {{12, 3, {{1280, 1280, 7.25f}}}},
     0,
     1280,
     {{1, "Mafic Lava", "145", "145"}, {0, "Basement", "0", ""}}},
};

TEST(DrillCore, KnownSectionsGiveTheirCores) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto st = fixture(c.layers, c.basement);
    const std::vector<CoreRow> rows = coreRows(drillCore(*st, c.column));
    EXPECT_EQ(rowsOf(rows), c.core);
    // Each band begins where the one above ends, so the thicknesses add up to the surface.
    long long sum = 0;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
      sum += tenths(rows[i].thickness);
      EXPECT_EQ(tenths(rows[i].top) - tenths(rows[i].thickness), tenths(rows[i + 1].top)) << i;
    }
    EXPECT_EQ(sum, tenths(rows.front().top) - tenths(rows.back().top));
  }
}

// Every elevation of a column, whatever the stack, lies in the band of the layer the renderer
// draws last there: the youngest k with layerTop(x, k - 1) < e <= layerTop(x, k).
TEST(DrillCore, BandsAreWhatThePainterLeavesOnAnyStack) {
  Random rng;
  rng.seed(11);
  SimState st;
  st.curPhase = 12;
  for (int k = 1; k <= st.curPhase; ++k) st.layerColor[static_cast<size_t>(k)] = k;
  for (int trial = 0; trial < 300; ++trial) {
    const int x = 1 + trial % kColumns;
    for (int k = 0; k <= st.curPhase; ++k)
      st.layerTop(x, k) =
          std::floor(rng.next() * (k == 0 ? 10.0f : 40.0f)) - (k == 0 ? 5.0f : 10.0f);
    const std::vector<CoreBand> bands = drillCore(st, x);
    ASSERT_TRUE(bands.back().bottomless());
    for (float e = -12.75f; e <= 31; e += 0.5f) {
      int painted = -1;
      for (int k = 1; k <= st.curPhase; ++k)
        if (st.layerTop(x, k - 1) < e && e <= st.layerTop(x, k)) painted = k;
      const CoreBand* in = nullptr;
      for (const CoreBand& b : bands)
        if (b.bottom < e && e <= b.top) in = &b;
      if (painted > 0) {
        ASSERT_NE(in, nullptr) << "trial " << trial << " e " << e;
        EXPECT_EQ(in->layer, painted) << "trial " << trial << " e " << e;
      } else if (e <= 0) {
        ASSERT_NE(in, nullptr) << "trial " << trial << " e " << e;
        EXPECT_EQ(in->layer, 0) << "the strip shows; trial " << trial << " e " << e;
      } else {
        EXPECT_EQ(in, nullptr) << "sky; trial " << trial << " e " << e;
      }
    }
  }
}

TEST(DrillCore, DistancesBecomeColumnsAndTitles) {
  const std::pair<double, int> columns[] = {{12.8, 640}, {0, 1},    {-3, 1},   {25.6, 1280},
                                            {99, 1280},  {0.01, 1}, {0.03, 2}, {10.01, 500}};
  for (const auto& [km, column] : columns) EXPECT_EQ(columnAtKm(km), column) << km;
  EXPECT_EQ(columnAtKm(NAN), 1);
  EXPECT_EQ(coreTitle(640), "Drill Core at 12.8 km");
  EXPECT_EQ(coreTitle(1), "Drill Core at 0.0 km");
  EXPECT_EQ(coreTitle(1280), "Drill Core at 25.6 km");
  EXPECT_EQ(coreTitle(567), "Drill Core at 11.3 km");
}

TEST(DrillCore, CsvHasAHeaderAndOneLineARow) {
  const auto st = fixture({{12, 10}, {13, 20}, {2, 5}, {10, 15}});
  EXPECT_EQ(coreCsv(coreRows(drillCore(*st, 640))),
            "Layer,Kind,Top (m),Thickness (m)\n"
            "2,Mafic Lava,400,100\n"
            "4,Strombolian Tephra,300,200\n"
            "1,Mafic Lava,100,100\n"
            "0,Basement,0,\n");
  EXPECT_EQ(metresText(-125), "-12.5");
  EXPECT_EQ(metresText(-5), "-0.5");
  EXPECT_EQ(metresText(0), "0");
  EXPECT_EQ(metresText(1231), "123.1");
}

TEST(DepositKinds, EveryColourIsNamedAsTheLegendNamesIt) {
  const char* const kNames[16] = {"Unknown",
                                  "Unknown",
                                  "Strombolian Tephra",
                                  "Unknown",
                                  "Silicic Lava",
                                  "Diatreme Fill",
                                  "Silicic Lava",
                                  "Pyroclastic Surge/Flow",
                                  "Pyroclastic Surge/Flow",
                                  "Plinian Tephra",
                                  "Strombolian Tephra",
                                  "Plinian Tephra",
                                  "Mafic Lava",
                                  "Mafic Lava",
                                  "Sediments",
                                  "Avalanche"};
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(depositKind(1, c), kNames[c]) << c;
    EXPECT_EQ(depositKind(0, c), "Basement") << c;
  }
  EXPECT_EQ(depositKind(3, -1), "Unknown");
  EXPECT_EQ(depositKind(3, 16), "Unknown");

  // The legend's own captions, row by row, for the colours its swatches show.
  test::TestRig rig;
  rig.start();
  Form& f = rig.form();
  const Control* captions[] = {&f.Panel3D7,  &f.Panel3D7,  &f.Panel3D8,  &f.Panel3D8,
                               &f.Panel3D14, &f.Panel3D14, &f.Panel3D15, &f.Panel3D15,
                               &f.Panel3D20, &f.Panel3D20, &f.Panel3D21, &f.Panel3D22};
  for (size_t i = 0; i < f.swatches.size(); ++i)
    EXPECT_EQ(depositKind(1, f.swatches[i].color()), captions[i]->caption()) << i;
}

TEST(Readout, TellsPlaceElevationAndWhatLiesThere) {
  const auto st = fixture({{12, 10}, {13, 20}, {2, 5}, {10, 15}, {14, 15.5f, {{1, 600, 15}}}});
  struct Probe {
    float x, y;
    const char* text;
  } probes[] = {
      {640.5f, 590, "12.80 km, 200 m\nLayer 4: Strombolian Tephra, 200 m thick"},
      {640.5f, 582, "12.80 km, 360 m\nLayer 2: Mafic Lava, 90 m thick"},
      {640.5f, 584.75f, "12.80 km, 305 m\nLayer 5: Sediments, 10 m thick"},
      {640.5f, 599, "12.80 km, 20 m\nLayer 1: Mafic Lava, 100 m thick"},
      {640.5f, 300, "12.80 km, 6000 m"},
      {640.5f, 620, "12.80 km, -400 m\nBasement"},
      // The section's edges: the first and last columns, the top and the bottom of the picture.
      {0, 0, "0.02 km, 12000 m"},
      {-40, 583, "0.02 km, 340 m\nLayer 2: Mafic Lava, 100 m thick"},
      {-40, 595, "0.02 km, 100 m\nLayer 4: Strombolian Tephra, 200 m thick"},
      {1280, 690, "25.60 km, -1800 m\nBasement"},
      {1e9f, 583, "25.60 km, 340 m\nLayer 2: Mafic Lava, 90 m thick"},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(readoutAtPoint(*st, p.x, p.y), p.text) << p.x << "," << p.y;
  EXPECT_EQ(readoutOfColumn(*st, 640), "12.80 km, 400 m\nLayer 2: Mafic Lava, 90 m thick");
  EXPECT_EQ(readoutOfColumn(*st, 1), "0.02 km, 400 m\nLayer 2: Mafic Lava, 100 m thick");
}

// A pixel row shows the youngest layer that reaches into it, as the renderer draws every layer at
// least one row high: a layer thinner than the row is what the row shows, and says so.
TEST(Readout, APixelRowNamesTheLayerItsPixelsShow) {
  const auto st = fixture({{12, 10}, {6, 10.4f}, {13, 20}});
  // A row of 2.4 elevation units, as at the window's first size, across the thin layer.
  EXPECT_EQ(readoutAt(*st, 640, 8.8f, 11.2f), "12.80 km, 200 m\nLayer 3: Mafic Lava, 192 m thick");
  EXPECT_EQ(readoutAt(*st, 640, 9.0f, 10.3f), "12.80 km, 193 m\nLayer 2: Silicic Lava, 8 m thick");
  // A row that reaches the next layer's bottom edge shows that layer.
  EXPECT_EQ(readoutAt(*st, 640, 8.0f, 10.4f), "12.80 km, 184 m\nLayer 3: Mafic Lava, 192 m thick");
  EXPECT_EQ(readoutAt(*st, 640, 5.0f, 7.4f), "12.80 km, 124 m\nLayer 1: Mafic Lava, 200 m thick");
  // A row whose bottom edge is a layer's top holds none of it: the row just above the ground.
  EXPECT_EQ(readoutAt(*st, 640, 20.0f, 22.4f), "12.80 km, 424 m");
  // The row just under a layer still holds its bottom edge's cell.
  EXPECT_EQ(readoutAt(*st, 640, -2.4f, 0.0f), "12.80 km, -24 m\nLayer 1: Mafic Lava, 200 m thick");
  EXPECT_EQ(readoutAt(*st, 640, -4.8f, -2.4f), "12.80 km, -72 m\nBasement");
}

}  // namespace
}  // namespace tovan
