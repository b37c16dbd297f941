/*
 * Runs the shell's start-up, resize rule, exit and About box against a rig of fakes, then reads
 * the results off the form's controls and the fakes' records. What start-up is to read, such as
 * stored settings, sound devices and arguments, must be in the rig before rig.start(). Time comes
 * from the rig's own clock, so waits of seconds are measured without real waiting. Rectangles are
 * in units of 15 to a screen pixel and list left, top, width, height.
 */
#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "shell/shell.h"

namespace tovan {
namespace {

using test::TestRig;

// Puts a value where start-up looks for it, under the Tovan / Startup pair. It goes straight into
// the map, so it does not show up in writtenKeys, which the exit tests check.
void store(TestRig& rig, const char* key, const std::string& value) {
  rig.settings.values[{"Tovan", "Startup", key}] = value;
}

Rect mainRect(TestRig& rig) {
  return rig.form().Main.rect();
}

TEST(StartUp, ShowsTheWindowWithItsStartTexts) {
  TestRig rig;
  rig.start();
  const Form& f = rig.form();
  EXPECT_TRUE(f.Main.visible());
  EXPECT_FALSE(f.Introduction.visible());
  EXPECT_EQ(f.Main.caption(), "Tovan 2.4 (32-Bit)");
  EXPECT_EQ(f.About.caption(), "About Tovan 2.4 (32-Bit)");
  EXPECT_EQ(f.fileNamePanel.text(), "No File Loaded");
  EXPECT_EQ(f.modePanel.text(), "Manual Erupt");
  EXPECT_EQ(f.speedPanel.text(), "Normal Speed");
  EXPECT_EQ(f.gravityPanel.text(), "Earth Gravity");
  EXPECT_EQ(f.messageLine.text(), "Select Erupt Parameters");
  EXPECT_EQ(f.activityPanel.text(), "Dormant    ");
  EXPECT_EQ(f.Down.items(), (std::vector<std::string>{"Left", "Right"}));
  EXPECT_EQ(f.CaldStyle.items(), (std::vector<std::string>{"Mazama Type", "Valles Type"}));
  const int colors[] = {12, 13, 4, 6, 2, 10, 11, 9, 7, 8, 15, 14};
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(f.swatches[i].color(), colors[i]);
  EXPECT_FALSE(f.cmdErupt.enabled());
  EXPECT_FALSE(f.cmdHalt.enabled());
  // Centred on the 1920 x 1080 pixel screen at the reference size.
  EXPECT_EQ(mainRect(rig), (Rect{(1920 * 15 - 9600) / 2, (1080 * 15 - 7200) / 2, 9600, 7200}));
}

// The switch is case-sensitive: "/s" unchecks the menu item and drops the opening sound, while
// "/S" changes nothing. The menu item is enabled by the device count alone, so it stays enabled
// under "/s".
TEST(StartUp, SoundFollowsTheDevicesAndTheSwitch) {
  struct Case {
    int devices;
    const char* args;
    bool enabled, checked, opening;
  } cases[] = {{0, "", false, false, true},  // the call is made; nothing is heard
               {2, "", true, true, true},
               {2, "/s", true, false, false},
               {2, "/S", true, true, true}};
  for (const Case& c : cases) {
    TestRig rig;
    rig.sound.devices = c.devices;
    rig.process.args = c.args;
    rig.start();
    EXPECT_EQ(rig.form().mnuSound.enabled(), c.enabled) << c.args << c.devices;
    EXPECT_EQ(rig.form().mnuSound.checked(), c.checked) << c.args << c.devices;
    // The opening sound must be the first one played, and not looped. The empty() check comes
    // first because front() on an empty list is undefined.
    const bool opened =
        !rig.sound.played.empty() &&
        rig.sound.played.front() == std::make_pair(std::string("/opt/tovan/opening.wav"), false);
    EXPECT_EQ(opened, c.opening) << c.args << c.devices;
  }
}

TEST(StartUp, SplashWaitsSevenSecondsOrUntilClicked) {
  TestRig rig;
  const double t0 = rig.clock.now;
  // startUp() is called directly here, so nothing cuts the splash short and the full wait runs.
  // The upper bound of 7.2 leaves room for the last step of the wait to overshoot.
  startUp(rig.c());
  const double waited = elapsedSince(t0, rig.clock.now);
  EXPECT_GE(waited, 7.0);
  EXPECT_LT(waited, 7.2);
  EXPECT_FALSE(rig.form().Introduction.visible());

  // rig.start() gets past the splash almost at once, which is why the other tests can use it
  // without seven seconds passing on their clock.
  TestRig clicked;
  const double t1 = clicked.clock.now;
  clicked.start();
  EXPECT_LT(elapsedSince(t1, clicked.clock.now), 0.1);
}

TEST(StartUp, SplashWaitAcrossMidnight) {
  TestRig rig;
  rig.clock.now = 86397.0;
  startUp(rig.c());
  EXPECT_FALSE(rig.form().Introduction.visible());
  // 86397 + 7 = 86404, which wraps at 86400 to 4.0.
  EXPECT_GE(rig.clock.now, 3.9);  // 7 s after 23:59:57
  EXPECT_LT(rig.clock.now, 4.2);
}

TEST(StartUp, CalibrationFloorsAnElapsedTimeOfZero) {
  EXPECT_FLOAT_EQ(calibrationFactor(0.0), 168.0f);
  // A negative time is what a plain subtraction gives when midnight falls between the two
  // readings; it must end at the same floor as zero. 168 is 0.168 / 0.001, so the floor acts like
  // a thousandth of a second.
  EXPECT_FLOAT_EQ(calibrationFactor(-86000.0), 168.0f);
  EXPECT_FLOAT_EQ(calibrationFactor(0.168), 1.0f);
  TestRig rig;  // the virtual clock does not move while drawing
  rig.start();
  EXPECT_FLOAT_EQ(rig.st().speedCal, 168.0f);
  EXPECT_EQ(rig.plot.only("point").size(), 1000u);
}

TEST(StartUp, RestoresSavedGeometryWithItsChecks) {
  struct Case {
    // The strings are in the order top, left, height, width, unlike the fields of the expected
    // Rect. The screen is 28800 by 16200 units. Each position is corrected on its own: with left
    // 25000 and width 9600 the right edge would be at 34600, so left becomes 9600 while top stays
    // 300.
    const char *top, *left, *height, *width;
    Rect expected;
  } cases[] = {
      // Plain restore.
      {"300", "450", "8000", "11000", {450, 300, 11000, 8000}},
      // Above the screen: centred.
      {"-50", "450", "7200", "9600", {450, (16200 - 7200) / 2, 9600, 7200}},
      // Right edge past the screen: centred.
      {"300", "25000", "7200", "9600", {(28800 - 9600) / 2, 300, 9600, 7200}},
      // Taller or wider than the screen: the reference size.
      {"0", "0", "20000", "40000", {0, 0, 9600, 7200}},
      // Smaller than the minimum: the resize rule snaps it back.
      {"0", "0", "3000", "3000", {0, 0, 9600, 7200}},
      // Unreadable values: the defaults, centred.
      {"x", "y", "tall", "", {9600, 4500, 9600, 7200}},
  };
  for (const Case& c : cases) {
    TestRig rig;
    store(rig, "Top", c.top);
    store(rig, "Left", c.left);
    store(rig, "Height", c.height);
    store(rig, "Width", c.width);
    rig.start();
    EXPECT_EQ(mainRect(rig), c.expected)
        << c.top << " " << c.left << " " << c.height << " " << c.width;
  }
}

TEST(StartUp, MinimizedOrMaximizedRestoresNothing) {
  for (WindowState state : {WindowState::Minimized, WindowState::Maximized}) {
    TestRig rig;
    store(rig, "Top", "10");
    store(rig, "Height", "9000");
    // The window state has to be set before start(), as it decides whether the stored geometry is
    // applied at all.
    rig.form().Main.setWindowState(state);
    rig.start();
    EXPECT_EQ(mainRect(rig).height, 7200);
    EXPECT_NE(mainRect(rig).top, 10);
  }
}

TEST(Resize, SnapsBackAndMovesTheControls) {
  TestRig rig;
  rig.start();
  Form& f = rig.form();
  Rect r = f.Main.rect();
  r.width = 5000;
  r.height = 4000;
  f.Main.setRect(r);
  // Both sizes are below the minimum, so the rule first restores 9600 by 7200; the controls are
  // then laid out for that size, not for 5000 by 4000.
  resizeRule(rig.c());
  EXPECT_EQ(f.Main.rect().width, 9600);
  EXPECT_EQ(f.Main.rect().height, 7200);
  EXPECT_EQ(f.Plot.rect(), (Rect{0, 300, 9495, 4335}));
  EXPECT_EQ(f.cmdErupt.rect(), (Rect{6120, 4680, 3255, 615}));

  r = f.Main.rect();
  r.width += 1500;
  r.height += 900;
  f.Main.setRect(r);
  resizeRule(rig.c());
  // The plot keeps its corner and takes up all the growth. The buttons keep their size and move by
  // both differences, and the panels move down only.
  EXPECT_EQ(f.Plot.rect(), (Rect{0, 300, 9495 + 1500, 4335 + 900}));
  EXPECT_EQ(f.cmdErupt.rect(), (Rect{6120 + 1500, 4680 + 900, 3255, 615}));
  EXPECT_EQ(f.cmdHalt.rect(), (Rect{6120 + 1500, 5520 + 900, 3255, 615}));
  for (Control* panel : {&f.Change, &f.Legend, &f.Tectonic})
    EXPECT_EQ(panel->rect(), (Rect{120, 4680 + 900, 5895, 1455})) << panel->name();
}

TEST(Resize, MinimizedDoesNothingAndRestoreAppliesTheWholeDifference) {
  TestRig rig;
  rig.start();
  Form& f = rig.form();
  f.Main.setWindowState(WindowState::Minimized);
  Rect r = f.Main.rect();
  r.width = 2000;
  r.height = 500;  // what a minimized window reports
  f.Main.setRect(r);
  resizeRule(rig.c());
  EXPECT_EQ(f.Main.rect().width, 2000);
  EXPECT_EQ(f.Plot.rect().width, 9495);

  f.Main.setWindowState(WindowState::Normal);
  r.width = 12000;
  r.height = 9000;
  f.Main.setRect(r);
  resizeRule(rig.c());
  // The growth is 12000 - 9600 = 2400 and 9000 - 7200 = 1800, counted from the last size the rule
  // applied. Had the minimized 2000 by 500 been remembered, the plot would grow by 10000 and 8500
  // instead.
  EXPECT_EQ(f.Plot.rect(), (Rect{0, 300, 9495 + 2400, 4335 + 1800}));
}

TEST(Exit, SavesGeometryInOrderPlaysClosingAndEnds) {
  TestRig rig;
  rig.sound.devices = 1;
  rig.start();
  Rect r = rig.form().Main.rect();
  r.top = 1500;
  rig.form().Main.setRect(r);
  rig.form().mnuExit.click();
  EXPECT_EQ(rig.settings.writtenKeys, (std::vector<std::string>{"Top", "Left", "Height", "Width"}));
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((rig.settings.values[{"Tovan", "Startup", "Top"}]), "1500");
  EXPECT_EQ(rig.sound.played.back(), std::make_pair(std::string("/opt/tovan/closing.wav"), false));
  EXPECT_FALSE(rig.form().Main.visible());
  EXPECT_FALSE(rig.form().Introduction.visible());
  EXPECT_EQ(rig.help.quits, 1);
  EXPECT_EQ(rig.process.exits, 1);
}

TEST(Exit, MaximizedSavesNothingAndTheNextStartKeepsTheStore) {
  TestRig rig;
  // Stored before the start so that the last check can tell an untouched store from one
  // overwritten on exit.
  store(rig, "Top", "600");
  rig.start();
  rig.form().Main.setWindowState(WindowState::Maximized);
  const double t0 = rig.clock.now;
  exitProgram(rig.c(), true);
  EXPECT_TRUE(rig.settings.writtenKeys.empty());
  EXPECT_GE(elapsedSince(t0, rig.clock.now), 3.0);  // the closing splash waited its 3 seconds
  EXPECT_EQ((rig.settings.values[{"Tovan", "Startup", "Top"}]), "600");
}

TEST(About, OpensBelowTheWindowWaitsThreeSecondsAndCloses) {
  TestRig rig;
  rig.start();
  Form& f = rig.form();
  f.Main.setRect({3000, 1200, 9600, 7200});
  bool okDisabledWhenShown = false;
  double shownAt = 0;
  // The first event after the box shows looks at it; the next presses OK.
  rig.pump.queue.push_back([&] {
    okDisabledWhenShown = f.About.visible() && !f.aboutCommand1.enabled();
    shownAt = rig.clock.now;
  });
  // Both events must be queued before the menu click, because that click returns only after the
  // box has closed.
  rig.pump.queue.push_back([&] { f.aboutCommand1.click(); });
  f.mnuAbout.click();
  EXPECT_TRUE(okDisabledWhenShown);
  EXPECT_GE(rig.clock.now - shownAt, 3.0);
  // A sixth of the window's height below its top: 1200 + 1200 = 2400. Across, the 8400 wide box is
  // centred on the window: 3000 + 600 = 3600.
  EXPECT_EQ(f.About.rect().top, 1200 + 7200 / 6);
  EXPECT_EQ(f.About.rect().left, 3000 + (9600 - 8400) / 2);
  EXPECT_FALSE(f.About.visible());
  EXPECT_TRUE(f.aboutCommand1.isDefault());
  EXPECT_FALSE(f.mnuAbout.checked());
  EXPECT_TRUE(f.Main.enabled());
}

TEST(About, NeverLeavesTheScreen) {
  TestRig rig;
  rig.start();
  Form& f = rig.form();
  const int screenW = rig.display.width, screenH = rig.display.height;
  // Unclamped, the box would start at screenH + 200 and end at screenW + 4000, so both edges have
  // to be pulled back.
  f.Main.setRect({screenW - 5000, screenH - 1000, 9600, 7200});
  rig.pump.queue.push_back([&] { f.aboutCommand1.click(); });
  f.mnuAbout.click();
  const Rect a = f.About.rect();
  EXPECT_EQ(a.top + a.height, screenH);
  EXPECT_EQ(a.left + a.width, screenW);
  f.Main.setRect({-5000, -5000, 9600, 7200});
  // Each opening needs its own queued OK press, since the first was used up closing the box
  // before. Here the unclamped corner would be at -4400, -3800.
  rig.pump.queue.push_back([&] { f.aboutCommand1.click(); });
  f.mnuAbout.click();
  EXPECT_EQ(f.About.rect().top, 0);
  EXPECT_EQ(f.About.rect().left, 0);
}

}  // namespace
}  // namespace tovan
