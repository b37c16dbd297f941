// The silent sound output of a scripted run: the Sound item keeps the rules of a machine with
// speakers, or of one without a sound output, and a script sees which sound would be heard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "batch/batch.h"
#include "batch/batch_services.h"
#include "fakes/script_run.h"

namespace tovan {
namespace {

// A program folder with the wave files in it.
std::string soundFolder() {
  const std::string dir = ::testing::TempDir() + "tovan-sounds";
  std::filesystem::create_directories(dir);
  for (const char* name : {"opening", "closing", "dikeint", "dikecool", "fault", "lava", "dome",
                           "stromb", "plinian", "surge", "erode", "collapse"})
    std::ofstream(dir + "/" + name + ".wav") << "RIFF";
  return dir;
}

using Outcome = test::ScriptRun;

Outcome run(const std::string& script, bool soundOutput = true) {
  return test::runScript(script, {}, soundFolder(), soundOutput);
}

TEST(BatchSound, TheSoundItemKeepsTheRulesOfTheMachine) {
  const std::string opening = "wavPath=" + soundFolder() + "/opening.wav\n";
  const std::string script =
      "print mnuSound.checked mnuSound.enabled wavPath soundPlaying\n"
      "choose mnuFast\nprint mnuSound.checked mnuSound.enabled\n"
      "choose mnuInter\nprint mnuSound.checked mnuSound.enabled\n"
      "click mnuSound\nchoose mnuSlow\nprint mnuSound.checked mnuSound.enabled\n"
      "switches /s\nprint mnuSound.checked mnuSound.enabled\n"
      // The "f" switch chooses Fast and leaves the Sound item alone; the start plays its sound.
      "switches /f\nprint mnuFast.checked mnuSound.checked mnuSound.enabled wavPath\n";
  const Outcome speakers = run(script);
  ASSERT_EQ(speakers.status, 0) << speakers.err;
  EXPECT_EQ(speakers.out, "mnuSound.checked=1\nmnuSound.enabled=1\n" + opening +
                              "soundPlaying=0\n"                          // played once
                              "mnuSound.checked=0\nmnuSound.enabled=0\n"  // Fast
                              "mnuSound.checked=0\nmnuSound.enabled=1\n"  // Normal
                              "mnuSound.checked=1\nmnuSound.enabled=1\n"  // clicked, then Slow
                              "mnuSound.checked=0\nmnuSound.enabled=1\n"  // "s"
                              "mnuFast.checked=1\nmnuSound.checked=1\nmnuSound.enabled=1\n" +
                              opening);

  const Outcome none = run(script, false);
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out, "mnuSound.checked=0\nmnuSound.enabled=0\n" + opening +
                          "soundPlaying=0\n"
                          "mnuSound.checked=0\nmnuSound.enabled=0\n"
                          "mnuSound.checked=0\nmnuSound.enabled=0\n"
                          "disabled: mnuSound\n"
                          "mnuSound.checked=0\nmnuSound.enabled=0\n"
                          "mnuSound.checked=0\nmnuSound.enabled=0\n"
                          "mnuFast.checked=1\nmnuSound.checked=0\nmnuSound.enabled=0\n" +
                          opening);
}

// Every run stops the sounds it started; with Sound off a run still names its sounds and plays
// none.
TEST(BatchSound, NoRunLeavesASoundPlaying) {
  const std::string two =
      "seed 3\nchoose mnuLava\nclick Command1\nerupt until burst 4\n"
      "erupt until burst 3\n";
  const char* runs[] = {
      "choose mnuDome\nclick Command1\nerupt until burst 3\n",
      "choose mnuStrom\nclick Command1\nerupt until burst 3\n",
      "choose mnuPlin\ncheck chkCaldDiat\nclick Command1\nerupt until burst 2\n",
      "choose mnuPfs\nclick Command1\nerupt until burst 2\n",
      "choose mnuCol\ntype txtCbase 14\nclick Command1\nerupt\n",
      "choose mnuTec\ncheck opFault\nclick Command2\nerupt\n",
      "choose mnuTec\ncheck opErode\nclick Command2\nerupt until cycle 2\n",
      "choose mnuAuto\nerupt until phase 12\n",
      "choose mnuStatic\nchoose mnuAuto\nerupt until burst 3\n",
  };
  for (const char* r : runs) {
    SCOPED_TRACE(r);
    const Outcome on = run(two + r + "print mnuSound.checked wavPath soundPlaying\n");
    ASSERT_EQ(on.status, 0) << on.err;
    EXPECT_EQ(on.out, "mnuSound.checked=1\nwavPath=\nsoundPlaying=0\n");
  }
  const Outcome off = run("choose mnuFast\n" + two + "print wavPath soundPlaying\n");
  ASSERT_EQ(off.status, 0) << off.err;
  EXPECT_EQ(off.out, "wavPath=" + soundFolder() + "/dikecool.wav\nsoundPlaying=0\n");
}

TEST(BatchSound, TheSilentOutputLoopsOnlyAFileThatIsThere) {
  const std::string lava = soundFolder() + "/lava.wav";
  SilentSound speakers(true);
  EXPECT_EQ(speakers.outputDeviceCount(), 1);
  speakers.play(lava, true);
  EXPECT_TRUE(speakers.looping());
  speakers.stop();
  EXPECT_FALSE(speakers.looping());
  speakers.play(lava, true);
  speakers.play(lava, false);  // one sound at a time: once ends the loop
  EXPECT_FALSE(speakers.looping());
  speakers.play(soundFolder() + "/missing.wav", true);
  EXPECT_FALSE(speakers.looping());

  SilentSound none(false);
  EXPECT_EQ(none.outputDeviceCount(), 0);
  none.play(lava, true);
  EXPECT_FALSE(none.looping());
}

}  // namespace
}  // namespace tovan
