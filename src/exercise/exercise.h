// An exercise in reading the rocks: what it is made from (a seed and the automatic cycle's
// settings, nothing of its answer), and the small text file that hands it to a whole class.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/kinds.h"
#include "platform/texts.h"

namespace tovan {

// How much of the section the student sees: all of it, or only the cores they drill.
enum class ExerciseLevel { Section, Boreholes };

constexpr int kExerciseMinTurns = 8;
constexpr int kExerciseMaxTurns = 40;
constexpr int kExerciseMinCores = 3;
constexpr int kExerciseMaxCores = 12;

// The five kinds the automatic cycle runs, oldest code first.
const std::vector<EruptionKind>& exerciseKinds();

struct ExerciseSettings {
  uint64_t seed = 1;
  int turns = 20;  // turns of the automatic cycle, kExerciseMinTurns to kExerciseMaxTurns
  ExerciseLevel level = ExerciseLevel::Section;
  int cores = 6;  // the boreholes a student may drill, kExerciseMinCores to kExerciseMaxCores
  std::vector<EruptionKind> kinds = exerciseKinds();  // at least one, in code order
  bool tectonics = true;                              // faulting and erosion intervals
  bool operator==(const ExerciseSettings&) const = default;
};

// The kind as the Parameters menu names it ("Basaltic Lava"), and back: a name matched without
// its blanks, access key and case ("basalticlava", "Silicic Lava"); nothing for another name.
std::string exerciseKindName(EruptionKind kind);
std::optional<EruptionKind> exerciseKindNamed(const std::string& name);
// "Basaltic Lava+Plinian", and back: the kinds of a `+` list in code order, each once; an error
// when a name is no kind or the list is empty.
std::string exerciseKindList(const std::vector<EruptionKind>& kinds);
std::optional<std::vector<EruptionKind>> exerciseKindsOf(const std::string& list, Text* error);

// Settings brought into range: turns, cores, at least one kind.
ExerciseSettings clampedSettings(ExerciseSettings s);

// The exercise file: "Tovan exercise 1" then one "name=value" line each, LF lines.
std::string exerciseFileText(const ExerciseSettings& s);
// Reads it back; nothing, with what is wrong in `error`, for a text that is no exercise file or
// holds a value out of range.
std::optional<ExerciseSettings> parseExerciseFile(const std::string& text, Text* error);

}  // namespace tovan
