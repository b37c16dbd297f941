// The measures a script can print (slope, measure, thinning, energyline) and the views it can
// choose (the energy line, the vertical exaggeration), which never change the section.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/script_run.h"

namespace tovan {
namespace {

std::vector<std::string> linesStarting(const std::string& text, const std::string& head) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(head, 0) == 0) out.push_back(line.substr(head.size()));
  return out;
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  if (!line.empty() && line.back() == ',') out.emplace_back();
  return out;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A steep dome of 3200 m at 12.8 km whose flank slides right from a scarp at 13.5 km.
const char* kDomeAndCollapse =
    "seed 5\n"
    "choose mnuDome\nclick Command1\nerupt until burst 40\n"
    "choose mnuCol\ntype txtCtop 12.8\ntype txtCbase 13.5\ntype txtStr 0.2\nclick Command1\n"
    "erupt\n";

TEST(BatchMeasures, SlopeAndMeasureReadTheSectionAtTrueScale) {
  const test::ScriptRun r = test::runScript(
      "slope 3\nmeasure 1 0 2 1000\nmeasure 2 500 1.5 0\n"
      "seed 5\nchoose mnuDome\nclick Command1\nerupt until burst 40\n"
      "slope 13.2\nchoose mnuVex10\nslope 13.2\nslope 3 4\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(linesStarting(r.out, "measure: "),
            (std::vector<std::string>{"1.000,1000.0,45.0", "0.500,-500.0,-45.0"}));
  const auto slopes = linesStarting(r.out, "slope: ");
  ASSERT_EQ(slopes.size(), 3u);
  EXPECT_EQ(slopes[0], "0.0");             // an empty section is flat
  EXPECT_LT(std::stod(slopes[1]), -20.0);  // the dome's right flank falls to the right
  EXPECT_EQ(slopes[2], slopes[1]);         // whatever the exaggeration
  EXPECT_NE(r.err.find("use 'slope X'"), std::string::npos) << r.err;
}

// The collapse's line falls from its summit over the scarp top; the flow's from above its vent.
TEST(BatchMeasures, TheEnergyLineIsTheLastFlowsOrCollapses) {
  const test::ScriptRun none = test::runScript("energyline\n");
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("no pyroclastic flow or sector collapse has run"), std::string::npos);

  const test::ScriptRun r = test::runScript(std::string(kDomeAndCollapse) +
                                            "energyline\nprint collapseSummit\n"
                                            "choose mnuPfs\ntype txtStr 0.3\nclick Command1\n"
                                            "erupt until burst 4\nenergyline\nundo\nenergyline\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = linesStarting(r.out, "energyline: ");
  ASSERT_EQ(lines.size(), 3u);
  const auto collapse = fields(lines[0]);
  ASSERT_EQ(collapse.size(), 6u) << lines[0];
  EXPECT_EQ(collapse[0], "12.80");
  const auto summit = linesStarting(r.out, "collapseSummit=");
  ASSERT_EQ(summit.size(), 1u);
  EXPECT_DOUBLE_EQ(std::stod(collapse[1]), 20 * std::stod(summit[0]));
  EXPECT_EQ(collapse[2], "0.20");
  EXPECT_GT(std::stod(collapse[3]), 13.5);  // beyond the scarp base, the way it slid
  ASSERT_FALSE(collapse[4].empty());
  // The deposit's own H/L, from the figures printed.
  const double drop = std::stod(collapse[1]);
  EXPECT_GT(std::stod(collapse[5]), 0.0);
  EXPECT_LT(std::stod(collapse[5]), drop / 1000.0 / (std::stod(collapse[4]) - 12.8));

  const auto flow = fields(lines[1]);
  ASSERT_EQ(flow.size(), 6u);
  EXPECT_EQ(flow[0], "12.80");
  EXPECT_EQ(flow[2], "0.30");
  EXPECT_GT(std::stod(flow[1]), std::stod(collapse[1]));  // the column's collapse, above the vent
  // Undo takes the flow back: the collapse's line is the last one again.
  EXPECT_EQ(lines[2], lines[0]);
}

TEST(BatchMeasures, ThinningGivesBothSidesAndTheirPoints) {
  const test::ScriptRun none = test::runScript("thinning\n");
  EXPECT_NE(none.err.find("there is no Plinian layer to measure"), std::string::npos) << none.err;

  const test::ScriptRun r = test::runScript(
      "seed 13\nchoose mnuPlin\ntype txtWind -8\nclick Command1\nerupt until burst 5\n"
      "thinning\nthinning 1\nthinning 2\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("there is no layer '2': the section has 1"), std::string::npos) << r.err;
  const auto sides = linesStarting(r.out, "thinning: ");
  ASSERT_EQ(sides.size(), 4u);
  EXPECT_EQ(sides[0], sides[2]);  // the youngest Plinian layer is layer 1
  const auto down = fields(sides[0]), up = fields(sides[1]);
  ASSERT_EQ(down.size(), 4u);
  EXPECT_EQ(down[0], "downwind");
  EXPECT_EQ(up[0], "upwind");
  const auto points = linesStarting(r.out, "point: ");
  size_t downPoints = 0;
  for (const std::string& p : points) downPoints += p.rfind("downwind,", 0) == 0;
  EXPECT_EQ(points.size(), 2 * (std::stoul(down[1]) + std::stoul(up[1])));
  EXPECT_EQ(downPoints, 2 * std::stoul(down[1]));
}

// Any layer may be measured: the avalanche slid right, so nothing lies left of its scarp top.
TEST(BatchMeasures, ASideWithFewerThanTwoPointsHasNoFit) {
  const test::ScriptRun r = test::runScript(std::string(kDomeAndCollapse) + "thinning 2\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto sides = linesStarting(r.out, "thinning: ");
  ASSERT_EQ(sides.size(), 2u);
  EXPECT_NE(fields(sides[0])[1], "0") << sides[0];
  EXPECT_EQ(sides[1], "upwind,0,,");
  for (const std::string& p : linesStarting(r.out, "point: "))
    EXPECT_EQ(p.rfind("downwind,", 0), 0u) << p;
}

// The views change what is drawn and exported, never the section; Vex items act as one choice.
TEST(BatchMeasures, OverlaysAndExaggerationAreViewsOnly) {
  const std::string dir = ::testing::TempDir();
  const std::string plain = dir + "/plain.svg", shown = dir + "/shown.svg";
  const test::ScriptRun r = test::runScript(
      std::string(kDomeAndCollapse) + "core 13\nexport " + plain +
      " 320x172\nchoose mnuEnergy\nchoose mnuVex5\nprint mnuEnergy.checked mnuVex1.checked "
      "mnuVex5.checked\nexport " +
      shown + " 320x172\ncore 13\nchoose mnuVex2\nprint mnuVex5.checked mnuVex2.checked\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto cores = linesStarting(r.out, "core: ");
  ASSERT_EQ(cores.size() % 2, 0u);
  EXPECT_EQ(std::vector<std::string>(cores.begin(), cores.begin() + cores.size() / 2),
            std::vector<std::string>(cores.begin() + cores.size() / 2, cores.end()));
  EXPECT_NE(r.out.find("mnuEnergy.checked=1\nmnuVex1.checked=0\nmnuVex5.checked=1\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("mnuVex5.checked=0\nmnuVex2.checked=1\n"), std::string::npos);
  EXPECT_NE(readFile(plain), readFile(shown));
  std::remove(plain.c_str());
  std::remove(shown.c_str());
}

}  // namespace
}  // namespace tovan
