#include "model/overlays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "platform/plot.h"

namespace tovan {

int exaggerationOf(const Form& f) {
  for (const ExaggerationItem& item : kExaggerationItems)
    if ((f.*(item.item)).checked()) return item.factor;
  return 1;
}

std::optional<EnergyLine> shownEnergyLine(const SimState& st, const Form& f) {
  if (!f.mnuEnergy.checked()) return std::nullopt;
  return energyLineOf(st);
}

std::vector<std::string> energyLineLabels(const EnergyLine& line) {
  std::vector<std::string> labels{"H/L " + formatFixed(line.heim, 2)};
  if (line.depositHL) labels.push_back("deposit " + formatFixed(*line.depositHL, 2));
  return labels;
}

void paintOverlays(const SimState& st, Plot& plot, const Form& f, int factor) {
  const auto line = shownEnergyLine(st, f);
  if (!line) return;
  plot.setPenWidth(2);
  // Dashes of 12 columns with gaps of 8, so the line is not taken for a deposit's edge.
  const int end = line->reachColumn;
  for (int x = line->sourceColumn; line->dir > 0 ? x < end : x > end; x += 20 * line->dir) {
    const int to = line->dir > 0 ? std::min(x + 12, end) : std::max(x - 12, end);
    plot.line(static_cast<float>(x), shownY(line->elevationAt(x), factor), static_cast<float>(to),
              shownY(line->elevationAt(to), factor), colour::kYellow);
  }
  plot.setPenWidth(1);
  // Written above the line's end, on the side it came from, inside the picture: the set H/L,
  // and below it the deposit's own. The text is drawn in pixels, so its room is too.
  const float unitsPerPixelX = kPlotWidth / static_cast<float>(std::max(plot.pixelWidth(), 1));
  const float unitsPerPixelY = kPlotHeight / static_cast<float>(std::max(plot.pixelHeight(), 1));
  const float width = 100.0f * unitsPerPixelX, lineHeight = 14.0f * unitsPerPixelY;
  const float y = std::max(lineHeight, shownY(line->elevationAt(end), factor) - 2.5f * lineHeight);
  const float x = std::clamp(static_cast<float>(end) + (line->dir > 0 ? -width : 4.0f), 2.0f,
                             kPlotWidth - width);
  float row = y;
  for (const std::string& label : energyLineLabels(*line)) {
    plot.text(x, row, label, colour::kYellow);
    row += lineHeight;
  }
}

std::unique_ptr<SimState> exaggeratedCopy(const SimState& st, int factor) {
  auto copy = std::make_unique<SimState>(st);
  const auto stretch = [factor](float& e) {
    if (e > 0) e *= static_cast<float>(factor);
  };
  for (float& e : copy->surface) stretch(e);
  for (int k = 0; k <= kMaxLayers; ++k)
    for (int x = 0; x <= kColumns; ++x) stretch(copy->layerTop(x, k));
  for (float& e : copy->ventElev) stretch(e);
  return copy;
}

void drawTrueElevationScale(Plot& plot, int factor, int ink) {
  // A tick every 500 m at 1x and 2x, every 100 m beyond; every second one labelled.
  const int step = factor <= 2 ? 25 : 5;
  plot.setPenWidth(1);
  plot.line(1, kDatumY, 1, 0, ink);
  for (int units = step, n = 1;; units += step, ++n) {
    const float y = shownY(static_cast<float>(units), factor);
    if (y <= 0) break;
    const bool labelled = n % 2 == 0;
    plot.line(1, y, labelled ? 12.f : 6.f, y, ink);
    if (labelled) plot.text(6, y + 1, std::to_string(units * 20) + " m", colour::kBrightWhite);
  }
}

}  // namespace tovan
