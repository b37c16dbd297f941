// The eruption column and the ash cloud of a pyroclastic eruption. Both only draw: the column
// rises over the vent before the first burst and widens into a cone; the cloud boils up above
// the moving flows on either side of the vent, spreads under its ceiling and drifts with the
// wind. Their state is st.cloud, in plot coordinates (y downward), kept for one eruption.
//
// No law is solved here: a buoyant column and an umbrella cloud at its ceiling are drawn, their
// height and spread set by heimCoef and the draws, not by the eruption's heat or mass flux. The
// ceiling is 5 - layerTop(vent, curPhase) + 200 x heimCoef, from the top of the picture, not
// from the datum row.
#pragma once

namespace tovan {

struct Program;
struct SimState;

// The flows' time step: 0.5 s of simulated time a step at Normal speed.
float flowTimeStep(const SimState& st);

// The column's foot at the vent's ground, the cloud's ceiling (5 - layerTop(vent, curPhase) +
// 200 x heimCoef) and its drift (none for a directed blast). Reads windDrift and chkDirected.
void startAshCloud(Program& program);

// The column rises: (1 - heimCoef) x 15000 steps, a light grey dot at one step in five, each
// followed by a yield; a display frame every few dots, so that it climbs in about 3 s at Normal
// speed. Halt is not watched. Both sides of the cloud start from its top and width.
void riseColumn(Program& program);

// One cloud event for a moving flow particle (at most one dot each side): each side rises to the
// ceiling, then spreads outward and drifts; a side that overruns its limit starts again from the
// vent at the next burst. Does not yield.
void ashCloudStep(Program& program);

}  // namespace tovan
