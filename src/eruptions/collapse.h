// Sector collapse: the flank between the scarp top (ventX) and the scarp base (scarpBaseX) fails
// and runs out as a debris avalanche. Sweep after sweep the flank is cut one unit at a time, and
// two units of every three are laid down in bright white at the lowest ground of the swept span,
// which runs from the scarp top to where the ground rises above the Heim line falling from the
// summit. The span's head follows the slide away from the top, its toe retreats towards it, and
// the collapse ends by itself when the span is narrow.
//
// The law: the Heim rule of long run-out: debris runs out until the ground rises above a line
// falling from the summit at the slope heimCoef (drop over run-out). Where it departs: no
// momentum is followed, the flank moves a unit at a time, and one unit in three is not laid
// down, as if lost to dust.
#pragma once

namespace tovan {

struct Program;

// One whole collapse on the layer the driver has just opened: heimCoef kept within 0.05 to 0.5,
// 0.2 s a sweep at every speed, Halt seen after the sweep in progress. Ends with haltFlag 1 (so
// the driver's run ends), the slopes settled, the scarp-top crater cut, the layer stored and the
// section redrawn; st.collapse tells what it found and did.
void collapseSector(Program& program);

}  // namespace tovan
