// Recording a run: the frames come at the run's pace (a display frame, a pacing wait), the
// pictures are the window's live drawing at the chosen size, and the file decodes to them.
#include "control/recording.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <numeric>
#include <sstream>

#include "batch/batch.h"
#include "fakes/fakes.h"
#include "fakes/gif_decode.h"
#include "framing/phase.h"
#include "model/section.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

namespace fs = std::filesystem;

struct Recording : test::StartedProgram {
  QtPictures pictures;
  fs::path dir = fs::temp_directory_path() / ("tovan-rec-" + std::to_string(::getpid()));
  void SetUp() override {
    StartedProgram::SetUp();
    fs::create_directories(dir);
    rig.c().sv.pictures = &pictures;
  }
  void TearDown() override { fs::remove_all(dir); }
  RecordingChoice choice(int w, int h, int fps) { return {(dir / "run.gif").string(), w, h, fps}; }
  static int total(const std::vector<int>& delays) {
    return std::accumulate(delays.begin(), delays.end(), 0);
  }
};

// One second of display frames and half a second of pacing waits, a dot drawn at every step,
// lasts 1.5 s in the GIF (and the 1 s the last picture is held), whatever the frame rate, to the
// frame that begins last within it (1.6 s at 5 frames a second); at Fast the waits are a third as
// long, as they are in the window.
TEST_F(Recording, TheGifKeepsThePaceOfTheRun) {
  struct Case {
    int fps;
    bool fast;
    int centiseconds;
  };
  for (const Case& c : {Case{5, false, 160}, Case{10, false, 150}, Case{30, false, 150},
                        Case{10, true, 120}, Case{30, true, 117}}) {
    SCOPED_TRACE(::testing::Message() << c.fps << " fps, fast " << c.fast);
    f.mnuFast.setChecked(c.fast);
    Program& p = rig.c();
    ASSERT_EQ(startRecording(p, choice(128, 69, c.fps)), std::nullopt);
    EXPECT_TRUE(f.mnuRecord.checked());
    for (int step = 0; step < 60; ++step) {
      p.sv.plot->point(static_cast<float>(10 + step * 10), 300, colour::kYellow);
      p.waitForFrame();
    }
    for (int step = 0; step < 10; ++step) {
      p.sv.plot->point(static_cast<float>(10 + step * 10), 100, colour::kLightRed);
      pace(p, 0.05);
    }
    const auto end = stopRecording(p);
    ASSERT_TRUE(end);
    ASSERT_EQ(end->error, std::nullopt);
    EXPECT_FALSE(f.mnuRecord.checked());
    EXPECT_FALSE(p.framePresented);
    EXPECT_EQ(p.sv.plot, &rig.plot);  // the window's surface again
    const test::DecodedGif d = test::decodeGif(end->path);
    EXPECT_EQ(d.width, 128);
    EXPECT_EQ(d.height, 69);
    EXPECT_EQ(static_cast<int>(d.delays.size()), end->frames);
    EXPECT_EQ(total(d.delays), c.centiseconds + 100);
    EXPECT_GE(d.delays.back(), 100);  // the last picture held
  }
}

// A real Strombolian run: some frame shows particles in the air, where the section itself has
// nothing, and the last frame is the section as a redraw paints it at that size.
TEST_F(Recording, ARunIsRecordedAsTheWindowDrawsIt) {
  commit(f.mnuStrom, "12");
  Program& p = rig.c();
  ASSERT_EQ(startRecording(p, choice(320, 172, 10)), std::nullopt);
  eruptFor(2);
  const auto end = stopRecording(p);
  ASSERT_TRUE(end && !end->error);
  const test::DecodedGif d = test::decodeGif(end->path);
  ASSERT_GE(d.screens.size(), 10u);
  ASSERT_EQ(d.palette.size(), 16u);
  EXPECT_TRUE(std::equal(d.palette.begin(), d.palette.end(), kPalette.begin()));

  QtPlot section(320, 172);
  section.setPersistent(true);
  paintSection(st, section, aidsOf(f));
  section.setPersistent(false);
  const QImage last = section.shown();
  int differing = 0;
  for (int r = 0; r < 172; ++r)
    for (int c = 0; c < 320; ++c)
      differing += paletteRgb(d.screens.back()[static_cast<size_t>(r * 320 + c)]) !=
                   (last.pixel(c, r) & 0xFFFFFFu);
  EXPECT_EQ(differing, 0);

  // Above the highest ground the section is black: coloured pixels there are particles.
  const int sky = 172 * 500 / 690;
  bool flying = false;
  for (const auto& screen : d.screens)
    for (int i = 0; i < sky * 320 && !flying; ++i) flying = screen[static_cast<size_t>(i)] != 0;
  EXPECT_TRUE(flying);
}

// The script's verbs: what they refuse, and a recording from start to end.
TEST_F(Recording, TheScriptRecordsAndRefusesWhatCannotBe) {
  std::ostringstream out, err;
  BatchHooks hooks;
  hooks.pictures = &pictures;
  BatchSession session(out, err, hooks, std::getenv("TOVAN_BIN_DIR"));
  const std::string file = (dir / "s.gif").string();
  for (const char* bad : {"record a.gif 1281x690", "record a.gif 640x0", "record a.gif 4",
                          "record a.gif 31", "record a.gif 10 10", "record", "stop"}) {
    std::istringstream script(bad);
    err.str("");
    EXPECT_EQ(session.run(script), 2) << bad;
    EXPECT_NE(err.str().find("line 1"), std::string::npos) << bad;
  }
  std::istringstream script("seed 3\nchoose mnuLava\ntype txtLoc 8\nclick Command1\nrecord " +
                            file + " 200x108 5\nerupt until phase 2\nstop\n");
  ASSERT_EQ(session.run(script), 0) << err.str();
  const test::DecodedGif d = test::decodeGif(file);
  EXPECT_EQ(d.width, 200);
  EXPECT_EQ(d.height, 108);
  EXPECT_NE(out.str().find("recorded: " + std::to_string(d.delays.size()) + " frames to " + file),
            std::string::npos)
      << out.str();
}

}  // namespace
}  // namespace tovan
