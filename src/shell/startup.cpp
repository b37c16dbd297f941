/*
 * Brings the program from launch to its first reset, and keeps the main window's layout in step
 * with its size. startUp shows the splash, restores the settings and geometry, times the drawing,
 * and holds the splash for up to seven seconds. The normal sizes in the state link the parts:
 * startUp seeds them, and each pass of resizeRule that is not minimized measures the change
 * against them and then updates them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "model/kind_table.h"
#include "model/program.h"
#include "model/reset.h"
#include "model/section.h"
#include "model/sound_player.h"
#include "options/language.h"
#include "options/options.h"
#include "options/zoom.h"
#include "options/view_options.h"
#include "platform/numbers.h"
#include "shell/shell.h"

namespace tovan {
namespace {

// A stored decimal value, or the default when it is missing or not a number.
int storedInt(Program& program, const char* key, int fallback) {
  const auto text = program.sv.settings->read(program.st.settingsApp, "Startup", key);
  const auto number = text ? leadingNumber(*text) : std::nullopt;
  return number ? toInt16(*number) : fallback;
}

// Height and width are applied one at a time, each followed by resizeRule, which may raise it to
// the minimum and shifts the controls to match. The rectangle is read back after each pass,
// because the position has to be checked against the final size.
void restoreGeometry(Program& program) {
  Control& main = program.form.Main;
  const int screenH = program.sv.display->screenHeight();
  const int screenW = program.sv.display->screenWidth();
  Rect r = main.rect();

  int height = storedInt(program, "Height", kMainHeight);
  // A size too large for the screen falls back to the reference size, not to the screen's.
  if (height > screenH) height = kMainHeight;
  r.height = height;
  main.setRect(r);
  resizeRule(program);
  r = main.rect();

  int width = storedInt(program, "Width", kMainWidth);
  if (width > screenW) width = kMainWidth;
  r.width = width;
  main.setRect(r);
  resizeRule(program);
  r = main.rect();

  // The checks use the size as the resize rule left it.
  const int c = toInt16(screenH / 2.0 - r.height / 2.0);
  const int d = toInt16(screenW / 2.0 - r.width / 2.0);
  int top = storedInt(program, "Top", c);
  // A position that would push the window off the screen is replaced by the centred one. With a
  // screen height of 12000 and a window of 7200, a stored top of 5000 exceeds 4800 and becomes
  // 2400.
  if (top > screenH - r.height || top < 0) top = toInt16(screenH / 2.0 - r.height / 2.0);
  int left = storedInt(program, "Left", d);
  if (left > screenW - r.width || left < 0) left = toInt16(screenW / 2.0 - r.width / 2.0);
  r.top = top;
  r.left = left;
  main.setRect(r);
}

void calibrate(Program& program) {
  SimState& st = program.st;
  program.rng.reseedFromTimer(program.timer());
  // The mark is taken after the reseeding, so that only the thousand points are timed.
  st.tMark = program.timer();
  Plot& plot = *program.sv.plot;
  for (int i = 0; i < 1000; ++i) {
    const float x = program.rng.next() * 1280.0f;
    const float y = program.rng.next() * 330.0f;
    plot.point(x, y, 0);
  }
  st.tPrev = program.timer();
  st.speedCal = calibrationFactor(elapsedSince(st.tMark, st.tPrev));
  st.speedFactor = 1.0f;
}

}  // namespace

float calibrationFactor(double elapsedSeconds) {
  // A run of 0.168 seconds gives 1, and one of 0.084 seconds gives 2: faster drawing means a
  // larger factor.
  return static_cast<float>(0.168 / std::max(elapsedSeconds, 0.001));
}

void soundAtStartUp(Program& program) {
  Form& f = program.form;
  const bool haveSound = program.sv.sound->outputDeviceCount() > 0;
  f.mnuSound.setEnabled(haveSound);
  f.mnuSound.setChecked(haveSound);
  // The switch clears only the check, so the item stays enabled where there is an output. A
  // minimized start plays no opening sound.
  if (program.switchSet('s'))
    f.mnuSound.setChecked(false);
  else if (f.Main.windowState() != WindowState::Minimized)
    playSoundOnce(program, soundFile(program, "opening.wav"));
}

void startUp(Program& program) {
  Form& f = program.form;
  SimState& st = program.st;
  const int screenH = program.sv.display->screenHeight();
  const int screenW = program.sv.display->screenWidth();
  // Before the splash, so that it speaks the language too.
  restoreLanguage(program);

  Rect splash = f.Introduction.rect();
  splash.top = static_cast<int>(screenH / 2.0 - splash.height / 2.0);
  splash.left = static_cast<int>(screenW / 2.0 - splash.width / 2.0);
  f.Introduction.setRect(splash);
  f.Introduction.setVisible(true);
  program.yield();

  // These must be set before restoreGeometry, whose resizeRule calls move the controls by the
  // difference from them.
  st.normHeight = kMainHeight;
  st.normWidth = kMainWidth;
  // Comes before restoreGeometry because it centres a main window that is not yet visible, which
  // would overwrite a restored position.
  aboutSetup(program);
  restoreReadingAids(program);
  restoreZoom(program);
  restoreExaggeration(program);
  if (f.Main.windowState() == WindowState::Normal) restoreGeometry(program);

  f.Down.setItems({TOVAN_TEXT("Tovan", "Left"), TOVAN_TEXT("Tovan", "Right")});
  f.CaldStyle.setItems({TOVAN_TEXT("Tovan", "Mazama Type"), TOVAN_TEXT("Tovan", "Valles Type")});
  const std::vector<int> swatchColours = legendColours();
  // Swatches and colours pair up by index; at() throws if there are fewer colours than swatches.
  for (size_t i = 0; i < f.swatches.size(); ++i) f.swatches[i].setColor(swatchColours.at(i));
  f.fileNamePanel.setText(TOVAN_TEXT("Tovan", "No File Loaded"));
  f.modePanel.setText(TOVAN_TEXT("Tovan", "Manual Erupt"));
  f.speedPanel.setText(TOVAN_TEXT("Tovan", "Normal Speed"));
  f.gravityPanel.setText(TOVAN_TEXT("Tovan", "Earth Gravity"));

  calibrate(program);

  soundAtStartUp(program);

  // The seven seconds count from here, after the calibration, and hiding the splash ends them
  // early.
  st.tMark = program.timer();
  while (f.Introduction.visible()) {
    const double left = 7.0 - elapsedSince(st.tMark, program.timer());
    if (left <= 0) break;
    program.sv.pump->waitForEvents(std::min(left, 0.05));
  }
  f.Introduction.setVisible(false);
  resetSimulation(program);
}

void resizeRule(Program& program) {
  Form& f = program.form;
  SimState& st = program.st;
  // A minimized window leaves the normal sizes alone, so the next call still measures from the
  // last real layout.
  if (f.Main.windowState() == WindowState::Minimized) return;
  Rect r = f.Main.rect();
  if (r.height < kMainHeight) r.height = kMainHeight;
  if (r.width < kMainWidth) r.width = kMainWidth;
  f.Main.setRect(r);

  // The change is taken from the size of the previous pass. Growing from 7200 to 8000 gives 800,
  // and a second call at 8000 gives 0, so nothing is moved twice.
  const int dH = static_cast<int>(static_cast<float>(r.height) - st.normHeight);
  const int dW = static_cast<int>(static_cast<float>(r.width) - st.normWidth);
  st.normHeight = static_cast<float>(r.height);
  st.normWidth = static_cast<float>(r.width);

  auto move = [](Control& c, int down, int right, int taller, int wider) {
    Rect q = c.rect();
    q.top += down;
    q.left += right;
    q.height += taller;
    q.width += wider;
    c.setRect(q);
  };
  // The plot takes up the growth, the panels keep their distance from the bottom edge, and the
  // buttons keep theirs from the bottom and right edges.
  move(f.Plot, 0, 0, dH, dW);
  for (Control* panel : {&f.Change, &f.Legend, &f.Tectonic}) move(*panel, dH, 0, 0, 0);
  for (Control* button : {&f.cmdErupt, &f.cmdHalt}) move(*button, dH, dW, 0, 0);
  redrawSection(program);
}

}  // namespace tovan
