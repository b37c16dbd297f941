#include "model/ordered_ends.h"

#include <array>
#include <cstring>

#include "model/sim_state.h"
#include "model/units.h"

namespace tovan {
namespace {

template <int Lanes>
struct Vectors;
template <>
struct Vectors<4> {
  using Floats = float __attribute__((vector_size(4 * sizeof(float))));
  using Ints = int32_t __attribute__((vector_size(4 * sizeof(int32_t))));
  using Shorts = int16_t __attribute__((vector_size(4 * sizeof(int16_t))));
};
template <>
struct Vectors<8> {
  using Floats = float __attribute__((vector_size(8 * sizeof(float))));
  using Ints = int32_t __attribute__((vector_size(8 * sizeof(int32_t))));
  using Shorts = int16_t __attribute__((vector_size(8 * sizeof(int16_t))));
};

// For lanes `lane` and `lane + 1`: -1 where v lies before the edge of pixel row n (v * pixels
// below n * extent, both exact in double), else 0.
template <class Floats, class Ints>
[[gnu::always_inline]] inline auto belowEdges(const PixelAxis& axis, Floats v, Ints n, int lane) {
  using Doubles = double __attribute__((vector_size(2 * sizeof(double))));
  using Pair = float __attribute__((vector_size(2 * sizeof(float))));
  using Whole = int32_t __attribute__((vector_size(2 * sizeof(int32_t))));
  const Pair at = {v[lane], v[lane + 1]};
  const Whole row = {n[lane], n[lane + 1]};
  return __builtin_convertvector(at, Doubles) * axis.pixels <
         __builtin_convertvector(row, Doubles) * axis.extent;
}

// Axis::at of a vector of values, exactly. Below 2^13 pixels v * scale in float lies within
// 2^-10 of the quotient v * pixels / extent, so the nearest whole number n to it is the quotient's
// floor or the number after it: which, v * pixels against n * extent tells. The rest (above the
// picture, far below it, NaN) go one at a time.
template <int Lanes>
[[gnu::always_inline]] inline typename Vectors<Lanes>::Ints rowsAt(
    const PixelAxis& axis, typename Vectors<Lanes>::Floats v) {
  using Floats = typename Vectors<Lanes>::Floats;
  using Ints = typename Vectors<Lanes>::Ints;
  using Four = int32_t __attribute__((vector_size(4 * sizeof(int32_t))));
  const Floats q = v * static_cast<float>(axis.scale);
  const Ints inside = (q > 0.5f) & (q < static_cast<float>(1 << 13));
  const Ints nearest = __builtin_convertvector((Floats)((Ints)(q + 0.5f) & inside), Ints);
  const Four first = __builtin_shufflevector((Four)belowEdges(axis, v, nearest, 0),
                                             (Four)belowEdges(axis, v, nearest, 2), 0, 2, 4, 6);
  Ints rows;
  if constexpr (Lanes == 4) {
    rows = nearest + first;
  } else {
    static_assert(Lanes == 8);
    const Four second = __builtin_shufflevector((Four)belowEdges(axis, v, nearest, 4),
                                                (Four)belowEdges(axis, v, nearest, 6), 0, 2, 4, 6);
    rows = nearest + __builtin_shufflevector(first, second, 0, 1, 2, 3, 4, 5, 6, 7);
  }
  uint64_t words[Lanes / 2];
  std::memcpy(words, &inside, sizeof words);
  uint64_t all = ~uint64_t{0};
  for (const uint64_t w : words) all &= w;
  if (all == ~uint64_t{0}) return rows;
  for (int lane = 0; lane < Lanes; ++lane)
    if (!inside[lane]) rows[lane] = axis.at(v[lane]);
  return rows;
}

// orderedEnds, Lanes columns to a vector (each layer's tops are read in one sweep along it).
template <int Lanes>
[[gnu::always_inline]] inline void orderedEndsOf(const SimState& st, int x, const PixelAxis& rows,
                                                 int height, int16_t* ends, int* starts,
                                                 bool* disordered) {
  using Floats = typename Vectors<Lanes>::Floats;
  using Ints = typename Vectors<Lanes>::Ints;
  using Shorts = typename Vectors<Lanes>::Shorts;
  constexpr int kGroups = kOrderedColumns / Lanes;
  struct Column {
    Floats top;
    Ints topRow, lo, hi, any, disordered;
  };
  std::array<Column, kGroups> columns;
  auto tops = [&st, x](int k, int group) {
    Floats v;
    std::memcpy(&v, st.layerTop.layer(k).data() + x + group * Lanes, sizeof v);
    return v;
  };
  for (int g = 0; g < kGroups; ++g) {
    Column& c = columns[static_cast<size_t>(g)];
    c.top = tops(st.curPhase, g);
    c.topRow = rowsAt<Lanes>(rows, kDatumY - c.top);
    c.lo = c.hi = c.any = c.disordered = Ints{};
  }
  for (int k = st.curPhase; k >= 1; --k) {
    for (int g = 0; g < kGroups; ++g) {
      Column& c = columns[static_cast<size_t>(g)];
      const Floats base = tops(k - 1, g);
      const Ints baseRow = rowsAt<Lanes>(rows, kDatumY - base);
      const Ints r0 = c.topRow > 0 ? c.topRow : 0;
      const Ints r1 = baseRow + 1 < height ? baseRow + 1 : height;
      const Ints present = (c.top > base) & (r0 < r1);
      c.top = base;
      c.topRow = baseRow;
      const Ints first = present & ~c.any;
      c.any |= present;
      c.lo = first ? r0 : c.lo;
      const Ints from = first ? r0 : c.hi;
      c.disordered |= present & ((r0 < c.lo) | (r0 > from));
      c.hi = present & (r1 > from) ? r1 : from;
      const Shorts end = __builtin_convertvector(c.hi, Shorts);
      std::memcpy(ends + k * kOrderedEndsStride + g * Lanes, &end, sizeof end);
    }
  }
  for (int g = 0; g < kGroups; ++g)
    for (int lane = 0; lane < Lanes; ++lane) {
      const Column& c = columns[static_cast<size_t>(g)];
      starts[g * Lanes + lane] = c.lo[lane];
      disordered[g * Lanes + lane] = c.disordered[lane] != 0;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Compiled for AVX2, and so called only once the processor is known to have it: the check inside
// a function built for it could come after its first AVX2 instruction.
[[gnu::target("avx2")]] void orderedEndsWide(const SimState& st, int x, const PixelAxis& rows,
                                             int height, int16_t* ends, int* starts,
                                             bool* disordered) {
  orderedEndsOf<8>(st, x, rows, height, ends, starts, disordered);
}
#endif

}  // namespace

void orderedEndsByFour(const SimState& st, int x, const PixelAxis& rows, int height, int16_t* ends,
                       int* starts, bool* disordered) {
  orderedEndsOf<4>(st, x, rows, height, ends, starts, disordered);
}

bool orderedEndsByEight(const SimState& st, int x, const PixelAxis& rows, int height, int16_t* ends,
                        int* starts, bool* disordered) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (!__builtin_cpu_supports("avx2")) return false;
  orderedEndsWide(st, x, rows, height, ends, starts, disordered);
  return true;
#else
  static_cast<void>(st), static_cast<void>(x), static_cast<void>(rows), static_cast<void>(height);
  static_cast<void>(ends), static_cast<void>(starts), static_cast<void>(disordered);
  return false;
#endif
}

void orderedEnds(const SimState& st, int x, const PixelAxis& rows, int height, int16_t* ends,
                 int* starts, bool* disordered) {
  if (!orderedEndsByEight(st, x, rows, height, ends, starts, disordered))
    orderedEndsByFour(st, x, rows, height, ends, starts, disordered);
}

}  // namespace tovan
