/*
 * Drives the options menu through simulated clicks and checks that the simulation state, the check
 * marks and the status panels agree afterwards. Each test sets up what the rig offers, such as
 * sound devices or stored settings, before start(), and clicks after it. Gravity, speed and sound
 * are also followed across File > New, and the reading aids across two program starts.
 */
#include "options/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "fakes/fakes.h"

namespace tovan {
namespace {

TEST(Options, GravityChoices) {
  test::TestRig rig;
  rig.start();
  Form& f = rig.form();
  struct Case {
    // A pointer to member lets the table name menu items without a form; the loop applies it to
    // the rig's own form.
    Control Form::*item;
    float gravity;
    const char* status;
  } cases[] = {
      {&Form::mnuG8, 3.92f, "8X Earth Gravity"},  {&Form::mnuG4, 1.96f, "4X Earth Gravity"},
      {&Form::mnuG2, 0.98f, "2X Earth Gravity"},  {&Form::mnuGvenus, 0.4385f, "Venus Gravity"},
      {&Form::mnuGmars, 0.1865f, "Mars Gravity"}, {&Form::mnuGmoon, 0.081f, "Moon Gravity"},
      {&Form::mnuGearth, 0.49f, "Earth Gravity"}};
  for (const Case& c : cases) {
    (f.*(c.item)).click();
    EXPECT_FLOAT_EQ(rig.st().gravity, c.gravity) << c.status;
    EXPECT_EQ(f.gravityPanel.text(), c.status);
    // The table doubles as the list of exclusive items: after a click on Mars, the Mars item alone
    // may be checked and the other six must be clear.
    for (const Case& other : cases)
      EXPECT_EQ((f.*(other.item)).checked(), &other == &c) << c.status;
  }
  f.mnuGmars.click();
  f.mnuNew.click();  // a gravity choice survives File > New
  EXPECT_FLOAT_EQ(rig.st().gravity, 0.1865f);
}

TEST(Options, SpeedAndSound) {
  test::TestRig rig;
  rig.sound.devices = 1;
  rig.start();
  Form& f = rig.form();
  ASSERT_TRUE(f.mnuSound.checked());
  // Fast speed both clears and disables sound. Going back to the intermediate speed enables the
  // item again but does not restore the check mark, so the user has to turn sound on anew.
  f.mnuFast.click();
  EXPECT_FLOAT_EQ(rig.st().speedFactor, 3.0f);
  EXPECT_FALSE(f.mnuSound.checked());
  EXPECT_FALSE(f.mnuSound.enabled());
  EXPECT_EQ(f.speedPanel.text(), "Fast Speed");
  f.mnuInter.click();
  EXPECT_TRUE(f.mnuSound.enabled());
  EXPECT_FALSE(f.mnuSound.checked());
  f.mnuSound.click();
  EXPECT_TRUE(f.mnuSound.checked());
  f.mnuSound.click();
  f.mnuSound.click();  // twice: back where it was
  EXPECT_TRUE(f.mnuSound.checked());
  f.mnuSlow.click();
  EXPECT_EQ(rig.st().speedFactor, 0.33f);
  EXPECT_TRUE(f.mnuSlow.checked() && !f.mnuInter.checked() && !f.mnuFast.checked());
  EXPECT_EQ(f.speedPanel.text(), "Slow Speed");
  f.mnuNew.click();
  EXPECT_EQ(rig.st().speedFactor, 0.33f);
  EXPECT_TRUE(f.mnuSound.checked());
}

TEST(Options, WithoutASoundOutputNoSpeedEnablesSound) {
  test::TestRig rig;  // no output device
  rig.start();
  Form& f = rig.form();
  // Fast comes twice so that leaving it is tried towards both other speeds, the steps at which
  // sound would be enabled again if a device were present.
  for (Control* speed : {&f.mnuFast, &f.mnuInter, &f.mnuSlow, &f.mnuFast, &f.mnuSlow}) {
    speed->click();
    EXPECT_FALSE(f.mnuSound.enabled()) << speed->name();
    EXPECT_FALSE(f.mnuSound.checked()) << speed->name();
  }
}

TEST(Options, ShowLegendKeepsTheChoiceAndErupt) {
  test::TestRig rig;
  rig.start();
  Form& f = rig.form();
  f.mnuPar.click();
  f.mnuLava.click();
  f.Command1.click();
  // Showing the legend hides Change, but the eruption already chosen must stay checked and ready
  // to run.
  f.mnuLedg.click();
  EXPECT_TRUE(f.Legend.visible());
  EXPECT_FALSE(f.Change.visible());
  EXPECT_TRUE(f.mnuLava.checked());
  EXPECT_TRUE(f.cmdErupt.enabled());
}

TEST(Options, ReadingAidsComeBackAtTheNextStart) {
  using Key = std::tuple<std::string, std::string, std::string>;
  const Key scale{"Tovan", "Options", "ElevationScale"},
      bounds{"Tovan", "Options", "LayerBoundaries"}, patterns{"Tovan", "Options", "Patterns"};
  test::TestRig first;
  first.start();
  Form& f = first.form();
  EXPECT_FALSE(f.mnuPatterns.checked());
  f.mnuElev.click();
  // The second click must overwrite what the first one stored, leaving an explicit "0" for the
  // next start.
  f.mnuBound.click();
  f.mnuBound.click();
  f.mnuPatterns.click();
  EXPECT_TRUE(f.mnuElev.checked());
  EXPECT_FALSE(f.mnuBound.checked());
  EXPECT_TRUE(f.mnuPatterns.checked());
  EXPECT_EQ(first.settings.values[scale], "1");
  EXPECT_EQ(first.settings.values[bounds], "0");
  EXPECT_EQ(first.settings.values[patterns], "1");

  test::TestRig next;
  // Only the stored settings pass to the second rig, and the first is still open at this point, so
  // each choice must have been saved at its click and not on closing.
  next.settings.values = first.settings.values;
  next.start();
  EXPECT_TRUE(next.form().mnuElev.checked());
  EXPECT_FALSE(next.form().mnuBound.checked());
  EXPECT_TRUE(next.form().mnuPatterns.checked());
  // The first picture already has the scale.
  const auto texts = next.plot.only("text");
  EXPECT_TRUE(
      std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.text == "1000 m"; }));

  // Anything but "1" is off: a hand-edited file cannot turn an aid on by accident.
  test::TestRig edited;
  // Stored values are set before start(), which is when the marks are taken from them.
  edited.settings.values[scale] = "yes";
  edited.settings.values[bounds] = "1";
  edited.start();
  EXPECT_FALSE(edited.form().mnuElev.checked());
  EXPECT_TRUE(edited.form().mnuBound.checked());
}

}  // namespace
}  // namespace tovan
