#include <algorithm>
#include <string>

#include "model/core.h"
#include "model/reset.h"
#include "model/section.h"
#include "model/sound_player.h"
#include "options/options.h"
#include "platform/numbers.h"
#include "shell/shell.h"

namespace tovan {
namespace {

constexpr int kLegendColors[12] = {12, 13, 4, 6, 2, 10, 11, 9, 7, 8, 15, 14};

// A stored decimal value, or the default when it is missing or not a number.
int storedInt(Core& core, const char* key, int fallback) {
  const auto text = core.sv.settings->read(core.st.settingsApp, "Startup", key);
  const auto number = text ? leadingNumber(*text) : std::nullopt;
  return number ? toInt16(*number) : fallback;
}

void restoreGeometry(Core& core) {
  Control& main = core.form.Main;
  const int screenH = core.sv.display->screenHeight();
  const int screenW = core.sv.display->screenWidth();
  Rect r = main.rect();

  int height = storedInt(core, "Height", kMainHeight);
  if (height > screenH) height = kMainHeight;
  r.height = height;
  main.setRect(r);
  resizeRule(core);
  r = main.rect();

  int width = storedInt(core, "Width", kMainWidth);
  if (width > screenW) width = kMainWidth;
  r.width = width;
  main.setRect(r);
  resizeRule(core);
  r = main.rect();

  // The checks use the size as the resize rule left it.
  const int c = toInt16(screenH / 2.0 - r.height / 2.0);
  const int d = toInt16(screenW / 2.0 - r.width / 2.0);
  int top = storedInt(core, "Top", c);
  if (top > screenH - r.height || top < 0) top = toInt16(screenH / 2.0 - r.height / 2.0);
  int left = storedInt(core, "Left", d);
  if (left > screenW - r.width || left < 0) left = toInt16(screenW / 2.0 - r.width / 2.0);
  r.top = top;
  r.left = left;
  main.setRect(r);
}

void calibrate(Core& core) {
  SimState& st = core.st;
  core.rng.reseedFromTimer(core.timer());
  st.tMark = core.timer();
  Plot& plot = *core.sv.plot;
  for (int i = 0; i < 1000; ++i) {
    const float x = core.rng.next() * 1280.0f;
    const float y = core.rng.next() * 330.0f;
    plot.point(x, y, 0);
  }
  st.tPrev = core.timer();
  st.speedCal = calibrationFactor(elapsedSince(st.tMark, st.tPrev));
  st.speedFactor = 1.0f;
}

}  // namespace

float calibrationFactor(double elapsedSeconds) {
  return static_cast<float>(0.168 / std::max(elapsedSeconds, 0.001));
}

void soundAtStartUp(Core& core) {
  Form& f = core.form;
  const bool haveSound = core.sv.sound->outputDeviceCount() > 0;
  f.mnuSound.setEnabled(haveSound);
  f.mnuSound.setChecked(haveSound);
  if (core.switchSet('s'))
    f.mnuSound.setChecked(false);
  else if (f.Main.windowState() != WindowState::Minimized)
    playSoundOnce(core, soundFile(core, "opening.wav"));
}

void startUp(Core& core) {
  Form& f = core.form;
  SimState& st = core.st;
  const int screenH = core.sv.display->screenHeight();
  const int screenW = core.sv.display->screenWidth();

  Rect splash = f.Introduction.rect();
  splash.top = static_cast<int>(screenH / 2.0 - splash.height / 2.0);
  splash.left = static_cast<int>(screenW / 2.0 - splash.width / 2.0);
  f.Introduction.setRect(splash);
  f.Introduction.setVisible(true);
  core.yield();

  st.normHeight = kMainHeight;
  st.normWidth = kMainWidth;
  aboutSetup(core);
  restoreReadingAids(core);
  if (f.Main.windowState() == WindowState::Normal) restoreGeometry(core);

  f.Down.setItems({"Left", "Right"});
  f.CaldStyle.setItems({"Mazama Type", "Valles Type"});
  for (size_t i = 0; i < f.swatches.size(); ++i) f.swatches[i].setColor(kLegendColors[i]);
  f.fileNamePanel.setText("No File Loaded");
  f.modePanel.setText("Manual Erupt");
  f.speedPanel.setText("Normal Speed");
  f.gravityPanel.setText("Earth Gravity");

  calibrate(core);

  soundAtStartUp(core);

  st.tMark = core.timer();
  while (f.Introduction.visible()) {
    const double left = 7.0 - elapsedSince(st.tMark, core.timer());
    if (left <= 0) break;
    core.sv.pump->waitForEvents(std::min(left, 0.05));
  }
  f.Introduction.setVisible(false);
  resetSimulation(core);
}

void resizeRule(Core& core) {
  Form& f = core.form;
  SimState& st = core.st;
  if (f.Main.windowState() == WindowState::Minimized) return;
  Rect r = f.Main.rect();
  if (r.height < kMainHeight) r.height = kMainHeight;
  if (r.width < kMainWidth) r.width = kMainWidth;
  f.Main.setRect(r);

  const int dH = static_cast<int>(r.height - st.normHeight);
  const int dW = static_cast<int>(r.width - st.normWidth);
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
  move(f.Plot, 0, 0, dH, dW);
  for (Control* panel : {&f.Change, &f.Legend, &f.Tectonic}) move(*panel, dH, 0, 0, 0);
  for (Control* button : {&f.cmdErupt, &f.cmdHalt}) move(*button, dH, dW, 0, 0);
  redrawSection(core);
}

}  // namespace tovan
