// The textures that Options > Patterns draws over the deposits, so that a reader who cannot tell
// the colours apart (a colour-blind student, a greyscale photocopy) still tells the kinds apart.
//
// A pattern is ink laid over a layer's colour: black on a light colour, bright white on a dark
// one. It is fixed to the section, in user coordinates (x 0 to 1280, y 0 to 690, y downward),
// not to a layer or the screen: a layer redrawn shows the same ink, and the ink of two layers of
// one kind runs on across their contact. Each pixel takes the ink of the point at its centre.
// The pattern is picture only: nothing of it enters the record.
#pragma once

#include <cstdint>

namespace tovan {

struct SimState;
class LayerRows;
class Plot;

enum class Pattern : uint8_t {
  None,
  FineDots,       // fall tephra of a Plinian column: small dots, close together
  CoarseDots,     // Strombolian fall tephra: larger dots, further apart
  Dashes,         // mafic lava: short level dashes
  UprightDashes,  // silicic lava: short upright dashes
  Flow,           // pyroclastic flows and surges: long streaks with lumps between them
  Blocks,         // the avalanche: outlined blocks
  FineLines,      // sediments: fine level lines
  Crosses,        // diatreme fill: small crosses
};

// Whether the pattern inks the point (x, y) of the section, in user coordinates.
bool patternInks(Pattern pattern, double x, double y);

// The pattern of the deposit a layer's colour tells (None for a colour no deposit has).
Pattern patternOfColour(int colour);

// The ink of a pattern over a layer colour: black on a light colour, bright white on a dark one.
int patternInk(int colour);

// Lays the pattern of each layer's deposit over the rows it shows, as the redraw found them: one
// pass of pixel runs after the layers are painted, before the lines that mark over them.
void drawPatterns(const SimState& st, LayerRows& rows, Plot& plot);

}  // namespace tovan
