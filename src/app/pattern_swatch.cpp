#include "app/pattern_swatch.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "model/patterns.h"
#include "platform/controls.h"
#include "platform/qt/qt_plot.h"

namespace tovan {

PatternSwatch::PatternSwatch(const Control& swatch, const Control& patterns, const QtPlot& plot,
                             QWidget* parent)
    : QFrame(parent), swatch_(swatch), patterns_(patterns), plot_(plot) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void PatternSwatch::paintEvent(QPaintEvent* e) {
  const Pattern pattern = patternOfColour(swatch_.color());
  if (patterns_.checked() && swatch_.color() >= 0 && pattern != Pattern::None) {
    // The background is the swatch's colour already: the ink goes over it, pixel by pixel as
    // the section's does, a pixel as many units as one of the section's pixels.
    const QRect inside = contentsRect();
    QImage ink(inside.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    const double unitsPerColumn = kPlotWidth / static_cast<double>(std::max(plot_.widthPx(), 1));
    const double unitsPerRow = kPlotHeight / static_cast<double>(std::max(plot_.heightPx(), 1));
    const QRgb rgb = 0xFF000000u | paletteRgb(patternInk(swatch_.color()));
    for (int r = 0; r < ink.height(); ++r)
      for (int p = 0; p < ink.width(); ++p)
        if (patternInks(pattern, (p + 0.5) * unitsPerColumn, (r + 0.5) * unitsPerRow))
          ink.setPixel(p, r, rgb);
    QPainter painter(this);
    painter.drawImage(inside.topLeft(), ink);
  }
  QFrame::paintEvent(e);
}

}  // namespace tovan
