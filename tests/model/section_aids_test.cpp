// The reading aids of Options over the section: the metre scale and the layer boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fakes/fakes.h"
#include "model/picture.h"
#include "model/section.h"

namespace tovan {
namespace {

using Call = test::RecordingPlot::Call;

// A started program whose section holds the given layers, one top everywhere, no vents.
struct Aids : test::StartedProgram {
  void layers(std::initializer_list<std::pair<int, float>> colourAndTop) {
    int k = 0;
    for (const auto& [colour, top] : colourAndTop) {
      ++k;
      st.layerColor[static_cast<size_t>(k)] = static_cast<int16_t>(colour);
      for (int x = 1; x <= kColumns; ++x) st.layerTop(x, k) = top;
    }
    st.curPhase = static_cast<int16_t>(k);
  }
  std::vector<Call> redraw() {
    rig.plot.calls.clear();
    redrawSection(rig.c());
    return rig.plot.calls;
  }
  static std::vector<Call> black(const std::vector<Call>& calls) {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.op == "line" && c.value == colour::kBlack) out.push_back(c);
    return out;
  }
  static bool has(const std::vector<Call>& calls, const Call& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

Call line(float x1, float y1, float x2, float y2, int c) {
  return {"line", x1, y1, x2, y2, c, {}};
}

TEST_F(Aids, OffAtFirstThePictureIsTheSectionAlone) {
  EXPECT_FALSE(f.mnuElev.checked());
  EXPECT_FALSE(f.mnuBound.checked());
  layers({{12, 10}, {12, 20}});
  const std::vector<Call> drawn = redraw();
  test::RecordingPlot alone;
  paintSection(st, alone);
  // The redraw is the plain painting between its switches to and from the persistent picture.
  ASSERT_EQ(drawn.size(), alone.calls.size() + 2);
  EXPECT_TRUE(std::equal(alone.calls.begin(), alone.calls.end(), drawn.begin() + 1));
  EXPECT_TRUE(black(drawn).empty());
}

TEST_F(Aids, ElevationScaleStandsOverEverythingAndLeavesTheStatusAlone) {
  layers({{12, 30}});
  st.ventCol[1] = 1;  // a feeder at the left edge, under the scale
  st.ventElev[1] = 30;
  f.messageLine.setText("Hawaiian (Basaltic) Lava Eruption");
  rig.plot.calls.clear();
  f.mnuOpt.click();
  f.mnuElev.click();
  EXPECT_TRUE(f.mnuElev.checked());
  EXPECT_EQ(f.messageLine.text(), "Hawaiian (Basaltic) Lava Eruption");
  const std::vector<Call>& calls = rig.plot.calls;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), (Call{"persistent", 0, 0, 0, 0, 1, {}}));
  EXPECT_EQ(calls.back(), (Call{"persistent", 0, 0, 0, 0, 0, {}}));
  const auto axis = std::find(calls.begin(), calls.end(), line(1, 600, 1, 0, 15));
  const auto feeder = std::find(calls.begin(), calls.end(), line(1, 600, 1, 571, 0));
  ASSERT_NE(axis, calls.end());
  ASSERT_NE(feeder, calls.end());
  EXPECT_GT(axis, feeder) << "the scale is drawn over the vents";
  std::vector<std::string> labels;
  int ticks = 0;
  for (const Call& c : calls) {
    if (c.op == "text" && c.x1 == 6) {
      labels.push_back(c.text);
      EXPECT_EQ(c.y1, 600 - std::stoi(c.text) / 20 + 1) << c.text;
    }
    if (c.op == "line" && c.x1 == 1 && c.y1 == c.y2 && c.y1 < 600 && c.value == 15) {
      ++ticks;
      EXPECT_EQ(c.x2, static_cast<int>(600 - c.y1) % 50 == 0 ? 12 : 6) << c.y1;
    }
  }
  EXPECT_EQ(labels,
            (std::vector<std::string>{"1000 m", "2000 m", "3000 m", "4000 m", "5000 m", "6000 m",
                                      "7000 m", "8000 m", "9000 m", "10000 m", "11000 m"}));
  EXPECT_EQ(ticks, 23);  // every 500 m from 500 m to 11500 m

  f.mnuOpt.click();
  f.mnuElev.click();
  EXPECT_EQ(std::count(rig.plot.calls.begin(), rig.plot.calls.end(), line(1, 600, 1, 0, 15)), 1)
      << "unchecked, the next picture has none";
}

TEST_F(Aids, OnWhitePaperTheScaleIsBlack) {
  SectionAids aids;
  aids.elevationScale = true;
  test::RecordingPlot paper;
  paintPicture(st, paper, true, aids);
  EXPECT_TRUE(has(paper.calls, line(1, 600, 1, 0, 0)));
  EXPECT_TRUE(has(paper.calls, line(1, 550, 12, 550, 0)));
  for (const Call& c : paper.only("text")) EXPECT_EQ(c.value, 0) << c.text;
}

// The boundary pixels of a redraw with Layer Boundaries checked, as "column,row".
std::set<std::pair<int, int>> boundaryPixels(const std::vector<Call>& calls) {
  std::set<std::pair<int, int>> out;
  for (const Call& c : calls) {
    EXPECT_FALSE(c.op == "line" && c.value == colour::kBlack && c.y1 < 601)
        << "a boundary drawn a whole cell wide at " << c.x1 << "," << c.y1;
    if (c.op == "pixel" && c.value == colour::kBlack)
      out.emplace(static_cast<int>(c.x1), static_cast<int>(c.y1));
  }
  return out;
}

std::set<std::pair<int, int>> rows(int from, int to, std::initializer_list<int> rowList) {
  std::set<std::pair<int, int>> out;
  for (int p = from; p <= to; ++p)
    for (int row : rowList) out.emplace(p, row);
  return out;
}

TEST_F(Aids, BoundariesMarkTheTopOfALayerUnderAnotherWhereItStaysInSight) {
  f.mnuOpt.click();
  f.mnuBound.click();
  EXPECT_TRUE(f.mnuBound.checked());
  // At a pixel a unit, layer k paints the rows from 600 - its top to 600 - the top below it,
  // over the layers painted before it.
  struct Case {
    std::initializer_list<std::pair<int, float>> layers;
    std::initializer_list<int> marked;
    const char* what;
  } cases[] = {
      // A crater (layer 3) cut through layers 1 and 2 of one colour, and layer 4 filled it: the
      // fill shows from row 585 to 595, under layer 2 and over layer 1.
      {{{12, 10}, {12, 20}, {2, 5}, {10, 15}}, {585, 596}, "the fill and layer 1 under it"},
      // Layer 2 keeps one row of its own, 590, between layers 3 and 1: a line would hide it.
      {{{12, 10}, {13, 11}, {12, 12}}, {591}, "none on the thin layer"},
      {{{12, 10}}, {}, "none against the sky"},
      // Layer 1 runs past the picture's top under layer 2: nothing marks where the picture ends.
      {{{12, 650}, {13, 700}}, {}, "none at the picture's top"},
      // Layer 2 keeps the top row alone, over layer 1 which reaches it: layer 1's top is row 1.
      {{{12, 600}, {13, 700}}, {1}, "one under the picture's top row"},
  };
  for (const Case& c : cases) {
    layers(c.layers);
    // Column 1280 lies past the picture's edge, and no column paints pixel 0.
    EXPECT_EQ(boundaryPixels(redraw()), rows(1, 1279, c.marked)) << c.what;
  }
}

TEST_F(Aids, BoundariesAreOnePixelWideAtEverySize) {
  // One layer 200 m high, 80 m between columns 101 and 200; a younger one fills the low part.
  layers({{12, 10}, {13, 10}});
  for (int x = 101; x <= 200; ++x) st.layerTop(x, 1) = 4;
  for (int x = 101; x <= 200; ++x) st.layerTop(x, 2) = 6;
  f.mnuOpt.click();
  f.mnuBound.click();
  // Two pixels a unit: column x paints pixels 2x and 2x + 1, row y pixels 2y and 2y + 1.
  rig.plot.widthPx = 2560;
  rig.plot.heightPx = 1380;
  const auto marked = boundaryPixels(redraw());
  // Layer 1's top under the fill is one row, and its sides beside the fill (rows 1188 to 1192)
  // one pixel column each, in layer 1's own pixels next to the fill's.
  auto expected = rows(202, 401, {1193});
  for (int row = 1188; row <= 1192; ++row) expected.insert({{201, row}, {402, row}});
  EXPECT_EQ(marked, expected);

  // One pixel a unit: column x paints pixel x alone.
  rig.plot.widthPx = 1280;
  rig.plot.heightPx = 690;
  auto single = rows(101, 200, {597});
  for (int row = 594; row <= 596; ++row) single.insert({{100, row}, {201, row}});
  EXPECT_EQ(boundaryPixels(redraw()), single);
}

}  // namespace
}  // namespace tovan
