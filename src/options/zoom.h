// View > Zoom In, Zoom Out and Actual Size: the window's text (panels, status bars, legend, the
// section's scale and the readout) from 100 % to 250 % in steps of 25 %, the layout following.
// The zoom is remembered in the settings; it never changes the section or what a run computes.
#pragma once

namespace tovan {

struct Program;

constexpr int kZoomMin = 100;
constexpr int kZoomMax = 250;
constexpr int kZoomStep = 25;

// Sets the zoom (kept in range and on a step), the items' enabled states and the setting, and
// tells the window through Program::zoomChanged.
void setZoom(Program& program, int percent);
// The zoom the settings remember, 100 % when none or an unreadable one.
void restoreZoom(Program& program);
void connectZoomHandlers(Program& program);

}  // namespace tovan
