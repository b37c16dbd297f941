// Which layer shows in each pixel of the picture, as the full redraw paints the layers.
//
// In pixels of a surface W wide and H high: user column x owns the pixel columns
// [floor(x * W / 1280), floor((x + 1) * W / 1280)), at least one; layer k, where it is present at
// x (its top above the top of layer k - 1), covers the pixel rows from floor((600 - top(x, k)) *
// H / 690) down to that of 600 - top(x, k - 1), both included. Where several layers cover a
// pixel, the youngest shows. Columns of a narrow surface share pixels: the youngest of all the
// layers there shows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/ordered_ends.h"
#include "platform/plot.h"

namespace tovan {

struct SimState;

// Rows [row0, row1) of a pixel column, top row first, where `layer` shows.
struct LayerRun {
  int row0, row1;
  int layer;
};

// The top of run i of a cell is the top of a layer under another, where the layer keeps a pixel
// below the line: a boundary marks it.
bool topMarked(std::span<const LayerRun> runs, size_t i);

class LayerRows {
 public:
  LayerRows(const SimState& st, int width, int height);

  // The pixel columns [c0, c1) that show the same user columns, x0 to x1, left to right, and
  // together cover every column from 1 to 1280 that lies on the surface.
  struct Cell {
    int c0, c1;
    int x0, x1;
  };
  const std::vector<Cell>& cells() const { return cells_; }

  // The runs of cell i, top row first, each as long as it can be; rows that show no layer (the
  // sky, gaps, the basement) lie between them. Made in one pass over the cell's tops, youngest
  // layer first, so that each row is given to one layer only.
  void runs(size_t i, std::vector<LayerRun>& out);
  // The same, kept: the layers and their boundaries read the same runs. The first call finds
  // those of every cell, into one array.
  std::span<const LayerRun> keptRuns(size_t i);

  // Paints every cell's runs into pixels of the size given at construction, as 0xFFRRGGBB words,
  // in rgbOfLayer[layer]; with `boundaryRgb`, the boundaries drawLayerBoundaries draws too, in
  // that word, in the same pass.
  void paint(const Plot::Pixels& pixels, std::span<const uint32_t> rgbOfLayer,
             std::optional<uint32_t> boundaryRgb);

  // The cell that pixel column p lies in, or -1 where it shows no layer column.
  int cellAt(int p) const { return p >= 0 && p < width_ ? cellOf_[static_cast<size_t>(p)] : -1; }

 private:
  struct Rows {
    int lo, hi;  // [lo, hi)
  };
  // Gives the part of rows [r0, r1) that no younger layer holds yet to `layer`.
  void claim(int r0, int r1, int layer, std::vector<LayerRun>& out);
  // Appends the runs of cell i to out.
  void appendRuns(size_t i, std::vector<LayerRun>& out);
  // Finds the runs of every cell into kept_.
  void keepAll();
  const SimState& st_;
  int width_, height_;
  std::vector<Cell> cells_;
  std::vector<int> cellOf_;
  std::vector<Rows> claimed_;  // sorted, apart from each other
  std::vector<LayerRun> kept_;
  std::vector<size_t> keptFrom_;  // cell i's runs start at kept_[keptFrom_[i]]; empty: not yet
  // The block's rows (see orderedEnds): none where the stack is empty or the surface too tall.
  std::vector<int16_t> ends_;
  std::array<int, kOrderedColumns> blockStarts_;
  std::array<bool, kOrderedColumns> blockDisordered_;
  int blockX_ = 0;               // 0: none found yet
  std::vector<LayerRun> found_;  // one column's runs, and a slot after them
};

}  // namespace tovan
