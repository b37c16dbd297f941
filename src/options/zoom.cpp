/*
 * Holds the zoom percentage to its range and steps. Menu items and the start-up both go through
 * setZoom, which updates the items, the stored setting and the window.
 */
#include "options/zoom.h"

#include <algorithm>
#include <string>

#include "model/program.h"
#include "platform/numbers.h"

namespace tovan {
namespace {

constexpr const char* kSection = "View";
constexpr const char* kKey = "Zoom";

void showZoom(Program& program) {
  Form& f = program.form;
  f.mnuZoomIn.setEnabled(program.zoomPercent < kZoomMax);
  f.mnuZoomOut.setEnabled(program.zoomPercent > kZoomMin);
  f.mnuZoomReset.setEnabled(program.zoomPercent != kZoomMin);
}

}  // namespace

void setZoom(Program& program, int percent) {
  percent = std::clamp(percent, kZoomMin, kZoomMax);
  // Integer division rounds down to a step: 140 gives 100 + 40 / 25 * 25 = 125.
  percent = kZoomMin + (percent - kZoomMin) / kZoomStep * kZoomStep;
  const bool changed = percent != program.zoomPercent;
  program.zoomPercent = percent;
  showZoom(program);
  // An unchanged zoom is neither written nor announced, as when Zoom In is asked for at 250.
  if (!changed) return;
  program.sv.settings->write(program.st.settingsApp, kSection, kKey, std::to_string(percent));
  if (program.zoomChanged) program.zoomChanged();
}

void restoreZoom(Program& program) {
  const auto stored = program.sv.settings->read(program.st.settingsApp, kSection, kKey);
  int percent = kZoomMin;
  if (stored) {
    const auto value = leadingNumber(*stored);
    // A number out of range is dropped rather than clamped: a stored 300 gives 100, not 250.
    if (value && *value >= kZoomMin && *value <= kZoomMax) percent = static_cast<int>(*value);
  }
  // Starts from 100 so that setZoom sees any other stored zoom as a change and tells the window.
  program.zoomPercent = kZoomMin;
  setZoom(program, percent);
  showZoom(program);
}

void connectZoomHandlers(Program& program) {
  Form& f = program.form;
  f.mnuZoomIn.setHandler([&program] { setZoom(program, program.zoomPercent + kZoomStep); });
  f.mnuZoomOut.setHandler([&program] { setZoom(program, program.zoomPercent - kZoomStep); });
  f.mnuZoomReset.setHandler([&program] { setZoom(program, kZoomMin); });
  showZoom(program);
}

}  // namespace tovan
