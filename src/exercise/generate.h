// The history of an exercise, written by the automatic cycle headless and fast: from an empty
// section, with the exercise's kinds and tectonics, always at Normal speed, Earth gravity and a
// speed calibration of 100 whatever the Options say (they are put back after), so that the same
// seed gives the same exercise on every machine. A history that leaves fewer than two thirds of
// its deposits in sight is drawn again from the next seed.
#pragma once

#include <cstdint>

#include "exercise/exercise.h"

namespace tovan {

struct Program;

// Seeds tried at most before the last one is taken as it is.
constexpr int kExerciseSeedTries = 50;
// The share of its deposits a history must leave in sight to be taken.
constexpr double kExerciseVisibleShare = 2.0 / 3.0;

// Writes the history into `program` (section, journal and undo stack, as a run of Erupt leaves
// them; the automatic cycle's limits are left as the exercise's) and returns the seed that gave it:
// the first from `settings.seed` on whose history leaves `minVisibleShare` of its deposits in
// sight. The caller has settled any unsaved work.
uint64_t generateExercise(Program& program, const ExerciseSettings& settings,
                          double minVisibleShare = kExerciseVisibleShare);

// The kinds of `settings` as the automatic cycle's limits hold them (bit 1 << kind code).
unsigned exerciseKindMask(const ExerciseSettings& settings);

}  // namespace tovan
