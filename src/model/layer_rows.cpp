#include "model/layer_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "model/ordered_ends.h"
#include "model/section.h"
#include "model/sim_state.h"
#include "platform/plot.h"

namespace tovan {
namespace {

// Rows [0, count) of pixel columns [0, width) from p. Row by row: painting the image is bound by
// its stores, so each pixel is written once, even at the cost of a branch on the run's length.
void paintRows(uint32_t* p, ptrdiff_t stride, int count, int width, uint32_t rgb) {
  if (width == 1)
    for (int r = 0; r < count; ++r, p += stride) *p = rgb;
  else if (width == 2)
    for (int r = 0; r < count; ++r, p += stride) p[0] = p[1] = rgb;
  else
    for (int r = 0; r < count; ++r, p += stride) std::fill_n(p, width, rgb);
}

// The runs of one cell, top first; with `mark`, the tops of layers under others in it.
void paintCell(const Plot::Pixels& pixels, int c0, int c1, std::span<const LayerRun> runs,
               std::span<const uint32_t> rgbOfLayer, const uint32_t* mark) {
  const int width = c1 - c0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const LayerRun& run = runs[i];
    uint32_t* p = pixels.bits + run.row0 * pixels.stride + c0;
    // A marked top is its run's first row, in the mark's colour: each pixel written once.
    const bool marked = mark && topMarked(runs, i);
    if (marked) std::fill_n(p, width, *mark);
    paintRows(marked ? p + pixels.stride : p, pixels.stride, run.row1 - run.row0 - marked, width,
              rgbOfLayer[static_cast<size_t>(run.layer)]);
  }
}

// Which layer shows in each row of a cell, 0 for none: what the boundaries compare with the
// cells beside it. Rows are padded to whole vectors with none.
class Owners {
 public:
  using Bytes = uint8_t __attribute__((vector_size(16)));
  static constexpr int kBytes = sizeof(Bytes);

  explicit Owners(int height)
      : rows_(static_cast<size_t>((height + 2 * kBytes - 1) / kBytes * kBytes), 0) {}
  void set(std::span<const LayerRun> runs) {
    // Every row from the first run to the last is written, a gap as none; of the rows the last
    // cell held, those beyond them are cleared.
    const int lo = runs.empty() ? 0 : runs.front().row0, hi = runs.empty() ? 0 : runs.back().row1;
    uint8_t* const rows = rows_.data();
    if (lo_ < std::min(hi_, lo)) std::fill(rows + lo_, rows + std::min(hi_, lo), uint8_t{0});
    if (std::max(lo_, hi) < hi_) std::fill(rows + std::max(lo_, hi), rows + hi_, uint8_t{0});
    lo_ = lo;
    hi_ = hi;
    // Eight rows at a time, top first: what a run writes beyond its end, the run or gap after it
    // writes again, and the last one's is cleared (the rows are padded for it).
    auto fill = [rows](int from, int to, uint8_t layer) {
      const uint64_t eight = 0x0101010101010101u * layer;
      for (int row = from; row < to; row += 8) std::memcpy(rows + row, &eight, 8);
    };
    for (size_t i = 0; i < runs.size(); ++i) {
      if (i > 0 && runs[i - 1].row1 < runs[i].row0) fill(runs[i - 1].row1, runs[i].row0, 0);
      fill(runs[i].row0, runs[i].row1, static_cast<uint8_t>(runs[i].layer));
    }
    fill(hi, hi + 1, 0);
  }
  Bytes at(int row) const {
    Bytes v;
    std::memcpy(&v, rows_.data() + row, sizeof v);
    return v;
  }
  // Rows [lo, hi) hold every row that shows a layer.
  int lo() const { return lo_; }
  int hi() const { return hi_; }

 private:
  std::vector<uint8_t> rows_;
  int lo_ = 0, hi_ = 0;
};

// The sides of older layers beside younger ones in pixel column p, which shows `here`, between
// columns that show `left` and `right`: each row where the layer keeps a pixel beyond the line.
void markSides(const Plot::Pixels& pixels, int p, const Owners& left, const Owners& here,
               const Owners& right, uint32_t mark) {
  using Bytes = Owners::Bytes;
  const Bytes none{};
  for (int row = here.lo() / Owners::kBytes * Owners::kBytes; row < here.hi();
       row += Owners::kBytes) {
    const Bytes l = left.at(row), m = here.at(row), r = right.at(row);
    const auto marked = (m != none) & (((l > m) & (r == m)) | ((r > m) & (l == m)));
    uint64_t half[2];
    std::memcpy(half, &marked, sizeof half);
    if ((half[0] | half[1]) == 0) continue;
    // One bit a row, from the top bit of each byte.
    constexpr uint64_t kTopBits = 0x8080808080808080u, kGather = 0x0002040810204081u;
    unsigned rows = static_cast<unsigned>(((half[0] & kTopBits) * kGather) >> 56) |
                    static_cast<unsigned>(((half[1] & kTopBits) * kGather) >> 56) << 8;
    for (; rows; rows &= rows - 1)
      pixels.bits[(row + std::countr_zero(rows)) * pixels.stride + p] = mark;
  }
}

// The runs of column c of orderedEnds' block, top first, from run on; returns the end of them.
// Room for curPhase + 1: the slot after the last run is written too.
LayerRun* orderedRuns(const int16_t* ends, int start, int curPhase, int c, LayerRun* runs) {
  int above = start;
  size_t n = 0;
  for (int k = curPhase; k >= 1; --k) {
    const int end = ends[k * kOrderedEndsStride + c];
    runs[n] = {above, end, k};
    // Without a branch: whether a layer adds rows follows no pattern.
    const int adds = end > above;
    n += static_cast<size_t>(adds);
    above += (end - above) & -adds;
  }
  return runs + n;
}

}  // namespace

bool topMarked(std::span<const LayerRun> runs, size_t i) {
  return i > 0 && runs[i - 1].row1 == runs[i].row0 && runs[i].row1 - runs[i].row0 >= 2;
}

LayerRows::LayerRows(const SimState& st, int width, int height)
    : st_(st), width_(std::max(width, 0)), height_(std::max(height, 0)) {
  cellOf_.assign(static_cast<size_t>(width_), -1);
  const PixelAxis columns(width_, kPlotWidth);
  for (int x = 1; x <= kColumns; ++x) {
    const int lo = columns.at(static_cast<float>(x));
    const int c0 = std::max(lo, 0);
    const int c1 = std::min(std::max(lo + 1, columns.at(static_cast<float>(x + 1))), width_);
    if (c0 >= c1) continue;
    if (!cells_.empty() && cells_.back().c0 == c0 && cells_.back().c1 == c1) {
      cells_.back().x1 = x;
      continue;
    }
    cells_.push_back({c0, c1, x, x});
    std::fill(cellOf_.begin() + c0, cellOf_.begin() + c1, static_cast<int>(cells_.size() - 1));
  }
  // Rows as 16-bit numbers: every surface a window can have.
  if (st_.curPhase > 0 && height_ < (1 << 15)) {
    ends_.resize(static_cast<size_t>(st_.curPhase + 1) * kOrderedEndsStride);
    found_.resize(static_cast<size_t>(st_.curPhase) + 1);
  }
}

std::span<const LayerRun> LayerRows::keptRuns(size_t i) {
  if (keptFrom_.empty()) keepAll();
  return {kept_.data() + keptFrom_[i], keptFrom_[i + 1] - keptFrom_[i]};
}

void LayerRows::keepAll() {
  kept_.clear();
  kept_.reserve(cells_.size() * static_cast<size_t>(std::max<int>(st_.curPhase, 1)));
  keptFrom_.reserve(cells_.size() + 1);
  for (size_t i = 0; i < cells_.size(); ++i) {
    keptFrom_.push_back(kept_.size());
    appendRuns(i, kept_);
  }
  keptFrom_.push_back(kept_.size());
}

void LayerRows::paint(const Plot::Pixels& pixels, std::span<const uint32_t> rgbOfLayer,
                      std::optional<uint32_t> boundaryRgb) {
  // The first row each cell paints, top first: the marks lie within the runs.
  auto inked = [&pixels](const Cell& cell, std::span<const LayerRun> runs) {
    if (!pixels.inkTop || runs.empty()) return;
    for (int c = cell.c0; c < cell.c1; ++c)
      pixels.inkTop[c] = std::min(pixels.inkTop[c], runs.front().row0);
  };
  std::vector<LayerRun> here, next;
  if (!boundaryRgb) {
    for (size_t i = 0; i < cells_.size(); ++i) {
      runs(i, here);
      paintCell(pixels, cells_[i].c0, cells_[i].c1, here, rgbOfLayer, nullptr);
      inked(cells_[i], here);
    }
    return;
  }
  // The cells before, at and after the one painted, for the sides of its layers.
  const Owners none(height_);
  Owners a(height_), b(height_), c(height_);
  Owners *before = &a, *at = &b, *after = &c;
  if (!cells_.empty()) {
    runs(0, next);
    after->set(next);
  }
  for (size_t i = 0; i < cells_.size(); ++i) {
    std::swap(here, next);
    std::swap(before, at);
    std::swap(at, after);
    if (i + 1 < cells_.size()) {
      runs(i + 1, next);
      after->set(next);
    } else {
      after->set({});
    }
    const Cell& cell = cells_[i];
    paintCell(pixels, cell.c0, cell.c1, here, rgbOfLayer, &*boundaryRgb);
    inked(cell, here);
    for (int p = cell.c0; p < cell.c1; ++p) {
      const bool leftHere = p > cell.c0, rightHere = p + 1 < cell.c1;
      if (leftHere && rightHere) continue;
      const Owners& left = leftHere ? *at : (i > 0 && cellAt(p - 1) == int(i) - 1 ? *before : none);
      const Owners& right =
          rightHere ? *at : (cellAt(p + 1) == static_cast<int>(i) + 1 ? *after : none);
      markSides(pixels, p, left, *at, right, *boundaryRgb);
    }
  }
}

void LayerRows::claim(int r0, int r1, int layer, std::vector<LayerRun>& out) {
  // Skip what lies wholly above, then take the gaps between the claims that [r0, r1) meets and
  // join those claims into one.
  size_t i = 0;
  while (i < claimed_.size() && claimed_[i].hi < r0) ++i;
  size_t j = i;
  int from = r0, lo = r0, hi = r1;
  for (; j < claimed_.size() && claimed_[j].lo <= r1; ++j) {
    if (claimed_[j].lo > from) out.push_back({from, claimed_[j].lo, layer});
    from = std::max(from, claimed_[j].hi);
    lo = std::min(lo, claimed_[j].lo);
    hi = std::max(hi, claimed_[j].hi);
  }
  if (from < r1) out.push_back({from, r1, layer});
  const auto at = claimed_.begin() + static_cast<long>(i);
  if (i == j) {
    claimed_.insert(at, {lo, hi});
  } else {
    *at = {lo, hi};
    claimed_.erase(at + 1, claimed_.begin() + static_cast<long>(j));
  }
}

void LayerRows::runs(size_t i, std::vector<LayerRun>& out) {
  out.clear();
  appendRuns(i, out);
}

void LayerRows::appendRuns(size_t i, std::vector<LayerRun>& out) {
  const size_t from = out.size();
  const Cell& cell = cells_[i];
  if (cell.x0 == cell.x1 && !ends_.empty()) {
    const int x = cell.x0;
    if (blockX_ < 1 || x < blockX_ || x >= blockX_ + kOrderedColumns) {
      blockX_ = std::min(x, kColumns + 1 - kOrderedColumns);
      orderedEnds(st_, blockX_, PixelAxis(height_, kPlotHeight), height_, ends_.data(),
                  blockStarts_.data(), blockDisordered_.data());
    }
    // The block holds column x (a column out of it, which the choice above rules out, goes the
    // long way).
    const auto c = static_cast<size_t>(x - blockX_);
    if (c < blockDisordered_.size() && !blockDisordered_[c]) {
      out.insert(out.end(), found_.data(),
                 orderedRuns(ends_.data(), blockStarts_[c], st_.curPhase, static_cast<int>(c),
                             found_.data()));
      return;
    }
  }
  // Layer by layer, youngest first, each taking the rows no younger layer holds. Columns that
  // share pixels: the youngest layer of any of them shows.
  claimed_.clear();
  const PixelAxis rows(height_, kPlotHeight);
  for (int k = st_.curPhase; k >= 1; --k)
    for (int x = cell.x0; x <= cell.x1; ++x) {
      const float top = st_.layerTop(x, k), base = st_.layerTop(x, k - 1);
      if (!(top > base)) continue;
      const int r0 = std::max(rows.at(kDatumY - top), 0);
      const int r1 = std::min(rows.at(kDatumY - base) + 1, height_);
      if (r0 < r1) claim(r0, r1, k, out);
    }
  // Youngest first is top first in an ordered stack; craters and fills need the sort.
  for (size_t a = from + 1; a < out.size(); ++a)
    for (size_t b = a; b > from && out[b].row0 < out[b - 1].row0; --b)
      std::swap(out[b], out[b - 1]);
  size_t kept = from;
  for (size_t a = from; a < out.size(); ++a) {
    const LayerRun run = out[a];
    if (kept > from && out[kept - 1].layer == run.layer && out[kept - 1].row1 == run.row0)
      out[kept - 1].row1 = run.row1;
    else
      out[kept++] = run;
  }
  out.resize(kept);
}

}  // namespace tovan
