// Faulting: one block of the whole layer stack drops along a vertical or leaning fault. The manual
// fault is read from the tectonic panel when it runs; the automatic one is invented near the vent,
// written into the panel, and may be followed by another.
//
// The law: rigid blocks: the hanging wall drops by the throw along a plane. Where it departs:
// nothing rises on the other side, a top at or below the datum does not move, and the plane's
// dip is drawn as a block `dip` columns narrower for every unit of throw.
#pragma once

namespace tovan {

struct Program;

// One fault, with its automatic repeats: every layer of the down-thrown block is lowered by the
// throw (a top at or below the datum is left alone), the top layer becomes the ground, and the
// older layers are put back in order. Runs to its end once started; a Halt takes effect in the
// caller. Columns stay within 1..1280 whatever the panel or the record holds.
void faultLayers(Program& program);

}  // namespace tovan
