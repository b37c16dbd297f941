/*
 * Runs short scripts through a BatchSession held in memory and checks the status it returns, the
 * text it prints, the errors it names and the files it saves. The scripts go through run(), which
 * makes a new session for each call, so nothing one script does reaches the next except through
 * files in the test's temporary folder. An eruption takes its steps in order: choose a kind, press
 * that form's command button, then erupt with a stopping point unless the kind ends by itself.
 * Tests of reproducibility repeat a script and compare the saved files byte for byte.
 */
#include "batch/batch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/sim_state.h"

namespace tovan {
namespace {

struct Outcome {
  int status = 0;
  std::string out, err;
  std::vector<std::string> pictures;
};

// The streams are read only after the session has run, so out and err hold the whole script's
// text, including what was printed before an error stopped it.
Outcome run(const std::string& script) {
  Outcome r;
  std::ostringstream out, err;
  BatchHooks hooks;
  // Stands in for the real drawing: it notes the request and touches no file, so the /tmp names in
  // the scripts are never written by it. It holds r by reference, which is sound because it is
  // called only while the script runs and r is still in scope.
  hooks.png = [&r](const SimState& st, const std::string& file, int w, int h) {
    r.pictures.push_back(file + " " + std::to_string(w) + "x" + std::to_string(h) + " " +
                         std::to_string(st.curPhase));
    // One reserved name answers false, so a script can reach the "cannot write" error without an
    // actual disk failure. The request is already noted by then, so a refused picture is listed
    // too.
    return file != "/unwritable.png";
  };
  BatchSession session(out, err, hooks, "/opt/tovan");
  std::istringstream in(script);
  r.status = session.run(in);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// Pins the state later tests take for granted. A print gives one name=value line for each name, in
// the order asked, with yes and no as 1 and 0. ventX=640 and txtLoc=12.8 are the same place in two
// units, which makes 50 columns to the kilometre. The spaces after "Dormant" are part of the text
// compared.
TEST(Batch, StartsWhereTheWindowStandsAfterStartUp) {
  const Outcome r = run(
      "# comments and blank lines are skipped\n"
      "\n"
      "print curPhase ventX strength surface[640] layerTop[640][3] layerColor[2] speedCal\n"
      "print txtLoc cmdErupt.caption StatusBar2.1 StatusBar2.2 StatusBar1.4\n"
      "print mnuSound.checked mnuSound.enabled cmdErupt.enabled Legend.visible cmdErupt.default\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "curPhase=0\nventX=640\nstrength=1\nsurface[640]=0\nlayerTop[640][3]=0\n"
            "layerColor[2]=0\nspeedCal=100\n"
            "txtLoc=12.8\ncmdErupt.caption=Erupt\nStatusBar2.1=Select Erupt Parameters\n"
            "StatusBar2.2=Dormant    \nStatusBar1.4=Manual Erupt\n"
            "mnuSound.checked=1\nmnuSound.enabled=1\ncmdErupt.enabled=0\nLegend.visible=1\n"
            "cmdErupt.default=0\n");
}

// Without a size a picture is 1280x690; the second asks for half of that each way. The last figure
// of each entry is curPhase, still 0 because "new" left an empty section.
TEST(Batch, ClicksNewAndPictures) {
  const Outcome r =
      run("click mnuRef\n"
          "new\n"
          "png /tmp/a.png\n"
          "png /tmp/b.png 640x345\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.pictures,
            (std::vector<std::string>{"/tmp/a.png 1280x690 0", "/tmp/b.png 640x345 0"}));
}

// An error gives status 2 and a message that begins with the script's own line, counted from 1.
// Some rows hold only the start of the message, since the text is searched for and not compared
// whole.
TEST(Batch, ErrorsNameTheLineAndStopTheScript) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"print curPhase\nfrobnicate\nprint ventX\n", "line 2: unknown action 'frobnicate'"},
      {"print nosuch\nprint ventX\n", "line 1: unknown name 'nosuch'"},
      {"print layerTop[1281][0]\n", "line 1: unknown name 'layerTop[1281][0]'"},
      {"print layerTop[640][101]\n", "line 1: unknown name 'layerTop[640][101]'"},
      // A row of the record takes one index in its range, no more and no fewer.
      {"print surface\n", "line 1: unknown name 'surface'"},
      {"print surface[640][1]\n", "line 1: unknown name 'surface[640][1]'"},
      {"print pCol[51]\n", "line 1: unknown name 'pCol[51]'"},
      {"print ventCol[-1]\n", "line 1: unknown name 'ventCol[-1]'"},
      {"click mnuNothing\n", "line 1: unknown control 'mnuNothing'"},
      {"png /tmp/x.png 0x10\n", "line 1: bad picture size"},
      {"png /unwritable.png\n", "line 1: cannot write '/unwritable.png'"},
      {"seed\n", "line 1: 'seed' needs more arguments"},
      {"verify everything\n", "line 1: use 'verify' or 'verify phases'"},
      // Counts are whole numbers in range, or the script stops.
      {"seed abc\nprint ventX\n",
       "line 1: 'seed' needs a whole number from 0 to 18446744073709551615, not 'abc'"},
      {"seed 18446744073709551616\nprint ventX\n", "line 1: 'seed' needs a whole number"},
      {"seed 99999999999999999999999\nprint ventX\n", "line 1: 'seed' needs a whole number"},
      {"seed -1\nprint ventX\n", "line 1: 'seed' needs a whole number"},
      {"seed +7\nprint ventX\n", "line 1: 'seed' needs a whole number"},
      {"seed 7.0\nprint ventX\n", "line 1: 'seed' needs a whole number"},
      {"seed 7x\nprint ventX\n", "line 1: 'seed' needs a whole number"},
      {"choose mnuLava\nclick Command1\nerupt until burst 1e30\nprint ventX\n",
       "line 3: 'until burst' needs a whole number from 0 to 1000000000, not '1e30'"},
      {"choose mnuLava\nclick Command1\nerupt until burst 1000000001\nprint ventX\n",
       "line 3: 'until burst' needs a whole number"},
      {"choose mnuLava\nclick Command1\nerupt until phase -1\nprint ventX\n",
       "line 3: 'until phase' needs a whole number from 0 to 100, not '-1'"},
      {"choose mnuLava\nclick Command1\nerupt until phase 2.5\nprint ventX\n",
       "line 3: 'until phase' needs a whole number"},
      {"switches /a until phase 101\nprint ventX\n",
       "line 1: 'until phase' needs a whole number from 0 to 100, not '101'"},
      {"erupt until flows 3\nprint ventX\n",
       "line 1: use 'erupt', 'erupt until burst N', 'erupt until phase N' or 'erupt until cycle "
       "N'"},
  };
  // Many scripts end with a print of ventX after the faulty line. Its text must not appear in the
  // output, which shows that the script stopped there and did not merely report the error.
  for (const Case& c : cases) {
    const Outcome r = run(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("ventX="), std::string::npos) << "ran past the error: " << c.script;
  }
}

// A hash counts only where a word would begin, outside quotes. So "8#5" stays one value, and
// "ventX#" is taken as a name, which is unknown and stops the script with status 2.
TEST(Batch, AHashThatBeginsAWordBeginsAComment) {
  struct Case {
    const char* lines;
    const char* out;
    int status;
  } cases[] = {
      {"type txtLoc 8.5   # comment\nprint txtLoc\n", "txtLoc=8.5\n", 0},
      {"type txtLoc 8.5\t# comment\nprint txtLoc\n", "txtLoc=8.5\n", 0},
      {"type txtLoc \"8 # not a comment\"  # but this is\nprint txtLoc\n",
       "txtLoc=8 # not a comment\n", 0},
      {"type txtLoc 8#5\nprint txtLoc\n", "txtLoc=8#5\n", 0},
      {"print txtLoc # ventX\n", "txtLoc=12.8\n", 0},
      {"   # an indented comment\nprint ventX#\n", "", 2},  // inside a word it is no comment
  };
  // Lava is chosen first because txtLoc cannot be typed into at start-up: without this line each
  // "type" would answer "disabled: txtLoc" and the field would keep 12.8.
  for (const Case& c : cases) {
    const Outcome r = run(std::string("choose mnuLava\n") + c.lines);
    EXPECT_EQ(r.out, c.out) << c.lines;
    EXPECT_EQ(r.status, c.status) << c.lines << r.err;
  }
}

// The two ends of the range and a number with leading zeros. The largest is 2^64 - 1; one more is
// refused in the error cases above.
TEST(Batch, SeedsTakeEveryWholeNumberOfSixtyFourBits) {
  for (const char* seed : {"0", "007", "18446744073709551615"}) {
    const Outcome r = run(std::string("seed ") + seed + "\nprint curPhase\n");
    EXPECT_EQ(r.status, 0) << seed << r.err;
    EXPECT_EQ(r.out, "curPhase=0\n") << seed;
  }
}

// Clicking a disabled control is no error: the script prints "disabled:" with the control's name
// and goes on, so the status stays 0 and the following print still runs.
TEST(Batch, DisabledControlsCannotBeClicked) {
  const Outcome r = run("click cmdErupt\nclick mnuSave\nprint curPhase\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "disabled: cmdErupt\ndisabled: mnuSave\ncurPhase=0\n");
}

// Exit stops the script early but with status 0, unlike an error. The empty output shows both that
// the print was not reached and that an unchanged section raises no question.
TEST(Batch, ExitEndsTheScript) {
  const Outcome r = run("click mnuExit\nprint curPhase\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

// The box must not hold up a script, so the lines after it find it closed and the main window
// enabled. Opening it again prints the same text, whether it was clicked or chosen.
TEST(Batch, TheAboutBoxPrintsItsTextAndClosesAsItsOkWould) {
  for (const char* how : {"click", "choose"}) {
    const Outcome r = run(std::string(how) +
                          " mnuAbout\nprint About.visible mnuAbout.checked Main.enabled\n"
                          "click mnuAbout\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The box's text comes out as one line, its parts parted by " / ", and the cut keeps the line
    // end so it can be joined into the full expected output below. With no line end at all, npos +
    // 1 wraps to 0, the cut is empty and the next check fails.
    const std::string about = r.out.substr(0, r.out.find('\n') + 1);
    EXPECT_EQ(about.rfind("about: TOVAN / Tovan version 2.4 / A cross-section simulator", 0), 0u)
        << r.out;
    EXPECT_NE(about.find(" / DISCLAIMER: / This program is provided as it is,"), std::string::npos)
        << about;
    EXPECT_EQ(r.out, about + "About.visible=0\nmnuAbout.checked=0\nMain.enabled=1\n" + about);
  }
}

// Typing into a hidden field is answered like a click on a disabled control: the text is dropped,
// the field keeps 12.8 and the script goes on.
TEST(Batch, HiddenFieldsCannotBeTyped) {
  const Outcome r = run("type txtLoc 5\nprint txtLoc\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "disabled: txtLoc\ntxtLoc=12.8\n");
}

}  // namespace
}  // namespace tovan

namespace tovan {
namespace {

TEST(BatchErupt, SeededLavaHistoryIsReproducibleToTheBit) {
  const std::string dir = ::testing::TempDir();
  // The two scripts differ only in the file they save, so equal output also requires that "save"
  // prints nothing that names its file.
  auto script = [&](const std::string& file) {
    return "seed 11\n"
           "choose mnuLava\nclick Command1\nerupt until burst 4\n"
           "choose mnuDome\ntype txtLoc 6\nclick Command1\nerupt until burst 3\n"
           "print curPhase layerColor[1] layerColor[2] ventCol[2] surface[300] burstNo\n"
           "save " +
           dir + file + "\n";
  };
  const Outcome a = run(script("a.TOP"));
  const Outcome b = run(script("b.TOP"));
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  // The dome's vent at 6 km is column 300, at 50 columns to the kilometre. The lava before it was
  // left at the default place, so only ventCol[2] shows the typed value.
  EXPECT_NE(a.out.find("curPhase=2\nlayerColor[1]=12\nlayerColor[2]=4\nventCol[2]=300\n"),
            std::string::npos)
      << a.out;
  // The count belongs to the last eruption alone: 3 for the dome, not 7 for the lava and dome
  // together.
  EXPECT_NE(a.out.find("burstNo=3\n"), std::string::npos);
  // Read as binary so that the carriage returns in the saved file survive on platforms that
  // translate line ends in text mode.
  auto slurp = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string fileA = slurp(dir + "a.TOP");
  EXPECT_EQ(fileA.substr(0, 10), "2002,300\r\n");
  EXPECT_EQ(fileA, slurp(dir + "b.TOP"));
}

// Lava has no end of its own, so a bare "erupt" would never return; the script is stopped with an
// error instead.
TEST(BatchErupt, HaltsWhereTheScriptSaysAndNowhereElse) {
  const Outcome r =
      run("choose mnuLava\nclick Command1\n"
          "erupt\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 3: this eruption runs until Halt"), std::string::npos) << r.err;

  // "until phase N" halts once the section has N layers. The second eruption needs no new press of
  // Command1, because the parameters of the first still stand, and it lays a layer of its own.
  const Outcome phases =
      run("choose mnuLava\nclick Command1\nerupt until phase 1\nprint curPhase StatusBar2.1\n"
          "erupt until phase 2\nprint curPhase\n");
  EXPECT_EQ(phases.status, 0) << phases.err;
  EXPECT_EQ(phases.out,
            "curPhase=1\nStatusBar2.1=Select Parameters or Continue with Lava Eruption\n"
            "curPhase=2\n");

  // With no kind chosen Erupt is disabled, so even a well-formed "erupt until" only prints that
  // and leaves the section empty.
  const Outcome before = run("erupt until burst 1\nprint curPhase\n");
  EXPECT_EQ(before.out, "disabled: cmdErupt\ncurPhase=0\n");
}

TEST(BatchErupt, EveryClickOnEruptKeepsTheRulesOfErupt) {
  // A kind that runs until Halt is refused, however Erupt is pressed.
  for (const char* press : {"erupt", "click cmdErupt", "check cmdErupt"}) {
    const Outcome r =
        run(std::string("choose mnuLava\nclick Command1\n") + press + "\nprint curPhase\n");
    EXPECT_EQ(r.status, 2) << press;
    EXPECT_NE(r.err.find("line 3: this eruption runs until Halt"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << press;
  }
  // One that ends by itself runs to its end, and the script goes on.
  for (const char* press : {"erupt", "click cmdErupt"}) {
    // The lava halts by its burst count and becomes layer 1; the collapse is layer 2 and needs no
    // stopping point.
    const Outcome ends =
        run(std::string("choose mnuLava\nclick Command1\nerupt until burst 1\n"
                        "choose mnuCol\ntype txtCbase 14\nclick Command1\n") +
            press +
            "\nprint cmdErupt.enabled curPhase layerColor[2] haltFlag StatusBar2.1 "
            "collapseSweeps\n");
    EXPECT_EQ(ends.status, 0) << ends.err;
    // Only the beginning of the output is compared. It ends at "collapseSweeps=", so the number of
    // sweeps may be anything, while haltFlag=0 and the enabled button show that the eruption has
    // finished and another may start.
    EXPECT_EQ(ends.out.rfind("cmdErupt.enabled=1\ncurPhase=2\nlayerColor[2]=15\nhaltFlag=0\n"
                             "StatusBar2.1=Select Parameters or Continue with Sector Collapse\n"
                             "collapseSweeps=",
                             0),
              0u)
        << press << "\n"
        << ends.out;
  }
}

// Erosion runs until Halt: "until cycle N" halts in its N-th cycle, which still finishes.
TEST(BatchErupt, ErosionHaltsInTheCycleTheScriptNames) {
  const std::string dir = ::testing::TempDir();
  // The press is the script's ninth line, which is the line the refusal below must name. The two
  // lava runs lay layers 1 and 2, giving erosion something to cut, and it becomes layer 3.
  auto erode = [&](const std::string& press, const std::string& file) {
    return run(
        "seed 3\nchoose mnuLava\nclick Command1\nerupt until burst 8\nerupt until burst 6\n"
        "choose mnuTec\ncheck opErode\nclick Command2\n" +
        press + "\nprint curPhase layerColor[3] StatusBar2.1\nsave " + dir + file + "\n");
  };
  const Outcome refused = erode("erupt", "refused.TOP");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("line 9: this eruption runs until Halt: say 'erupt until burst N', "
                             "'erupt until phase N' or 'erupt until cycle N'"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(erode("erupt until cycle x", "x.TOP").status, 2);

  auto slurp = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const char* files[] = {"c0.TOP", "c1.TOP", "c2.TOP", "again.TOP"};
  const char* presses[] = {"erupt until cycle 0", "erupt until cycle 1", "erupt until cycle 2",
                           "erupt until cycle 2"};
  // Every run has the same seed and the same ground, so the saved files can differ only through
  // the cycle asked for. The ASSERT leaves the test at the first failed run, before any files are
  // compared.
  for (int i = 0; i < 4; ++i) {
    const Outcome r = erode(presses[i], files[i]);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "curPhase=3\nlayerColor[3]=14\n"
              "StatusBar2.1=Select Parameters or Continue with Erosion\n");
  }
  // Halted at once, one cycle ran; the second cycle changes the ground; a run repeats itself.
  EXPECT_TRUE(slurp(dir + "c0.TOP") == slurp(dir + "c1.TOP"));
  EXPECT_TRUE(slurp(dir + "c1.TOP") != slurp(dir + "c2.TOP"));
  EXPECT_TRUE(slurp(dir + "c2.TOP") == slurp(dir + "again.TOP"));
}

// A core lists the layers from the top down and always ends with the basement. A distance off the
// section reads its nearest edge: -5 the left and 99 the right. Zero thickness is not printed:
// where a flow did not reach, its layer has no line.
TEST(BatchCore, PrintsTheDrillCoreTopDownAtAnyDistance) {
  const Outcome r =
      run("core 12.8\n"
          "seed 7\nchoose mnuLava\nclick Command1\nerupt until burst 5\n"
          "choose mnuLava\nclick Command1\nerupt until burst 3\n"
          "print layerTop[640][1] layerTop[640][2]\n"
          "core 12.8\ncore 12.79\ncore +1e1\ncore 10\ncore -5\ncore 99\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Each line gives layer, name, height of its top and thickness in metres, at 20 m to a unit of
  // layerTop. At the vent the tops are 10 and 16 units: 10 x 20 = 200 m, and 16 x 20 = 320 m, of
  // which 6 x 20 = 120 m is the second flow. The basement has no thickness, so its last field is
  // empty.
  const std::string vent = "core: 2,Mafic Lava,320,120\ncore: 1,Mafic Lava,200,200\n";
  const std::string tenKm = "core: 2,Mafic Lava,200,40\ncore: 1,Mafic Lava,160,160\n";
  const std::string basement = "core: 0,Basement,0,\n";
  EXPECT_EQ(r.out, basement + "layerTop[640][1]=10\nlayerTop[640][2]=16\n" +  //
                       vent + basement +                                      // 12.8 km
                       vent + basement +   // 12.79 km: column 639.5, to even
                       tenKm + basement +  // +1e1 km
                       tenKm + basement +  // 10 km
                       basement +          // the left edge: no flow reaches it
                       basement);          // the right edge
  // The distance must be one finite number with a decimal point and nothing after it. A leading
  // plus and an exponent are allowed, as "+1e1" above shows, but not a second sign, a unit or a
  // comma.
  for (const char* bad : {"core\n", "core 12.8 3\n", "core 12,8\n", "core nan\n", "core inf\n",
                          "core 12.8km\n", "core +-1\n", "core x\n"}) {
    const Outcome e = run(std::string(bad) + "print ventX\n");
    EXPECT_EQ(e.status, 2) << bad;
    EXPECT_NE(e.err.find("line 1: "), std::string::npos) << e.err;
    EXPECT_EQ(e.out, "") << bad;
  }
}

// A refused save and a failed open are messages to the user, not script errors, so the status
// stays 0 and later lines still run. "new" empties the section, so the phase of 1 after "open" can
// only come from the saved file.
TEST(BatchFiles, OpenAndSaveAnswerTheDialogAndGoOnAfterFailures) {
  const std::string dir = ::testing::TempDir();
  const Outcome r =
      run("choose mnuLava\nclick Command1\nerupt until burst 2\n"
          "save " +
          dir +
          "TOVAN.TOP\n"
          "save\n"
          "save " +
          dir +
          "hist.TOP\n"
          "new\nprint curPhase\n"
          "open " +
          dir +
          "hist.TOP\nprint curPhase StatusBar1.3\n"
          "open " +
          dir + "missing.TOP\nprint curPhase\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("message: Cannot replace TOVAN default topographic file\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("curPhase=0\ncurPhase=1\nStatusBar1.3=hist.TOP\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("missing.TOP"), std::string::npos) << r.out;
  // The last 11 characters are the final print: an open that fails leaves the section opened
  // before it in place.
  EXPECT_EQ(r.out.substr(r.out.size() - 11), "curPhase=1\n");
}

}  // namespace
}  // namespace tovan

namespace tovan {
namespace {

// Each "erupt" is one step of undo, even when it goes on with the same kind. "new" discards the
// unsaved section after printing the question, and clears the undo steps with it, so Undo is
// disabled afterwards.
TEST(BatchEdit, UndoRedoAndTheQuestionAnsweredDiscard) {
  const Outcome r =
      run("undo\n"
          "choose mnuLava\nclick Command1\nerupt until burst 2\nerupt until burst 2\n"
          "print curPhase\nundo\nprint curPhase mnuRedo.enabled\nundo\nprint curPhase\nundo\n"
          "redo\nredo\nprint curPhase\nredo\n"
          "new\nprint curPhase mnuUndo.enabled\nclick mnuExit\nprint curPhase\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "disabled: mnuUndo\n"
            "curPhase=2\ncurPhase=1\nmnuRedo.enabled=1\ncurPhase=0\ndisabled: mnuUndo\n"
            "curPhase=2\ndisabled: mnuRedo\n"
            "question: The section has changed since it was last saved or opened. Save it first?\n"
            "curPhase=0\nmnuUndo.enabled=0\n");  // nothing unsaved at the exit: no question
}

// Size and white are both optional: without them the picture is 1280x690 on black. The status bar
// still names b.svg at the end, since the refused PNG after it saved nothing.
TEST(BatchEdit, ExportTakesAFileASizeAndWhite) {
  const std::string dir = ::testing::TempDir();
  const Outcome r = run("export " + dir + "a.svg 320x172 white\nexport " + dir + "b.svg\nexport " +
                        dir + "c.png\nprint StatusBar2.1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  auto slurp = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string a = slurp(dir + "a.svg"), b = slurp(dir + "b.svg");
  EXPECT_NE(a.find("width=\"320\" height=\"172\""), std::string::npos);
  EXPECT_NE(a.find("fill=\"#ffffff\" d=\"M0 0h320v172h-320z\""), std::string::npos);
  EXPECT_NE(b.find("width=\"1280\" height=\"690\""), std::string::npos);
  EXPECT_NE(b.find("fill=\"#000000\" d=\"M0 0h1280v690h-1280z\""), std::string::npos);
  // This run lends no raster pictures: the PNG is refused, and the message says so.
  EXPECT_NE(r.out.find("message: Cannot export picture " + dir +
                       "c.png: this run cannot draw PNG pictures.\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("StatusBar2.1=Picture:  " + dir + "b.svg Saved\n"), std::string::npos)
      << r.out;

  // Each of these is an error of the script, unlike the refused PNG, which is only a message. A
  // size needs two numbers above zero and within a limit that 9000 passes, and neither the size
  // nor "white" may be given twice.
  for (const char* bad :
       {"export\n", "export a.svg 10\n", "export a.svg 10x\n", "export a.svg white white\n",
        "export a.svg 10x10 20x20\n", "export a.svg 9000x10\n", "export a.svg 0x10\n"}) {
    const Outcome e = run(bad);
    EXPECT_EQ(e.status, 2) << bad;
    EXPECT_NE(e.err.find("line 1: "), std::string::npos) << bad;
  }
}

// timeview writes as export does; what it cannot write is the line's error.
TEST(BatchEdit, TimeViewTakesAFileASizeAndWhite) {
  const std::string dir = ::testing::TempDir();
  const Outcome r = run("choose mnuLava\nclick Command1\nerupt until burst 2\ntimeview " + dir +
                        "t.svg 320x172 white\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::ifstream in(dir + "t.svg", std::ios::binary);
  const std::string t(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(t.find("width=\"320\" height=\"172\""), std::string::npos);
  EXPECT_NE(t.find("fill=\"#ffffff\" d=\"M0 0h320v172h-320z\""), std::string::npos);
  // Besides the bad sizes and repeated words that "export" refuses, a file type it cannot draw
  // stops the script here, PNG included, where "export" would print a message and go on.
  for (const char* bad : {"timeview\n", "timeview a.svg 10\n", "timeview a.svg 0x10\n",
                          "timeview a.svg white white\n", "timeview a.txt\n", "timeview a.png\n"}) {
    const Outcome e = run(bad);
    EXPECT_EQ(e.status, 2) << bad;
    EXPECT_NE(e.err.find("line 1: "), std::string::npos) << bad;
  }
  EXPECT_NE(run("timeview a.png\n").err.find("cannot write a.png: this run cannot draw PNG"),
            std::string::npos);
}

}  // namespace
}  // namespace tovan
