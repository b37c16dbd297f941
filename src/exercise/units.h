// Reading the rocks: the units of a section whose history is known, what the section shows of
// their order, and the grading of a student's reading against what really happened.
//
// A unit is a deposit that survives (a letter A, B, ..., on each piece of it), a fault (F1, F2,
// ..., one a repeat of an interval's fault) or an erosion interval whose sediments survive (E1,
// E2, ...). Letters and numbers go by where they are drawn, left to right, so they say nothing of
// age. The truth is the journal: a unit is as old as the event that made it.
//
// What the section shows, and so which pairs are counted: two units are in order when one lies
// right on the other in some column (superposition), when a fault offsets a unit (the fault is
// younger) or a unit lies across a fault's trace unbroken (the fault is older), and, from these,
// whatever follows step by step (A under B and B under C puts A before C). A pair that no such
// chain joins is not counted. In the boreholes level only the drilled columns are looked at.
// Columns 1 to 1280; elevations in units of 20 m above the datum.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/journal.h"
#include "model/sim_state.h"

namespace tovan {

enum class UnitType { Deposit, Fault, Erosion };

struct UnitPlace {
  int column = 0;
  float elevation = 0;
};

struct ExerciseUnit {
  std::string label;  // "A", "B", ..., "Z", "AA", ...; "F1", ...; "E1", ...
  UnitType type = UnitType::Deposit;
  std::string kind;       // the legend's name of the deposit, "Fault" or "Erosion"
  std::string eventKind;  // the event as the history names it ("Plinian", "Faulting", ...)
  int event = 0;          // the journal's event number, from 1
  int rank = 0;           // its age among the units: 0 the oldest
  int layer = 0;          // the deposit's (or the sediments') layer; 0 for a fault
  int trace = 0;          // a fault's column
  int vent = 0;           // an eruption deposit's vent column; 0 for the others
  // Where its letter is drawn: the thickest column of each piece, the thickest piece first; a
  // fault's at the top of what it cut at its trace.
  std::vector<UnitPlace> places;
};

// Every unit of `st`, made by `events` (oldest first; a fault's columns from its trace), in label
// order: the letters, then the faults, then the erosion intervals.
std::vector<ExerciseUnit> exerciseUnits(const SimState& st, std::span<const JournalEvent> events);

// The share of the layers 1 to curPhase that show somewhere in the section (1 with none).
double visibleShare(const SimState& st);

// What the columns looked at show: which units they meet, and which pairs they put in order.
struct UnitReading {
  std::vector<bool> met;  // by unit index
  // before[i][j]: the section shows unit i older than unit j (step by step); touches[i][j]:
  // it shows so directly, by a contact or a fault's cut, with no step between.
  std::vector<std::vector<bool>> before;
  std::vector<std::vector<bool>> touches;
  bool ordered(std::size_t i, std::size_t j) const { return before[i][j] || before[j][i]; }
};

// A core this close to a fault's trace meets the fault.
constexpr int kFaultMeetColumns = 5;

// The reading of the columns looked at; `wholeSection()` is every column.
UnitReading readUnits(const SimState& st, const std::vector<ExerciseUnit>& units,
                      std::span<const int> columns);
std::vector<int> wholeSection();

// A student's reading: the labels oldest first, and the vents marked (label, column).
struct ExerciseAnswer {
  std::vector<std::string> order;
  std::vector<std::pair<std::string, int>> vents;
};

// A vent marked this close to the true one is right (1 km).
constexpr int kVentReachColumns = 50;

struct ExerciseGrade {
  int orderRight = 0, orderCounted = 0;
  int ventsRight = 0, ventsMarked = 0;
  int score = 0;  // 100 x (right) / (counted + marked), rounded; 0 when nothing is counted
  // The pairs read wrong, as unit indices (the older first).
  std::vector<std::pair<int, int>> wrong;
};

// Grades `answer` over the listed units (those `reading` met). A counted pair is right when both
// its units are in the order and the older comes first.
ExerciseGrade gradeAnswer(const std::vector<ExerciseUnit>& units, const UnitReading& reading,
                          const ExerciseAnswer& answer);

// The true order of the listed units, oldest first, as unit indices.
std::vector<int> trueOrder(const std::vector<ExerciseUnit>& units, const UnitReading& reading);

// "A", ..., "Z", "AA", "AB", ...: the letter of the n-th deposit, from 0.
std::string unitLetters(int n);

}  // namespace tovan
