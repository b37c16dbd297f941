/*
 * Drills one column of the section and shows the result as a painted strip and as a table whose
 * row numbers are also the strip's band numbers. New data comes in through refresh(): it takes the
 * bands from the state, makes the rows from them, fills the table and then hands the bands to the
 * strip. Picking a table row moves the mark in the strip, and csv() reads the stored rows rather
 * than the table's cells. The window holds a reference to the state, which must outlive it.
 */
#include "app/drill_core_window.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/accessibility.h"
#include "app/widget_map.h"
#include "model/kinds.h"
#include "model/sim_state.h"

namespace tovan {
namespace {

constexpr int kScaleWidth = 58;    // the metre labels left of the strip
constexpr int kStripWidth = 48;    // the bands
constexpr int kMargin = 10;        // above and below
constexpr int kBasementStub = 24;  // the bottomless basement, drawn short

// A label every `step` metres, the smallest of 1, 2, 5 times a power of ten that leaves `minPx`
// pixels between labels.
double labelStep(double metresPerPixel, int minPx) {
  // With 0.5 metres per pixel and 60 pixels, least is 30: 2 and 5 are too small, step becomes 10,
  // 20 is too small and 50 is returned. With least at 7, step becomes 10 and the loop ends. The
  // result is never below 1, which suits labels printed without decimals.
  const double least = metresPerPixel * minPx;
  double step = 1;
  while (step < least) {
    if (step * 2 >= least) return step * 2;
    if (step * 5 >= least) return step * 5;
    step *= 10;
  }
  return step;
}

}  // namespace

StripLog::StripLog(QWidget* parent) : QWidget(parent) {
  setMinimumSize(kScaleWidth + kStripWidth + 2 * kMargin, 200);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

// The mark is cleared because the old index may mean another band now; a caller that wants it kept
// calls setSelected() afterwards.
void StripLog::setBands(std::vector<CoreBand> bands) {
  bands_ = std::move(bands);
  selected_ = -1;
  update();
}

QRect StripLog::stripRect() const {
  // The height is kept at one pixel or more, however low the widget is.
  return {kScaleWidth, kMargin, kStripWidth, std::max(height() - 2 * kMargin, 1)};
}

void StripLog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (bands_.empty()) return;
  const QRect strip = stripRect();
  const float surface = bands_.front().top;
  const float base = bands_.back().top;  // the top of the bottomless basement
  const double range = static_cast<double>(surface) - base;
  // The stub's height comes off first, so that the basement fits below the scaled bands. A strip
  // 224 pixels high leaves 200; with the surface at 60 and the base at 10 the scale is 4, and
  // elevation 35 lies 100 pixels below the strip's top.
  const int deposits = std::max(strip.height() - kBasementStub, 1);
  const double scale = range > 0 ? deposits / range : 0;  // pixels per elevation unit
  auto yOf = [&](float elevation) {
    return strip.top() + static_cast<int>(std::lround((surface - elevation) * scale));
  };

  for (size_t i = 0; i < bands_.size(); ++i) {
    const CoreBand& band = bands_[i];
    // Both edges are rounded from elevations, not added up from heights, so bands that share an
    // elevation meet without a gap. A band too thin for one pixel has y1 equal to y0 and is not
    // painted.
    const int y0 = yOf(band.top);
    const int y1 = band.bottomless() ? y0 + kBasementStub : yOf(band.bottom);
    if (y1 > y0)
      painter.fillRect(strip.left(), y0, strip.width(), y1 - y0, paletteColor(band.colour));
    // Two bands of one colour meet at a thin black line, as the section's layer boundaries do.
    if (i > 0 && bands_[i - 1].colour == band.colour && y1 > y0)
      painter.fillRect(strip.left(), y0, strip.width(), 1, Qt::black);
  }
  // The selected band, marked by bars on both sides so that its colour stays as it is.
  if (selected_ >= 0 && selected_ < static_cast<int>(bands_.size())) {
    const CoreBand& band = bands_[static_cast<size_t>(selected_)];
    const int y0 = yOf(band.top);
    const int y1 = band.bottomless() ? y0 + kBasementStub : yOf(band.bottom);
    const QColor mark(0, 0, 192);
    // Both bars stand two pixels clear of the strip: right() is the last pixel inside it, hence 3
    // here against 5 for a bar 3 wide on the left. A band too thin to be painted still gets a mark
    // one pixel high.
    painter.fillRect(strip.left() - 5, y0, 3, std::max(y1 - y0, 1), mark);
    painter.fillRect(strip.right() + 3, y0, 3, std::max(y1 - y0, 1), mark);
  }
  // Elevations in metres at the left, at steps that leave room for the labels.
  painter.setPen(palette().windowText().color());
  painter.setFont(uiFont(11, false));
  const int textHeight = painter.fontMetrics().height();
  auto label = [&](double metres, int y) {
    painter.drawLine(strip.left() - 6, y, strip.left() - 1, y);
    painter.drawText(QRect(0, y - textHeight / 2, strip.left() - 8, textHeight),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(metres, 'f', 0) + " m");
  };
  // With no height between surface and base, as when there is only the basement, a step cannot be
  // worked out (20 / scale would divide by zero), so one elevation is written.
  if (scale <= 0) {
    label(base * 20.0, strip.top());
    return;
  }
  // One elevation unit is 20 metres. At scale 4 a pixel is 5 metres; text 14 pixels high asks for
  // 28 pixels, so least is 140 and the step 200.
  const double step = labelStep(20.0 / scale, textHeight * 2);
  // Starts at the first multiple of the step at or above the base; the small allowance keeps a
  // label that falls exactly on the surface from being lost to rounding.
  for (double m = std::ceil(base * 20.0 / step) * step; m <= surface * 20.0 + 1e-6; m += step)
    label(m, yOf(static_cast<float>(m / 20.0)));
}

DrillCoreWindow::DrillCoreWindow(const SimState& st, QWidget* parent) : QDialog(parent), st_(st) {
  setModal(false);
  setFont(uiFont(12, false));
  strip_ = new StripLog(this);
  table_ = new QTableWidget(0, 4, this);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // A row of -1, sent when the table has no current cell, takes the mark away.
  connect(table_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { strip_->setSelected(row); });

  copy_ = new QPushButton(this);
  close_ = new QPushButton(this);
  auto* close = close_;
  // Enter in the window copies.
  copy_->setDefault(true);
  connect(copy_, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(csv()); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  // The shortcut clicks the button, so keys and mouse take the same path.
  auto* copyKeys = new QShortcut(QKeySequence::Copy, this);
  connect(copyKeys, &QShortcut::activated, copy_, &QPushButton::click);

  auto* body = new QHBoxLayout;
  body->addWidget(strip_);
  body->addWidget(table_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copy_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  resize(560, 440);
  // Comes last, since it needs the table and the strip to exist.
  describeDrillCore(this, table_, strip_);
}

void DrillCoreWindow::showColumn(int column) {
  // Filled and placed before show(), so that the window does not appear empty or jump. placed_ is
  // set even without a placer: one given after the first showing is not used.
  column_ = std::clamp(column, 1, kColumns);
  refresh();
  if (!placed_ && placer_) placer_(*this);
  placed_ = true;
  show();
  raise();
}

void DrillCoreWindow::refresh() {
  std::vector<CoreBand> bands = drillCore(st_, column_);
  // Row i must describe band i: the loop below colours row i from bands[i], and the table's row
  // number is given to the strip as a band index.
  rows_ = coreRows(bands);
  // In the window's language; the copied table is data and stays as the rows hold it.
  const auto translated = [](const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
  };
  table_->setHorizontalHeaderLabels({translated("Tovan", "Layer"), translated("Tovan", "Kind"),
                                     translated("Tovan", "Top (m)"),
                                     translated("Tovan", "Thickness (m)")});
  copy_->setText(translated("Tovan", "&Copy"));
  close_->setText(translated("Tovan", "Close"));
  // Only the distance is cut out, "12.8 km" here, and put into the translated title. This relies
  // on coreTitle() keeping its English " at ".
  const std::string title = coreTitle(column_);  // "Drill Core at 12.8 km"
  setWindowTitle(translated("Tovan", "Drill Core at %1")
                     .arg(QString::fromStdString(title.substr(title.find(" at ") + 4))));
  // Read before the row count changes, which can move the current cell.
  const int selected = table_->currentRow();
  table_->setRowCount(static_cast<int>(rows_.size()));
  for (size_t i = 0; i < rows_.size(); ++i) {
    const CoreRow& row = rows_[i];
    const int r = static_cast<int>(i);
    auto cell = [&](int c, const std::string& text, Qt::Alignment align) {
      // The table owns the item and deletes the one it replaces.
      auto* item = new QTableWidgetItem(QString::fromStdString(text));
      item->setTextAlignment(align | Qt::AlignVCenter);
      table_->setItem(r, c, item);
      return item;
    };
    cell(0, std::to_string(row.layer), Qt::AlignRight);
    cell(1, QCoreApplication::translate("Tovan", row.kind.c_str()).toStdString(), Qt::AlignLeft)
        ->setData(Qt::DecorationRole, paletteColor(bands[i].colour));
    cell(2, row.top, Qt::AlignRight);
    cell(3, row.thickness, Qt::AlignRight);
  }
  // The bands are given away only after the loop has read their colours. The mark is set again
  // afterwards because setBands() clears it; it stays with the row number, not with the layer.
  strip_->setBands(std::move(bands));
  if (selected >= 0 && selected < table_->rowCount()) strip_->setSelected(selected);
}

QString DrillCoreWindow::csv() const {
  return QString::fromStdString(coreCsv(rows_));
}

}  // namespace tovan
