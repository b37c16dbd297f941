#include "model/section.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "model/layer_rows.h"
#include "model/patterns.h"
#include "model/program.h"
#include "model/section_aids.h"
#include "model/sound_player.h"

namespace tovan {
namespace {

using namespace colour;

void drawScale(Plot& plot) {
  plot.setPenWidth(2);
  plot.box(1, 601, 1280, 660, kBlue);
  plot.line(1, 640, 1280, 640, kBrightWhite);
  for (int x = 0; x <= 1250; x += 50) {
    const int tickX = x == 0 ? 1 : x;
    const bool longTick = x % 250 == 0;
    plot.line(static_cast<float>(tickX), 640, static_cast<float>(tickX), longTick ? 656.f : 646.f,
              kBrightWhite);
  }
  struct Label {
    float x;
    const char* text;
  };
  static constexpr Label kLabels[] = {{0, "0"},    {244, "5"},  {488, "10"}, {610, "km"},
                                      {738, "15"}, {988, "20"}, {1238, "25"}};
  for (const Label& label : kLabels) plot.text(label.x, 660, label.text, kBrightWhite);
}

// Each cell of pixel columns gets the rows its youngest layers show, one run at a time.
void fillLayerRuns(const SimState& st, LayerRows& rows, Plot& plot) {
  std::vector<Plot::PixelRun> pixels;
  for (size_t i = 0; i < rows.cells().size(); ++i) {
    pixels.clear();
    for (const LayerRun& run : rows.keptRuns(i))
      pixels.push_back({run.row0, run.row1, st.layerColor[static_cast<size_t>(run.layer)]});
    const LayerRows::Cell& cell = rows.cells()[i];
    plot.fillRuns(cell.c0, cell.c1, pixels.data(), pixels.size());
  }
}

// Layer by layer, a line up each column where the layer is present, younger over older; or the
// same pixels as runs, each once, on a surface that fills them, straight into its pixels where it
// hands them out, with the boundaries when asked. Returns whether the boundaries were drawn.
bool drawLayers(const SimState& st, LayerRows& rows, Plot& plot, bool boundaries) {
  plot.setPenWidth(1);
  if (const Plot::Pixels pixels = plot.pixels(); pixels.bits) {
    std::array<uint32_t, kMaxLayers + 1> rgb;
    for (int k = 0; k <= st.curPhase; ++k)
      rgb[static_cast<size_t>(k)] = 0xFF000000u | paletteRgb(st.layerColor[static_cast<size_t>(k)]);
    rows.paint(pixels, rgb,
               boundaries ? std::optional(0xFF000000u | paletteRgb(kBlack)) : std::nullopt);
    return boundaries;
  }
  if (plot.fillsRuns()) {
    fillLayerRuns(st, rows, plot);
    return false;
  }
  for (int k = 1; k <= st.curPhase; ++k) {
    const auto& below = st.layerTop.layer(k - 1);
    const auto& top = st.layerTop.layer(k);
    const int color = st.layerColor[static_cast<size_t>(k)];
    for (size_t x = 1; x <= kColumns; ++x) {
      if (top[x] > below[x])
        plot.line(static_cast<float>(x), kDatumY - below[x], static_cast<float>(x),
                  kDatumY - top[x], color);
    }
  }
  return false;
}

void drawVent(const SimState& st, Plot& plot, int k) {
  const int col = st.ventCol[static_cast<size_t>(k)];
  if (col <= 0 || col > kColumns) return;
  drawVentMark(plot, col, st.ventElev[static_cast<size_t>(k)]);
}

void drawVents(const SimState& st, Plot& plot) {
  plot.setPenWidth(1);
  for (int k = 1; k < st.curPhase; ++k) drawVent(st, plot, k);
  plot.setPenWidth(2);
  drawVent(st, plot, st.curPhase);
}

// The whole picture but for the final processing of events.
void drawPicture(const SimState& st, Plot& plot, const SectionAids& aids) {
  plot.clear();
  drawScale(plot);
  // The rows each layer shows, found once for the layers and their boundaries.
  LayerRows rows(st, plot.pixelWidth(), plot.pixelHeight());
  const bool boundaries = aids.layerBoundaries && st.curPhase > 0;
  const bool patterns = aids.patterns && st.curPhase > 0;
  // The patterns lie under the boundaries, so the boundaries join the layers' pass only without
  // them.
  const bool drawn = drawLayers(st, rows, plot, boundaries && !patterns);
  if (patterns) drawPatterns(st, rows, plot);
  if (boundaries && !drawn) drawLayerBoundaries(rows, plot);
  if (st.curPhase > 0) drawVents(st, plot);
  if (aids.elevationScale) drawElevationScale(plot, aids.ink);
}

}  // namespace

void drawVentMark(Plot& plot, int column, float ventElev) {
  const float x = static_cast<float>(column);
  if (ventElev > 0) plot.line(x, kDatumY, x, std::min(601 - ventElev, kDatumY), kBlack);
  plot.line(x, 620, x, 601, kRed);
}

void drawVentRow(Plot& plot, int column, float ventElev, int row) {
  const float x = static_cast<float>(column), y = static_cast<float>(row);
  if (row >= 601 && row <= 620)
    plot.line(x, y, x, y, kRed);
  else if (ventElev > 0 && y <= kDatumY && y >= 601 - ventElev)
    plot.line(x, y, x, y, kBlack);
}

void drawDistanceScale(Plot& plot) {
  drawScale(plot);
}

void drawLaid(Plot& plot, int column, float from, float to, int color) {
  const float x = static_cast<float>(column);
  plot.line(x, kDatumY - from, x, kDatumY - to, color);
}

SectionAids aidsOf(const Form& f) {
  SectionAids aids;
  aids.elevationScale = f.mnuElev.checked();
  aids.layerBoundaries = f.mnuBound.checked();
  aids.patterns = f.mnuPatterns.checked();
  return aids;
}

void paintSection(const SimState& st, Plot& plot, const SectionAids& aids) {
  drawPicture(st, plot, aids);
}

void repaintSection(Program& program) {
  Plot& plot = *program.sv.plot;
  plot.beginWholePicture();
  drawPicture(program.st, plot, aidsOf(program.form));
  plot.setPersistent(false);
}

void redrawSection(Program& program) {
  SimState& st = program.st;
  Plot& plot = *program.sv.plot;
  // What the screen shows while the picture is drawn is not looked at: it yields only once the
  // picture is whole.
  plot.beginWholePicture();
  drawPicture(st, plot, aidsOf(program.form));
  if (st.curPhase > 0) program.yield();
  plot.setPersistent(false);
  program.form.activityPanel.setText(TOVAN_TEXT("Tovan", "Dormant    "));
  // A halted run keeps its halted mark until the run ends: the dike may cool for a while yet.
  if (!program.form.mnuAuto.checked() && program.haltedAt < 0)
    program.form.messageLine.setText(TOVAN_TEXT("Tovan", "Select Erupt Parameters"));
  if (program.form.mnuSound.checked() && st.wavPath != soundFile(program, "opening.wav"))
    stopSound(program);
  if (program.sectionRedrawn) program.sectionRedrawn();
  program.yield();
}

}  // namespace tovan
