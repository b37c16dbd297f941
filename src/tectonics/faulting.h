// Faulting: one block of the whole layer stack drops along a vertical or leaning fault. The manual
// fault is read from the tectonic panel when it runs; the automatic one is invented near the vent,
// written into the panel, and may be followed by another.
#pragma once

namespace tovan {

struct Program;

// One fault, with its automatic repeats: every layer of the down-thrown block is lowered by the
// throw (a top at or below the datum is left alone), the top layer becomes the ground, and the
// older layers are put back in order. Runs to its end once started; a Halt takes effect in the
// caller. Columns stay within 1..1280 whatever the panel or the record holds.
void faultLayers(Program& program);

}  // namespace tovan
