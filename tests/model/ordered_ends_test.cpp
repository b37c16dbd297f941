// The rows of ordered stacks, found several columns to a vector, are those a walk down each column
// on its own finds, exactly: at pixel edges, a hair either side of them, off the picture and on
// NaN, at every width of vector the processor has.
#include "model/ordered_ends.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "model/sim_state.h"
#include "model/units.h"

namespace tovan {
namespace {

struct Column {
  std::vector<int> ends;  // by layer
  int start = 0;
  bool disordered = false;
};

// One column, one layer at a time, as the rule says.
Column walkDown(const SimState& st, int x, const PixelAxis& rows, int height) {
  Column c;
  c.ends.assign(static_cast<size_t>(st.curPhase) + 1, 0);
  int hi = 0;
  bool any = false;
  for (int k = st.curPhase; k >= 1; --k) {
    const float top = st.layerTop(x, k), base = st.layerTop(x, k - 1);
    const int r0 = std::max(rows.at(kDatumY - top), 0);
    const int r1 = std::min(rows.at(kDatumY - base) + 1, height);
    if (top > base && r0 < r1) {
      if (!any) c.start = hi = r0;
      any = true;
      if (r0 < c.start || r0 > hi) c.disordered = true;
      hi = std::max(hi, r1);
    }
    c.ends[static_cast<size_t>(k)] = hi;
  }
  return c;
}

// Layers in random steps up and down, some of them on the pixel edges of `height` or a float
// either side of one, some far off the picture, some NaN.
std::unique_ptr<SimState> section(unsigned seed, int layers, int height) {
  auto st = std::make_unique<SimState>();
  st->curPhase = static_cast<int16_t>(layers);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int k = 1; k <= layers; ++k)
    for (int x = 1; x <= kColumns; ++x) {
      const float below = st->layerTop(x, k - 1), u = unit(rng);
      float top = below + (u < 0.3f ? 0 : u < 0.85f ? 8 * unit(rng) : -15 * unit(rng));
      if (unit(rng) < 0.3f) {
        // The nearest float to an edge, or one either side of it.
        const double edge = std::round((kDatumY - top) * height / 690.0) * 690.0 / height;
        top = kDatumY - static_cast<float>(edge);
        const int side = static_cast<int>(rng() % 3) - 1;
        if (side != 0) top = std::nextafter(top, side * std::numeric_limits<float>::infinity());
      }
      if (unit(rng) < 0.003f) top = unit(rng) < 0.5f ? 1e7f : -1e7f;
      if (unit(rng) < 0.001f) top = std::numeric_limits<float>::quiet_NaN();
      st->layerTop(x, k) = top;
    }
  return st;
}

using Finder = bool (*)(const SimState&, int, const PixelAxis&, int, int16_t*, int*, bool*);

bool byFour(const SimState& st, int x, const PixelAxis& rows, int height, int16_t* ends,
            int* starts, bool* disordered) {
  orderedEndsByFour(st, x, rows, height, ends, starts, disordered);
  return true;
}

TEST(OrderedEnds, AreTheRowsAWalkDownEachColumnFinds) {
  int widths = 0, checked = 0, disorderedSeen = 0;
  for (const Finder find : {Finder{byFour}, Finder{orderedEndsByEight}}) {
    bool ran = false;
    for (const int height : {690, 1080, 289, 1003, 1380}) {
      const PixelAxis rows(height, 690);
      for (unsigned seed = 1; seed <= 3; ++seed) {
        const auto st = section(seed * 31 + static_cast<unsigned>(height), 40, height);
        std::vector<int16_t> ends(static_cast<size_t>(st->curPhase + 1) * kOrderedEndsStride);
        std::array<int, kOrderedColumns> starts;
        std::array<bool, kOrderedColumns> disordered;
        for (const int x : {1, 257, 1025}) {
          if (!find(*st, x, rows, height, ends.data(), starts.data(), disordered.data())) break;
          ran = true;
          for (int c = 0; c < kOrderedColumns; ++c) {
            const Column want = walkDown(*st, x + c, rows, height);
            const auto at = static_cast<size_t>(c);
            ASSERT_EQ(disordered[at], want.disordered) << "column " << x + c << ", " << height;
            if (want.disordered) {
              ++disorderedSeen;
              continue;
            }
            ASSERT_EQ(starts[at], want.start) << "column " << x + c << ", " << height;
            for (int k = 1; k <= st->curPhase; ++k)
              ASSERT_EQ(ends[static_cast<size_t>(k * kOrderedEndsStride + c)],
                        want.ends[static_cast<size_t>(k)])
                  << "column " << x + c << ", layer " << k << ", " << height;
            ++checked;
          }
        }
      }
    }
    widths += ran;
  }
  EXPECT_GE(widths, 1);
  EXPECT_GT(checked, 1000);
  EXPECT_GT(disorderedSeen, 100);
}

}  // namespace
}  // namespace tovan
