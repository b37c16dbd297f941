// Erosion: the ground relaxes by a diffusion weighted by how erodible the rock at the surface is
// and by how high (on crests) or how low (in hollows) a column stands. What is removed is cut out
// of every layer it passes; what is added is a new sediment layer in yellow.
//
// The law: hillslope diffusion, dz/dt = d/dx (k dz/dx), with k the rock's erodibility. Where it
// departs: k is also weighted by the column's height against the highest ground; each step is
// one explicit update with no time step and no division by the reach squared, so a longer reach
// wears faster; and the ground moves column by column within a sweep, not all at once.
#pragma once

#include <cstdint>

namespace tovan {

struct Program;

// One erosion run on a new sediment layer (on the top layer, recoloured, when no layer can open):
// cycles that sweep the ground alternately left to right and right to left with a reach of 1, 2,
// ... 14 columns and then 5 to 14 again, until Halt (seen after the cycle in progress) or, in
// automatic mode, the drawn number of cycles, the last with reach 1. Then the left half is
// despiked, the sediments settle and the section is redrawn. One yield per column treated.
void erodeSurface(Program& program);

// How readily the rock of a layer of this colour wears away: 1 for tephra, flow deposits,
// avalanche debris and sediments, 0.5 for basaltic lava, 0.05 for dome lava, 0 for diatreme fill.
float erodibility(int16_t layerColour);

}  // namespace tovan
