/*
 * Turns a section and its journal into named units, works out what chosen columns reveal of their
 * order, and grades a reading against the true order. exerciseUnits comes first: it ranks units by
 * the journal, then sorts and labels them by position, and the resulting vector index identifies a
 * unit from then on. readUnits fills its tables by that index, and trueOrder and gradeAnswer take
 * the same vector with that reading, so the units must not be reordered or refiltered in between.
 * Nothing is kept between calls; section data comes from drilling cores column by column.
 */
#include "exercise/units.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>

#include "model/core_sample.h"
#include "model/deposit_kinds.h"
#include "model/time_view.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

// A piece narrower than this gets no letter of its own (the thickest piece always has one).
constexpr int kLabelledPieceColumns = 10;

// Each layer's visible thickness at each column, and the middle of its thickest band there.
struct LayerShow {
  std::vector<float> thickness;  // columns 0 to 1280
  std::vector<float> middle;
};

// The result is indexed directly by layer number and by column, so entry 0 of both stays zero and
// unused.
std::vector<LayerShow> layerShows(const SimState& st) {
  std::vector<LayerShow> shows(static_cast<size_t>(st.curPhase) + 1);
  for (LayerShow& s : shows) {
    s.thickness.assign(kColumns + 1, 0.0f);
    s.middle.assign(kColumns + 1, 0.0f);
  }
  CoreScratch scratch;
  std::vector<CoreBand> bands;
  std::vector<float> thickest(shows.size());
  for (int x = 1; x <= kColumns; ++x) {
    drillCore(st, x, scratch, bands);
    std::fill(thickest.begin(), thickest.end(), 0.0f);
    for (const CoreBand& b : bands) {
      // The basement and bottomless bands have no layer thickness to measure, and a layer above
      // curPhase would index past the end of shows.
      if (b.layer <= 0 || b.layer > st.curPhase || b.bottomless()) continue;
      LayerShow& s = shows[static_cast<size_t>(b.layer)];
      const float h = b.top - b.bottom;
      // A layer can appear in several bands of one column. Thicknesses add up, but the middle
      // comes from the thickest band alone, so a letter lands inside rock: bands of 3 and 1 give
      // thickness 4 and the middle of the 3.
      s.thickness[static_cast<size_t>(x)] += h;
      if (h > thickest[static_cast<size_t>(b.layer)]) {
        thickest[static_cast<size_t>(b.layer)] = h;
        s.middle[static_cast<size_t>(x)] = (b.top + b.bottom) / 2;
      }
    }
  }
  return shows;
}

// The letter places of a layer: the thickest column of each piece wide enough, thickest first.
std::vector<UnitPlace> piecePlaces(const LayerShow& s) {
  struct Piece {
    int width;
    int column;
    float thickness;
  };
  std::vector<Piece> pieces;
  for (int x = 1; x <= kColumns; ++x) {
    if (s.thickness[static_cast<size_t>(x)] <= 0) continue;
    Piece p{0, x, 0};
    // This loop advances the outer loop's x. It stops on an empty column or past the last one, so
    // the outer increment skips nothing that shows.
    for (; x <= kColumns && s.thickness[static_cast<size_t>(x)] > 0; ++x) {
      ++p.width;
      if (s.thickness[static_cast<size_t>(x)] > p.thickness) {
        p.thickness = s.thickness[static_cast<size_t>(x)];
        p.column = x;
      }
    }
    pieces.push_back(p);
  }
  // The sort is stable, so pieces of equal thickness stay left to right. The first piece is kept
  // whatever its width, which means a layer that shows anywhere gets at least one place.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.thickness > b.thickness; });
  std::vector<UnitPlace> places;
  for (size_t i = 0; i < pieces.size(); ++i)
    if (i == 0 || pieces[i].width >= kLabelledPieceColumns)
      places.push_back({pieces[i].column, s.middle[static_cast<size_t>(pieces[i].column)]});
  return places;
}

// Both units need a place, since front() is read unchecked. Faults get theirs only after sorting
// and are therefore ordered by trace instead. In the same column the higher unit comes first.
bool leftOf(const ExerciseUnit& a, const ExerciseUnit& b) {
  const UnitPlace& pa = a.places.front();
  const UnitPlace& pb = b.places.front();
  if (pa.column != pb.column) return pa.column < pb.column;
  return pa.elevation > pb.elevation;
}

}  // namespace

std::string unitLetters(int n) {
  std::string s;
  // There is no zero digit, hence the n - 1 at each step. For n = 25 the loop starts at 26 and
  // gives Z; for n = 26 it starts at 27, gives A, carries 1 and gives A again: AA.
  for (++n; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
  return s;
}

double visibleShare(const SimState& st) {
  // With no layers the share would divide by zero.
  if (st.curPhase <= 0) return 1.0;
  const std::vector<LayerShow> shows = layerShows(st);
  int visible = 0;
  for (int k = 1; k <= st.curPhase; ++k) {
    const auto& t = shows[static_cast<size_t>(k)].thickness;
    if (std::any_of(t.begin(), t.end(), [](float h) { return h > 0; })) ++visible;
  }
  return static_cast<double>(visible) / st.curPhase;
}

std::vector<ExerciseUnit> exerciseUnits(const SimState& st, std::span<const JournalEvent> events) {
  const std::vector<LayerShow> shows = layerShows(st);
  // Every unit in the order its events made it: within an event its faults (one a repeat, in
  // the order they were cut), then what it laid. That order is the truth.
  std::vector<ExerciseUnit> made;
  for (size_t i = 0; i < events.size(); ++i) {
    const JournalEvent& e = events[i];
    const int event = static_cast<int>(i) + 1;
    // A skipped event still uses up its number, because event numbers come from the position in
    // the journal.
    if (e.kind.rfind("Opened ", 0) == 0) continue;
    if (const EventTrace* trace = e.trace.trace.get())
      for (int16_t column : trace->faultTraces) {
        ExerciseUnit u;
        u.type = UnitType::Fault;
        u.kind = "Fault";
        u.eventKind = e.kind;
        u.event = event;
        u.trace = std::clamp<int>(column, 1, kColumns);
        made.push_back(u);
      }
    const int layer = e.layer;
    // Faults were added above, so an event that laid no layer still contributes them.
    if (layer <= 0 || layer > st.curPhase) continue;
    std::vector<UnitPlace> places = piecePlaces(shows[static_cast<size_t>(layer)]);
    if (places.empty()) continue;  // nothing of it is left to read
    ExerciseUnit u;
    u.type = e.kind == "Erosion" ? UnitType::Erosion : UnitType::Deposit;
    u.kind = u.type == UnitType::Erosion
                 ? "Erosion"
                 : std::string(depositKind(layer, st.layerColor[static_cast<size_t>(layer)]));
    u.eventKind = e.kind;
    u.event = event;
    u.layer = layer;
    u.vent = u.type == UnitType::Deposit ? st.ventCol[static_cast<size_t>(layer)] : 0;
    u.places = std::move(places);
    made.push_back(u);
  }
  // Ranks must be set here, while the vector is still in journal order; the grouping below moves
  // the units out and sorts them by position.
  for (size_t r = 0; r < made.size(); ++r) made[r].rank = static_cast<int>(r);

  std::vector<ExerciseUnit> deposits, faults, erosions;
  for (ExerciseUnit& u : made)
    (u.type == UnitType::Fault     ? faults
     : u.type == UnitType::Erosion ? erosions
                                   : deposits)
        .push_back(std::move(u));
  std::stable_sort(deposits.begin(), deposits.end(), leftOf);
  std::stable_sort(erosions.begin(), erosions.end(), leftOf);
  std::stable_sort(faults.begin(), faults.end(),
                   [](const ExerciseUnit& a, const ExerciseUnit& b) { return a.trace < b.trace; });
  for (size_t i = 0; i < deposits.size(); ++i) deposits[i].label = unitLetters(static_cast<int>(i));
  for (size_t i = 0; i < faults.size(); ++i) faults[i].label = "F" + std::to_string(i + 1);
  for (size_t i = 0; i < erosions.size(); ++i) erosions[i].label = "E" + std::to_string(i + 1);

  std::vector<ExerciseUnit> units;
  for (auto* group : {&deposits, &faults, &erosions})
    for (ExerciseUnit& u : *group) units.push_back(std::move(u));

  // A fault's letter stands at the top of what it cut at its trace: the youngest older unit there.
  CoreScratch scratch;
  std::vector<CoreBand> bands;
  for (ExerciseUnit& f : units) {
    if (f.type != UnitType::Fault) continue;
    drillCore(st, f.trace, scratch, bands);
    // Starting from 0 puts the letter at the datum when nothing older reaches above it at the
    // trace.
    float top = 0;
    for (const CoreBand& b : bands)
      for (const ExerciseUnit& u : units)
        if (u.layer == b.layer && u.layer > 0 && u.rank < f.rank) top = std::max(top, b.top);
    f.places = {{f.trace, top}};
  }
  return units;
}

std::vector<int> wholeSection() {
  std::vector<int> columns(kColumns);
  std::iota(columns.begin(), columns.end(), 1);
  return columns;
}

UnitReading readUnits(const SimState& st, const std::vector<ExerciseUnit>& units,
                      std::span<const int> columns) {
  const size_t n = units.size();
  UnitReading r;
  r.met.assign(n, false);
  r.before.assign(n, std::vector<bool>(n, false));
  // Layers without a unit stay at -1, and their bands are passed over below.
  std::vector<int> unitOfLayer(static_cast<size_t>(kMaxLayers) + 1, -1);
  for (size_t i = 0; i < n; ++i)
    if (units[i].layer > 0) unitOfLayer[static_cast<size_t>(units[i].layer)] = static_cast<int>(i);

  CoreScratch scratch;
  std::vector<CoreBand> bands;
  std::vector<int> column;
  for (int x : columns) {
    drillCore(st, x, scratch, bands);
    column.clear();  // the units from the top down, each once in a run
    for (const CoreBand& b : bands) {
      if (b.layer <= 0 || b.layer > kMaxLayers) continue;
      const int u = unitOfLayer[static_cast<size_t>(b.layer)];
      if (u < 0) continue;
      r.met[static_cast<size_t>(u)] = true;
      if (column.empty() || column.back() != u) column.push_back(u);
    }
    // What lies right on a unit is younger than it.
    for (size_t k = 1; k < column.size(); ++k)
      r.before[static_cast<size_t>(column[k])][static_cast<size_t>(column[k - 1])] = true;
    // A fault offsets what is older than it and is covered by what is younger.
    for (size_t f = 0; f < n; ++f) {
      if (units[f].type != UnitType::Fault) continue;
      // When every column is looked at, the trace's own column is among them and no tolerance is
      // needed. With fewer, a fault at 200 is met by a core at 205 but not by one at 206.
      const int reach = static_cast<int>(columns.size()) >= kColumns ? 0 : kFaultMeetColumns;
      if (std::abs(x - units[f].trace) > reach) continue;
      r.met[f] = true;
      // Rank decides the direction: with a fault of rank 4, a unit of rank 2 goes before it and
      // one of rank 6 after it.
      for (int u : column) {
        if (units[static_cast<size_t>(u)].rank < units[f].rank)
          r.before[static_cast<size_t>(u)][f] = true;
        else
          r.before[f][static_cast<size_t>(u)] = true;
      }
    }
  }
  // The direct contacts must be copied before the loops below add the derived pairs to before.
  // Those loops need k outermost, so that chains of any length are joined in one pass.
  r.touches = r.before;
  // Step by step: what is before something before another is before that one too.
  for (size_t k = 0; k < n; ++k)
    for (size_t i = 0; i < n; ++i)
      if (r.before[i][k])
        for (size_t j = 0; j < n; ++j)
          if (r.before[k][j]) r.before[i][j] = true;
  return r;
}

std::vector<int> trueOrder(const std::vector<ExerciseUnit>& units, const UnitReading& reading) {
  std::vector<int> order;
  for (size_t i = 0; i < units.size(); ++i)
    if (reading.met[i]) order.push_back(static_cast<int>(i));
  // Ranks are distinct, so the order has no ties.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return units[static_cast<size_t>(a)].rank < units[static_cast<size_t>(b)].rank;
  });
  return order;
}

ExerciseGrade gradeAnswer(const std::vector<ExerciseUnit>& units, const UnitReading& reading,
                          const ExerciseAnswer& answer) {
  ExerciseGrade g;
  std::map<std::string, int> position;
  // emplace keeps the first position of a repeated label.
  for (size_t p = 0; p < answer.order.size(); ++p) position.emplace(answer.order[p], p);
  const auto at = [&](size_t u) {
    const auto it = position.find(units[u].label);
    return it == position.end() ? -1 : it->second;
  };
  for (size_t i = 0; i < units.size(); ++i) {
    if (!reading.met[i]) continue;
    for (size_t j = 0; j < units.size(); ++j) {
      // Requiring i to be the older counts each pair once and makes pi < pj the right answer. A
      // unit missing from the order gets -1, which makes its counted pairs wrong.
      if (!reading.met[j] || units[i].rank >= units[j].rank || !reading.ordered(i, j)) continue;
      ++g.orderCounted;
      const int pi = at(i), pj = at(j);
      if (pi >= 0 && pj >= 0 && pi < pj)
        ++g.orderRight;
      else
        g.wrong.push_back({static_cast<int>(i), static_cast<int>(j)});
    }
  }
  for (const auto& [label, column] : answer.vents) {
    const auto u = std::find_if(units.begin(), units.end(),
                                [&](const ExerciseUnit& x) { return x.label == label; });
    // Marks on unknown labels, faults or erosions are ignored. Vents left unmarked cost nothing,
    // as only marks enter the total.
    if (u == units.end() || u->type != UnitType::Deposit) continue;
    ++g.ventsMarked;
    // The limit is inclusive: for a vent at 600, a mark at 650 is right and one at 651 is not.
    if (std::abs(column - u->vent) <= kVentReachColumns) ++g.ventsRight;
  }
  // Pairs and vents weigh the same: 12 of 15 pairs and 2 of 3 vents make 14 of 18, or 77.8, which
  // rounds to 78.
  const int all = g.orderCounted + g.ventsMarked;
  g.score =
      all == 0 ? 0 : static_cast<int>(roundHalfEven(100.0 * (g.orderRight + g.ventsRight) / all));
  return g;
}

}  // namespace tovan
