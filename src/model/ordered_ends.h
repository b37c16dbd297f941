// The rows the layers show in neighbouring columns whose stacks are ordered, found together: the
// common case of the full redraw's runs (see layer_rows.h), a layer at a time, several columns to
// a vector.
#pragma once

#include <cmath>
#include <cstdint>

namespace tovan {

struct SimState;

// One axis of the surface: user coordinate v lies in pixel floor(v * pixels / extent), exactly.
struct PixelAxis {
  double pixels, extent, scale;
  PixelAxis(int pixelCount, float userExtent)
      : pixels(pixelCount), extent(userExtent), scale(pixels / extent) {}
  int at(float v) const {
    // Away from a pixel edge one multiplication settles it; next to one, v * pixels is exact in
    // double, and so is the floor of its quotient. Below kNear pixels the rounding error of
    // v * scale stays far below kEdge.
    constexpr double kNear = 1 << 20, kEdge = 1.0 / 4096;
    const double q = static_cast<double>(v) * scale;
    if (q > kEdge && q < kNear) {
      const int below = static_cast<int>(q - kEdge), above = static_cast<int>(q + kEdge);
      if (below == above) return below;
    }
    const double p = static_cast<double>(v) * pixels / extent;
    return static_cast<int>(std::floor(std::fmin(std::fmax(p, -1e9), 1e9)));  // NaN: far above
  }
};

// The columns found together, and how far apart their ends of one layer lie: not a multiple of
// the cache's ways, so that the walk down one column's ends keeps them all in the cache.
constexpr int kOrderedColumns = 256;
constexpr int kOrderedEndsStride = kOrderedColumns + 32;

// Columns x to x + 255 (x + 255 at most 1280) on a surface `height` pixels high, below 2^15:
// ends[k * kOrderedEndsStride + c] is the row below those layers curPhase down to k show in column
// x + c (0 while none shows), starts[c] the first row any shows. Going down an ordered stack each
// layer that shows starts within those rows and may add rows below them. disordered[c] is set for
// the columns where a layer starts beside the rows above it: their ends mean nothing. curPhase is
// at least 1.
void orderedEnds(const SimState& st, int x, const PixelAxis& rows, int height, int16_t* ends,
                 int* starts, bool* disordered);

// The same, four columns to a vector, and eight where the processor has them (false if not):
// orderedEnds takes the widest. The same rows either way.
void orderedEndsByFour(const SimState& st, int x, const PixelAxis& rows, int height, int16_t* ends,
                       int* starts, bool* disordered);
bool orderedEndsByEight(const SimState& st, int x, const PixelAxis& rows, int height, int16_t* ends,
                        int* starts, bool* disordered);

}  // namespace tovan
