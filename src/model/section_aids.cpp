#include "model/section_aids.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "model/kinds.h"
#include "model/layer_rows.h"
#include "model/section.h"
#include "model/sim_state.h"
#include "platform/plot.h"

namespace tovan {
namespace {

// Walks the runs of one pixel column down its rows.
class RunCursor {
 public:
  explicit RunCursor(std::span<const LayerRun> runs) : runs_(runs) {}
  // The layer that shows in `row` (0 for none), for rows that never go back up; `next` is set to
  // the first row below it where that may change.
  int at(int row, int& next) {
    while (i_ < runs_.size() && runs_[i_].row1 <= row) ++i_;
    if (i_ == runs_.size()) {
      next = std::numeric_limits<int>::max();
      return 0;
    }
    if (runs_[i_].row0 > row) {
      next = runs_[i_].row0;
      return 0;
    }
    next = runs_[i_].row1;
    return runs_[i_].layer;
  }

 private:
  std::span<const LayerRun> runs_;
  size_t i_ = 0;
};

// Adds rows [row0, row1) to the marks, which run down the column.
inline void mark(std::vector<Plot::PixelRun>& marks, int row0, int row1) {
  if (!marks.empty() && marks.back().row1 >= row0)
    marks.back().row1 = std::max(marks.back().row1, row1);
  else
    marks.push_back({row0, row1, colour::kBlack});
}

void topMarks(std::span<const LayerRun> here, std::vector<Plot::PixelRun>& marks) {
  for (size_t i = 0; i < here.size(); ++i)
    if (topMarked(here, i)) mark(marks, here[i].row0, here[i].row0 + 1);
}

// The boundary pixels of a pixel column that shows `here`, between columns that show `left` and
// `right`; a neighbour in the same cell shows what this column shows: no side to find against it.
void boundaryMarks(std::span<const LayerRun> left, std::span<const LayerRun> here,
                   std::span<const LayerRun> right, bool sameLeft, bool sameRight,
                   std::vector<Plot::PixelRun>& marks) {
  if (sameLeft && sameRight) return topMarks(here, marks);
  RunCursor l(left), r(right);
  for (size_t i = 0; i < here.size(); ++i) {
    const LayerRun& run = here[i];
    if (topMarked(here, i)) mark(marks, run.row0, run.row0 + 1);
    // The side of an older layer beside a younger one, where it keeps a pixel beyond the line.
    for (int row = run.row0; row < run.row1;) {
      int nextL = run.row1, nextR = run.row1;
      const int onLeft = sameLeft ? run.layer : l.at(row, nextL);
      const int onRight = sameRight ? run.layer : r.at(row, nextR);
      const int end = std::min({run.row1, nextL, nextR});
      if ((onLeft > run.layer && onRight == run.layer) ||
          (onRight > run.layer && onLeft == run.layer))
        mark(marks, row, end);
      row = end;
    }
  }
}

}  // namespace

void drawLayerBoundaries(const SimState& st, Plot& plot) {
  if (st.curPhase < 1) return;
  LayerRows rows(st, plot.pixelWidth(), plot.pixelHeight());
  drawLayerBoundaries(rows, plot);
}

void drawLayerBoundaries(LayerRows& rows, Plot& plot) {
  const int width = plot.pixelWidth();
  if (width <= 0 || plot.pixelHeight() <= 0) return;
  plot.setPenWidth(1);
  auto runsAt = [&](int cell) {
    return cell < 0 ? std::span<const LayerRun>() : rows.keptRuns(static_cast<size_t>(cell));
  };
  std::vector<Plot::PixelRun> marks;
  for (int p = 0; p < width; ++p) {
    const int cell = rows.cellAt(p), left = rows.cellAt(p - 1), right = rows.cellAt(p + 1);
    const std::span<const LayerRun> here = runsAt(cell);
    if (here.empty()) continue;
    marks.clear();
    boundaryMarks(runsAt(left), here, runsAt(right), left == cell, right == cell, marks);
    if (!marks.empty()) plot.fillRuns(p, p + 1, marks.data(), marks.size());
  }
}

void drawElevationScale(Plot& plot, int ink) {
  plot.setPenWidth(1);
  plot.line(1, kDatumY, 1, 0, ink);
  for (int units = 25; static_cast<float>(units) < kDatumY; units += 25) {
    const float y = kDatumY - static_cast<float>(units);
    const bool labelled = units % 50 == 0;
    plot.line(1, y, labelled ? 12.f : 6.f, y, ink);
    if (labelled) plot.text(6, y + 1, std::to_string(units * 20) + " m", colour::kBrightWhite);
  }
}

}  // namespace tovan
