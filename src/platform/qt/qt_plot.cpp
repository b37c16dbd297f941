#include "platform/qt/qt_plot.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tovan {
namespace {

// Pixel coordinates are kept within this range before they become ints, so that huge or infinite
// user coordinates neither overflow nor make a line walk millions of pixels.
constexpr double kFar = 1 << 24;
// A slanted line costs a pen square per pixel of its length; the program draws with 1 and 2.
constexpr int kMaxPenWidth = 64;
// Below kNear pixels the rounding error of v * scale stays far below kEdge.
constexpr double kNear = 1 << 20, kEdge = 1.0 / 4096;
// Whole user columns 0 to 1281 have their cells in a table.
constexpr int kColumnCells = 1282;

uint32_t pixelOf(int color) {
  return 0xFF000000u | paletteRgb(color);
}

// The first row that may hold a colour other than black in any of columns [c0, c1).
int inkedFrom(const std::vector<int>& ink, int floor, int c0, int c1) {
  int inked = floor;
  for (int c = c0; c < c1; ++c) inked = std::min(inked, ink[static_cast<size_t>(c)]);
  return inked;
}

int floorToInt(double v) {
  return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar)));
}

// Clips the segment (x1, y1)-(x2, y2) to the rectangle [lo, hiX] x [lo, hiY] (Liang-Barsky);
// false when nothing of it lies inside.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hiX,
                 double hiY) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double ex = x1 + t1 * dx, ey = y1 + t1 * dy;
  x1 += t0 * dx;
  y1 += t0 * dy;
  x2 = ex;
  y2 = ey;
  return true;
}

}  // namespace

QtPlot::QtPlot(int widthPx, int heightPx) {
  resize(widthPx, heightPx);
}

void QtPlot::resize(int widthPx, int heightPx) {
  w_ = std::max(widthPx, 0);
  h_ = std::max(heightPx, 0);
  const double w = w_, h = h_, extentX = kPlotWidth, extentY = kPlotHeight;
  xAxis_ = {w, extentX, 1 / extentX, w / extentX};
  yAxis_ = {h, extentY, 1 / extentY, h / extentY};
  spansByPen_.assign(kMaxPenWidth + 1, {});
  fillColumnSpans();
  persistent_ = QImage(w_, h_, QImage::Format_RGB32);
  persistent_.fill(0xFF000000u);
  shown_ = QImage(w_, h_, QImage::Format_RGB32);
  shown_.fill(0xFF000000u);
  stride_ = shown_.bytesPerLine() / static_cast<qsizetype>(sizeof(uint32_t));
  bits_ = nullptr;
  persistentInShown_ = false;
  wholePicture_ = inPlace_ = false;
  rowSaved_.assign(static_cast<size_t>(h_), 0);
  persistentInk_.assign(static_cast<size_t>(w_), h_);
  shownInk_.assign(static_cast<size_t>(w_), h_);
  persistentInkFloor_ = shownInkFloor_ = h_;
  dirty_ = true;
}

bool QtPlot::takeDirty() {
  const bool was = dirty_;
  dirty_ = false;
  return was;
}

void QtPlot::beginWholePicture() {
  setPersistent(true);
  wholePicture_ = true;
}

void QtPlot::setPersistent(bool on) {
  persistentOn_ = on;
  wholePicture_ = false;
  bits_ = nullptr;
  if (on) return;
  dirty_ = true;
  if (inPlace_) {
    // The picture is where the screen looks already; persistent_ keeps the old screen's pixels,
    // as after a swap.
    inPlace_ = false;
    std::fill(rowSaved_.begin(), rowSaved_.end(), 0);
    persistentInShown_ = true;
    return;
  }
  if (!persistentInShown_) {
    persistent_.swap(shown_);
    persistentInk_.swap(shownInk_);
    std::swap(persistentInkFloor_, shownInkFloor_);
    std::fill(rowSaved_.begin(), rowSaved_.end(), 0);
    persistentInShown_ = true;
    return;
  }
  // Already handed over: show the picture again by putting back the rows live drawing changed.
  const auto bytes = static_cast<size_t>(shown_.bytesPerLine());
  for (int r = 0; r < h_; ++r)
    if (rowSaved_[static_cast<size_t>(r)]) {
      std::memcpy(shown_.scanLine(r), persistent_.constScanLine(r), bytes);
      shownInkFloor_ = std::min(shownInkFloor_, r);
    }
}

void QtPlot::saveRows(int r0, int r1) const {
  // Live drawing asks again and again for rows saved long ago: find the unsaved ones at once.
  const auto bytes = static_cast<size_t>(shown_.bytesPerLine());
  uint8_t* const saved = rowSaved_.data();
  for (int r = r0; r < r1; ++r) {
    const void* unsaved = std::memchr(saved + r, 0, static_cast<size_t>(r1 - r));
    if (!unsaved) return;
    r = static_cast<int>(static_cast<const uint8_t*>(unsaved) - saved);
    std::memcpy(persistent_.scanLine(r), shown_.constScanLine(r), bytes);
    persistentInkFloor_ = std::min(persistentInkFloor_, r);
    saved[r] = 1;
  }
}

void QtPlot::gatherPersistent() const {
  saveRows(0, h_);
  persistentInShown_ = false;
  bits_ = nullptr;
}

void QtPlot::clear() {
  if (persistentInShown_) {
    // Clearing the persistent picture needs none of it.
    if (persistentOn_) {
      persistentInShown_ = false;
      inPlace_ = wholePicture_;
    } else {
      gatherPersistent();
    }
  }
  if (!persistentOn_) dirty_ = true;
  target().fill(0xFF000000u);
  std::fill(targetInk().begin(), targetInk().end(), h_);
  targetInkFloor() = h_;
  bits_ = nullptr;
}

void QtPlot::setPenWidth(int width) {
  width = std::clamp(width, 1, kMaxPenWidth);
  if (width == penWidth_) return;
  penWidth_ = width;
  fillColumnSpans();
}

void QtPlot::fillColumnSpans() {
  // One table a pen width, kept until the size changes: the particle animations change the pen
  // from dot to dot.
  std::vector<Span>& table = spansByPen_[static_cast<size_t>(penWidth_)];
  if (table.empty()) {
    table.resize(kColumnCells);
    for (int x = 0; x < kColumnCells; ++x) {
      const Span s = widened(xAxis_.cell(static_cast<float>(x)));
      table[static_cast<size_t>(x)] = {std::max(s.lo, 0), std::min(s.hi, w_)};
    }
  }
  columnSpans_ = table.data();
}

inline uint32_t* QtPlot::beginDraw() {
  if (!persistentOn_) dirty_ = true;
  // bits() detaches the image if anyone else holds a copy of it.
  if (!bits_) bits_ = reinterpret_cast<uint32_t*>(target().bits());
  return bits_;
}

// Exact for every float v at any image size below 2^29 pixels. Usually one multiplication; the
// exact step runs only next to a pixel edge or far off the image. A division, or a call that makes
// the caller keep its floats on the stack, would dominate the cost of the short lines of a layer.
inline int QtPlot::Axis::pixel(float v) const {
  const double q = static_cast<double>(v) * scale;
  if (q >= 0 && q < kNear) {
    const int i = static_cast<int>(q);
    const double f = q - i;
    if (f > kEdge && f < 1 - kEdge) return i;
  }
  // v * pixels and i * extent are exact in double: settle which side of the edge v lies on.
  const double p = static_cast<double>(v) * pixels;
  const double t = std::clamp(p * inverse, -kFar, kFar);
  int i = static_cast<int>(t);
  i -= i > t;
  const double lo = i * extent;
  if (lo > p)
    --i;
  else if (lo + extent <= p)
    ++i;
  return i;
}

inline QtPlot::Span QtPlot::Axis::cell(float v) const {
  const int lo = pixel(v);
  return {lo, std::max(lo + 1, pixel(v + 1.0f))};
}

inline QtPlot::Span QtPlot::columnSpan(float x) const {
  if (x >= 0 && x < kColumnCells) {
    const int i = static_cast<int>(x);
    if (static_cast<float>(i) == x) return columnSpans_[static_cast<size_t>(i)];
  }
  const Span s = widened(xAxis_.cell(x));
  return {std::max(s.lo, 0), std::min(s.hi, w_)};
}

inline QtPlot::Span QtPlot::widened(Span s) const {
  if (s.hi - s.lo >= penWidth_) return s;
  const int lo = s.lo - (penWidth_ - (s.hi - s.lo)) / 2;
  return {lo, lo + penWidth_};
}

inline void QtPlot::fill(uint32_t* bits, Span cols, Span rows, uint32_t rgb) {
  const int c0 = std::max(cols.lo, 0), c1 = std::min(cols.hi, w_);
  int r0 = std::max(rows.lo, 0);
  const int r1 = std::min(rows.hi, h_);
  if (c0 >= c1 || r0 >= r1) return;
  // Live black over rows known black changes nothing, and so needs nothing saved. (On the
  // persistent picture the ink is known only once its rows are back in persistent_.)
  if (rgb == pixelOf(0) && !persistentOn_)
    r0 = std::max(r0, inkedFrom(shownInk_, shownInkFloor_, c0, c1));
  if (r0 >= r1) return;
  // Whichever image is drawn on, the picture's rows must be in persistent_ first.
  if (persistentInShown_) saveRows(r0, r1);
  paint(bits, c0, c1, r0, r1, rgb);
}

inline void QtPlot::paint(uint32_t* bits, int c0, int c1, int r0, int r1, uint32_t rgb) {
  std::vector<int>& ink = targetInk();
  if (rgb == pixelOf(0)) {
    r0 = std::max(r0, inkedFrom(ink, targetInkFloor(), c0, c1));
    if (r0 >= r1) return;
  } else {
    for (int c = c0; c < c1; ++c)
      ink[static_cast<size_t>(c)] = std::min(ink[static_cast<size_t>(c)], r0);
  }
  uint32_t* p = bits + r0 * stride_ + c0;
  const int n = c1 - c0;
  if (n == 1) {
    for (int r = r0; r < r1; ++r, p += stride_) *p = rgb;
  } else if (n == 2) {
    for (int r = r0; r < r1; ++r, p += stride_) p[0] = p[1] = rgb;
  } else {
    // Wide boxes (the basement strip, a clear of part of the picture): one row, then copies.
    std::fill_n(p, n, rgb);
    const uint32_t* first = p;
    const auto bytes = static_cast<size_t>(n) * sizeof(uint32_t);
    for (int r = r0 + 1; r < r1; ++r) std::memcpy(p += stride_, first, bytes);
  }
}

inline bool QtPlot::rowsReady(int r0, int r1) const {
  if (!persistentInShown_) return true;
  for (int r = r0; r < r1; ++r)
    if (!rowSaved_[static_cast<size_t>(r)]) return false;
  return true;
}

// Vertical lines and points come by the thousand: the layer columns of a full redraw, the dots of
// an animation. Their short way calls nothing, so it needs no registers saved; anything it cannot
// finish alone (no pixels at hand, rows to save first, NaN) takes the long way.
void QtPlot::line(float x1, float y1, float x2, float y2, int color) {
  if (x1 == x2 && bits_ && !persistentInShown_ && !std::isnan(y1) && !std::isnan(y2)) {
    if (!persistentOn_) dirty_ = true;
    const auto [c0, c1] = columnSpan(x1);
    const int r0 = std::max(yAxis_.pixel(std::min(y1, y2)), 0);
    const int r1 = std::min(yAxis_.pixel(std::max(y1, y2)) + 1, h_);
    if (c0 < c1 && r0 < r1) paint(bits_, c0, c1, r0, r1, pixelOf(color));
    return;
  }
  anyLine(x1, y1, x2, y2, color);
}

void QtPlot::anyLine(float x1, float y1, float x2, float y2, int color) {
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
  uint32_t* bits = beginDraw();
  const uint32_t rgb = pixelOf(color);
  if (x1 == x2) {
    const float top = std::min(y1, y2), bottom = std::max(y1, y2);
    fill(bits, columnSpan(x1), {yAxis_.pixel(top), yAxis_.pixel(bottom) + 1}, rgb);
  } else if (y1 == y2) {
    const auto [left, right] = std::minmax(x1, x2);
    fill(bits, {xAxis_.pixel(left), xAxis_.pixel(right) + 1}, widened(yAxis_.cell(y1)), rgb);
  } else {
    slantedLine(bits, x1, y1, x2, y2, rgb);
  }
}

void QtPlot::slantedLine(uint32_t* bits, float x1, float y1, float x2, float y2, uint32_t rgb) {
  auto toPx = [](float v, const Axis& axis) {
    return std::clamp(static_cast<double>(v) * axis.scale, -kFar, kFar);
  };
  double ax = toPx(x1, xAxis_), ay = toPx(y1, yAxis_);
  double bx = toPx(x2, xAxis_), by = toPx(y2, yAxis_);
  // A margin of one pen keeps the squares of pixels just outside the image.
  const double margin = penWidth_ + 1;
  if (!clipSegment(ax, ay, bx, by, -margin, w_ + margin, h_ + margin)) return;

  int x = floorToInt(ax), y = floorToInt(ay);
  const int xEnd = floorToInt(bx), yEnd = floorToInt(by);
  const int dx = std::abs(xEnd - x), dy = -std::abs(yEnd - y);
  const int stepX = x < xEnd ? 1 : -1, stepY = y < yEnd ? 1 : -1;
  const int offset = (penWidth_ - 1) / 2;
  if (persistentInShown_)
    saveRows(std::max(std::min(y, yEnd) - offset, 0),
             std::min(std::max(y, yEnd) - offset + penWidth_, h_));
  int err = dx + dy;
  for (;;) {
    if (penWidth_ == 1) {
      if (static_cast<unsigned>(x) < static_cast<unsigned>(w_) &&
          static_cast<unsigned>(y) < static_cast<unsigned>(h_)) {
        bits[y * stride_ + x] = rgb;
        int& inkHere = targetInk()[static_cast<size_t>(x)];
        if (rgb != pixelOf(0)) inkHere = std::min(inkHere, y);
      }
    } else {
      fill(bits, {x - offset, x - offset + penWidth_}, {y - offset, y - offset + penWidth_}, rgb);
    }
    if (x == xEnd && y == yEnd) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += stepX;
    }
    if (e2 <= dx) {
      err += dx;
      y += stepY;
    }
  }
}

void QtPlot::box(float x1, float y1, float x2, float y2, int color) {
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
  uint32_t* bits = beginDraw();
  const auto [left, right] = std::minmax(x1, x2);
  const auto [top, bottom] = std::minmax(y1, y2);
  fill(bits, {xAxis_.pixel(left), xAxis_.cell(right).hi},
       {yAxis_.pixel(top), yAxis_.cell(bottom).hi}, pixelOf(color));
}

void QtPlot::point(float x, float y, int color) {
  if (std::isnan(x) || std::isnan(y)) return;
  // The particles fly on whole columns: their cells come from the table the layer lines use.
  const Span cols = columnSpan(x), rows = widened(yAxis_.cell(y));
  if (bits_) {
    const int c0 = std::max(cols.lo, 0), c1 = std::min(cols.hi, w_);
    const int r0 = std::max(rows.lo, 0), r1 = std::min(rows.hi, h_);
    if (c0 >= c1 || r0 >= r1) return;
    if (rowsReady(r0, r1)) {
      if (!persistentOn_) dirty_ = true;
      paint(bits_, c0, c1, r0, r1, pixelOf(color));
      return;
    }
  }
  fill(beginDraw(), cols, rows, pixelOf(color));
}

void QtPlot::devicePixel(int column, int row, int color) {
  if (column < 0 || column >= w_ || row < 0 || row >= h_) return;
  fill(beginDraw(), {column, column + 1}, {row, row + 1}, pixelOf(color));
}

void QtPlot::fillRuns(int column0, int column1, const PixelRun* runs, size_t count) {
  const int c0 = std::max(column0, 0), c1 = std::min(column1, w_);
  if (c0 >= c1 || count == 0) return;
  uint32_t* bits = beginDraw();
  for (size_t i = 0; i < count; ++i) {
    const int r0 = std::max(runs[i].row0, 0), r1 = std::min(runs[i].row1, h_);
    if (r0 >= r1) continue;
    if (persistentInShown_) saveRows(r0, r1);
    paint(bits, c0, c1, r0, r1, pixelOf(runs[i].color));
  }
}

void QtPlot::setTextScale(double scale) {
  if (scale == textScale_) return;
  textScale_ = scale;
  font_.reset();
}

Plot::Pixels QtPlot::pixels() {
  if (w_ == 0 || h_ == 0) return {};
  if (persistentInShown_) saveRows(0, h_);
  return {beginDraw(), stride_, targetInk().data()};
}

void QtPlot::text(float x, float y, std::string_view text, int color) {
  if (std::isnan(x) || std::isnan(y) || text.empty() || w_ == 0 || h_ == 0) return;
  const int px = xAxis_.pixel(x), py = yAxis_.pixel(y);
  // Nothing of a label this far out can reach the image.
  if (px >= w_ || py >= h_ || px < -(1 << 16) || py < -(1 << 16)) return;
  if (!font_) {
    // The window's font: 8.25 pt bold at 96 dpi is 11 pixels. Unsmoothed, so that the picture
    // keeps to the 16 colours of the palette.
    font_.emplace(QStringLiteral("Liberation Sans"));
    font_->setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font_->setPixelSize(static_cast<int>(std::lround(11 * textScale_)));
    font_->setBold(true);
  }
  if (!persistentOn_) dirty_ = true;
  if (persistentInShown_) gatherPersistent();
  bits_ = nullptr;
  const QFontMetrics metrics(*font_);
  const QString label = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QPoint at(px, py + metrics.ascent());
  // The glyphs lie within the text's bounding box; a line of text around it leaves room for any
  // overhang.
  const QRect box = metrics.boundingRect(label).translated(at);
  const int margin = metrics.height();
  std::vector<int>& ink = targetInk();
  for (int c = std::max(box.left() - margin, 0); c <= std::min(box.right() + margin, w_ - 1); ++c)
    ink[static_cast<size_t>(c)] =
        std::min(ink[static_cast<size_t>(c)], std::max(box.top() - margin, 0));
  QPainter painter(&target());
  painter.setFont(*font_);
  painter.setPen(QColor::fromRgb(pixelOf(color)));
  painter.drawText(at, label);
}

}  // namespace tovan
