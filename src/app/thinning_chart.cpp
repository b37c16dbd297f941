/*
 * Charts how a layer thins away from its vent, in a dialog that can also copy the points and
 * export the drawing. chooseLayer() measures a layer into thinning_, which the view on screen, the
 * line of fits, the CSV and the exported files all read, so they agree with each other. The view
 * holds a reference to that optional and paints whatever it contains at the time. refresh() must
 * be called after the section changes: it rebuilds the list of layers and measures again. The
 * screen and both file formats share paintThinningChart().
 */
#include "app/thinning_chart.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "model/deposit_kinds.h"
#include "model/sim_state.h"

namespace tovan {
namespace {

// A composed text in the chosen language: the window's translator is the application's.
QString rendered(const Text& text) {
  // Arguments may be composed texts themselves, so each is rendered first and the finished strings
  // go into the translated pattern. A text without a context is used as it stands, untranslated.
  std::vector<std::string> args;
  for (const Text& a : text.args) args.push_back(rendered(a).toStdString());
  const std::string pattern =
      text.context ? QCoreApplication::translate(text.context, text.source.c_str()).toStdString()
                   : text.source;
  return QString::fromStdString(fillPlaces(pattern, args));
}

const QColor kDownwind(200, 0, 0);
const QColor kUpwind(0, 0, 200);

class ChartView : public QWidget {
 public:
  // Keeps a reference, not a copy: the optional must outlive the view, and a new value shows at
  // the next update() without being handed over. While it is empty the view is plain white.
  ChartView(const std::optional<Thinning>& t, QWidget* parent) : QWidget(parent), t_(t) {
    setMinimumSize(520, 340);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (t_) paintThinningChart(painter, QRectF(rect()), *t_);
  }

 private:
  const std::optional<Thinning>& t_;
};

}  // namespace

void paintThinningChart(QPainter& painter, const QRectF& area, const Thinning& t) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, Qt::white);
  // The start values matter when there are few points or none: 0.1 km keeps the division by maxKm
  // away from zero, and maxM stays 0 if no point has a thickness.
  double maxKm = 0.1, minM = 1e9, maxM = 0;
  for (const ThinningSide* side : {&t.downwind, &t.upwind})
    for (const ThinningPoint& p : side->points) {
      maxKm = std::max(maxKm, p.distanceKm);
      minM = std::min(minM, p.thicknessM);
      maxM = std::max(maxM, p.thicknessM);
    }
  // With nothing to measure, 20 m gives the axis a valid range: lo is 1 and hi is 2, an empty
  // chart from 10 to 100 m.
  if (maxM <= 0) minM = maxM = 20;
  // Whole decades of metres, at least one.
  const double lo = std::floor(std::log10(minM)),
               hi = std::max(lo + 1, std::ceil(std::log10(maxM)));
  // The margins hold the texts drawn outside the frame: thickness labels on the left, the axis
  // title above, distances and their title below.
  const QRectF plot = area.adjusted(70, 30, -20, -50);
  const auto px = [&](double km) { return plot.left() + km / maxKm * plot.width(); };
  // Equal ratios of thickness take equal heights. For points from 0.3 to 45 m, lo is -1 and hi is
  // 2, so 1 m lies a third of the way up: (0 + 1) / 3.
  const auto py = [&](double m) {
    return plot.bottom() - (std::log10(m) - lo) / (hi - lo) * plot.height();
  };
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(plot);
  // Decades labelled, 2 and 5 between them ticked.
  for (double d = lo; d <= hi; d += 1) {
    for (const double f : {1.0, 2.0, 5.0}) {
      const double m = f * std::pow(10.0, d);
      // In the top decade only the factor 1 fits; 2 and 5 would lie above the frame. The small
      // allowance keeps the top label when log10 of the power comes out a hair over hi.
      if (std::log10(m) > hi + 1e-9) break;
      const double y = py(m);
      painter.setPen(QPen(f == 1 ? Qt::black : Qt::gray, 1));
      painter.drawLine(QPointF(plot.left() - (f == 1 ? 6 : 3), y), QPointF(plot.left(), y));
      if (f == 1)
        painter.drawText(
            QRectF(area.left(), y - 8, 60, 16), Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("Tovan", "%1 m").arg(QString::number(m, 'g', 6)));
    }
  }
  // Keeps the labels from crowding: 12 km is marked every 2 km, 3 km every 0.5 km, and 0.8 km
  // every 0.1 km.
  const double step = maxKm > 10 ? 2 : maxKm > 4 ? 1 : maxKm > 1 ? 0.5 : 0.1;
  painter.setPen(QPen(Qt::black, 1));
  // Repeated adding of a step such as 0.1 gathers rounding error; the allowance keeps a last tick
  // that falls right on maxKm.
  for (double km = 0; km <= maxKm + 1e-9; km += step) {
    const double x = px(km);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 5));
    painter.drawText(QRectF(x - 30, plot.bottom() + 6, 60, 16), Qt::AlignHCenter,
                     QString::number(km, 'g', 4));
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + 24, plot.width(), 18), Qt::AlignHCenter,
                   QCoreApplication::translate("Tovan", "Distance from the vent (km)"));
  painter.drawText(QRectF(area.left() + 4, area.top() + 6, area.width(), 18), Qt::AlignLeft,
                   QCoreApplication::translate("Tovan", "Thickness (m), logarithmic"));
  // The fitted line is not considered when the axis range is chosen, so near the vent it may rise
  // above the top decade. The clip cuts it at the frame.
  painter.setClipRect(plot);
  for (const ThinningSide* side : {&t.downwind, &t.upwind}) {
    const QColor colour = side == &t.downwind ? kDownwind : kUpwind;
    // Downwind filled, upwind hollow, so that where they coincide both show.
    const bool down = side == &t.downwind;
    painter.setPen(down ? Qt::NoPen : QPen(colour, 1));
    painter.setBrush(down ? QBrush(colour) : Qt::NoBrush);
    for (const ThinningPoint& p : side->points)
      painter.drawEllipse(QPointF(px(p.distanceKm), py(p.thicknessM)), down ? 2.2 : 3.5,
                          down ? 2.2 : 3.5);
    // A side without a fit still shows its points, only without a line.
    if (!side->fit) continue;
    double far = 0;
    for (const ThinningPoint& p : side->points) far = std::max(far, p.distanceKm);
    // The fit is of the natural logarithm of thickness against distance, hence exp(). With a slope
    // of -0.5 per km, each kilometre leaves about 61% of the thickness. On the logarithmic axis
    // this is a straight line, so two ends are enough; it stops at this side's farthest point.
    const auto fitted = [&](double km) {
      return std::exp(side->fit->intercept + side->fit->slope * km);
    };
    painter.setPen(QPen(colour, 2, Qt::DashLine));
    painter.drawLine(QPointF(px(0), py(fitted(0))), QPointF(px(far), py(fitted(far))));
  }
  painter.setClipping(false);
  // The legend: each series with what its fit says.
  int row = 0;
  for (const ThinningSide* side : {&t.downwind, &t.upwind}) {
    const bool down = side == &t.downwind;
    painter.setPen(QPen(down ? kDownwind : kUpwind, 1));
    const QString line = down ? QCoreApplication::translate("Tovan", "Downwind: %1")
                              : QCoreApplication::translate("Tovan", "Upwind: %1");
    painter.drawText(QRectF(plot.left() + 6, plot.top() + 6 + 16 * row++, plot.width() - 12, 16),
                     Qt::AlignRight, line.arg(rendered(fitText(*side))));
  }
  painter.restore();
}

ThinningChartWindow::ThinningChartWindow(const SimState& st, QWidget* parent)
    : QDialog(parent), st_(st) {
  setWindowTitle(QCoreApplication::translate("Tovan", "Thinning Chart"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QCoreApplication::translate("Tovan", "Layer:"), this));
  layers_ = new QComboBox(this);
  top->addWidget(layers_, 1);
  layout->addLayout(top);
  chart_ = new ChartView(thinning_, this);
  layout->addWidget(chart_, 1);
  fits_ = new QLabel(this);
  fits_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(fits_);
  auto* buttons = new QHBoxLayout;
  auto* copy = new QPushButton(QCoreApplication::translate("Tovan", "&Copy"), this);
  auto* png = new QPushButton(QCoreApplication::translate("Tovan", "Export &PNG..."), this);
  auto* svg = new QPushButton(QCoreApplication::translate("Tovan", "Export &SVG..."), this);
  auto* close = new QPushButton(QCoreApplication::translate("Tovan", "Close"), this);
  for (QPushButton* b : {copy, png, svg}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(copy, &QPushButton::clicked, this, [this] { copyCsv(); });
  connect(png, &QPushButton::clicked, this, [this] {
    exportAs(QCoreApplication::translate("Tovan", "PNG pictures (*.png)"), QStringLiteral(".png"));
  });
  connect(svg, &QPushButton::clicked, this, [this] {
    exportAs(QCoreApplication::translate("Tovan", "SVG pictures (*.svg)"), QStringLiteral(".svg"));
  });
  // Close only hides the dialog, so the layer picked is still there when it is shown again.
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  // activated comes only from a person's choice, not from setCurrentIndex(). That is why
  // chooseLayer() can set the list during a refresh without the layer being recorded as picked.
  connect(layers_, &QComboBox::activated, this, [this](int) {
    picked_ = layers_->currentData().toInt();
    chooseLayer(picked_);
  });
  refresh();
}

int ThinningChartWindow::layer() const {
  return thinning_ ? thinning_->layer : 0;
}

// Leaves picked_ alone, so a layer shown by default goes on following the youngest one. A number
// missing from the list leaves the list's selection as it was.
void ThinningChartWindow::chooseLayer(int k) {
  thinning_ = thinningOf(st_, k);
  const int index = layers_->findData(k);
  if (index >= 0) layers_->setCurrentIndex(index);
  if (thinning_) {
    // Both fit texts go in with a single arg() call, so that a place mark inside the first could
    // not be filled by the second.
    fits_->setText(
        QCoreApplication::translate("Tovan", "Layer %1. Downwind: %2. Upwind: %3.")
            .arg(k)
            .arg(rendered(fitText(thinning_->downwind)), rendered(fitText(thinning_->upwind))));
  } else {
    fits_->setText(QCoreApplication::translate("Tovan", "There is no layer to chart."));
  }
  chart_->update();
}

void ThinningChartWindow::refresh() {
  layers_->clear();
  // Youngest first, so a row's index is not its layer: with five layers, row 0 is layer 5. Each
  // item therefore carries the layer number as its data, which the lookups use.
  for (int k = st_.curPhase; k >= 1; --k) {
    const std::string_view kind = depositKind(k, st_.layerColor[static_cast<size_t>(k)]);
    layers_->addItem(QStringLiteral("%1: %2").arg(k).arg(
                         QCoreApplication::translate("Tovan", std::string(kind).c_str())),
                     k);
  }
  // A layer a person picked stays charted while it is there; else the youngest Plinian layer.
  if (picked_ > st_.curPhase) picked_ = 0;
  // A pick dropped because its layer is gone is forgotten for good: it does not come back if the
  // section later grows to that number again.
  chooseLayer(picked_ ? picked_ : youngestTephra(st_));
}

void ThinningChartWindow::copyCsv() {
  if (thinning_)
    QApplication::clipboard()->setText(QString::fromStdString(thinningCsv(*thinning_)));
}

// The path's ending chooses the format: .svg in either case gives SVG, and anything else is
// written as PNG. Files have a fixed size of 800 x 500, whatever the dialog's size.
bool ThinningChartWindow::exportTo(const QString& path) {
  if (!thinning_) return false;
  const QSize size(800, 500);
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QCoreApplication::translate("Tovan", "Thinning Chart"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    paintThinningChart(painter, QRectF(QPointF(0, 0), size), *thinning_);
    // The SVG document is completed when painting ends, so this result is part of the answer.
    return painter.end();
  }
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&image);
    paintThinningChart(painter, QRectF(image.rect()), *thinning_);
  }
  return image.save(path, "PNG");
}

void ThinningChartWindow::exportAs(const QString& filter, const QString& ending) {
  QString path =
      QFileDialog::getSaveFileName(this, QCoreApplication::translate("Tovan", "Export Chart"),
                                   QString(), filter, nullptr, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  // exportTo() goes by the ending, so the one belonging to the button is made sure of here:
  // "chart" becomes "chart.png", and "chart.png" under the SVG button becomes "chart.png.svg".
  if (!path.endsWith(ending, Qt::CaseInsensitive)) path += ending;
  if (!exportTo(path))
    fits_->setText(
        QCoreApplication::translate("Tovan", "The chart could not be written to %1").arg(path));
}

}  // namespace tovan
