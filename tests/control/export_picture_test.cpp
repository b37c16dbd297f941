/*
 * Exports pictures through the File menu of a started program that already has one lava flow on
 * its section. The test puts the file dialog's answer in rig.files.picture and then clicks the
 * menu item. A PNG goes to FakePictures, which records the sizes, strokes and paths asked for and
 * leaves the disk alone, while an SVG is written to a temporary folder and read back as text.
 * Success shows on the status bar, and a refusal as one message in rig.messages.texts with the
 * status bar unchanged.
 */
#include "control/export_picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fakes/fakes.h"

namespace tovan {
namespace {

namespace fs = std::filesystem;

// Records what a picture canvas is asked to draw and where it is written.
class FakePictures : public Pictures {
 public:
  // The caller owns the canvas through a unique_ptr and may drop it as soon as it is done, so
  // strokes and paths are kept in the owner, where the test can still read them afterwards.
  struct Canvas : PictureCanvas {
    FakePictures& owner;
    explicit Canvas(FakePictures& o) : owner(o) {}
    // An empty optional means success, and no file is made. That is why a test can ask for an
    // empty folder after its refusals.
    std::optional<std::string> savePng(const std::string& path) override {
      owner.written.push_back(path);
      return std::nullopt;
    }
    void setPersistent(bool) override {}
    void clear() override { owner.plot.clear(); }
    void setPenWidth(int w) override { owner.plot.setPenWidth(w); }
    void line(float a, float b, float c, float d, int k) override {
      owner.plot.line(a, b, c, d, k);
    }
    void box(float a, float b, float c, float d, int k) override { owner.plot.box(a, b, c, d, k); }
    void point(float x, float y, int k) override { owner.plot.point(x, y, k); }
    void text(float x, float y, std::string_view t, int k) override { owner.plot.text(x, y, t, k); }
  };
  std::unique_ptr<PictureCanvas> canvas(int width, int height) override {
    // The size is noted before a canvas exists, so an empty list proves that no drawing was begun.
    sizes.emplace_back(width, height);
    return std::make_unique<Canvas>(*this);
  }
  test::RecordingPlot plot;
  std::vector<std::pair<int, int>> sizes;
  std::vector<std::string> written;
};

struct Export : test::StartedProgram {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  fs::path dir = fs::temp_directory_path() / ("tovan-export-" + std::to_string(::getpid()));
  FakePictures pictures;
  void SetUp() override {
    StartedProgram::SetUp();
    fs::create_directories(dir);
    // Only a pointer is handed over. Tests set it to null to get a run without PNG drawing.
    rig.c().sv.pictures = &pictures;
    choose(f.mnuLava);
    f.Command1.click();
    eruptFor(2);
  }
  void TearDown() override { fs::remove_all(dir); }
  void exportAs(const std::string& name, int w, int h, bool white) {
    // A plain name is put in the test folder, so "shot.png" becomes dir/shot.png. An empty name or
    // one starting with '/' goes through unchanged.
    rig.files.picture =
        PictureChoice{name.empty() || name[0] == '/' ? name : (dir / name).string(), w, h, white};
    f.mnuFile.click();
    // A failure here ends only this helper; the calling test carries on.
    ASSERT_TRUE(f.mnuExport.reachable());
    f.mnuExport.click();
  }
  std::string read(const std::string& name) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(Export, PngIsTheSectionAsTheWindowDrawsIt) {
  // The capitals check that the ending is recognised in either case.
  exportAs("shot.PNG", 640, 345, false);
  EXPECT_EQ(pictures.sizes, (std::vector<std::pair<int, int>>{{640, 345}}));
  EXPECT_EQ(pictures.written, std::vector<std::string>{(dir / "shot.PNG").string()});
  // The picture is the section's: the layer laid, the labels in white on black.
  const auto lines = pictures.plot.only("line");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& c) { return c.value == 12; }));
  for (const auto& t : pictures.plot.only("text")) EXPECT_EQ(t.value, 15) << t.text;
  EXPECT_TRUE(pictures.plot.only("box").size() == 1);  // the basement strip alone
  EXPECT_EQ(f.messageLine.text(), "Picture:  " + (dir / "shot.PNG").string() + " Saved");
  EXPECT_TRUE(rig.messages.texts.empty());
}

TEST_F(Export, WhitePaperTurnsTheBackgroundAndTheLabels) {
  exportAs("paper.png", 640, 345, true);
  const auto boxes = pictures.plot.only("box");
  // An assertion, because both boxes are indexed below. Their order matters too: paper drawn
  // second would cover the strip.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].value, 15);  // the paper, the whole picture
  // Box corners are in plot units, not picture pixels: 640 x 345 pixels give 1280 x 690 units.
  EXPECT_EQ(boxes[0].x2, 1280);
  EXPECT_EQ(boxes[0].y2, 690);
  EXPECT_EQ(boxes[1].value, 1);  // the basement strip keeps its blue
  for (const auto& t : pictures.plot.only("text")) EXPECT_EQ(t.value, 0) << t.text;
  const auto lines = pictures.plot.only("line");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& c) { return c.value == 12; }));
}

TEST_F(Export, ThePictureHasTheReadingAidsTheWindowShows) {
  eruptFor(2);  // a second flow over the first: a boundary between them
  f.mnuElev.click();
  f.mnuBound.click();
  exportAs("aids.png", 640, 345, true);
  const auto lines = pictures.plot.only("line");
  // On white the scale is black, as the boundaries are.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& c) {
    // The scale is a vertical line at x = 1. Plot y runs downwards, so it starts at the ground
    // line, 600, and ends at the top, 0.
    return c.x1 == 1 && c.y1 == 600 && c.y2 == 0 && c.value == 0;
  }));
  // This canvas has a pixel a unit: a boundary pixel lies in the first flow's top row that the
  // second leaves it.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& c) {
    // A boundary pixel is a line of no length. Height is taken from 600 and the row is the next
    // whole one below: a top at 100.5 gives 499.5, floor 499, row 500.
    return c.x1 == c.x2 && c.y1 == c.y2 && c.value == 0 &&
           c.y1 == std::floor(600 - st.layerTop(static_cast<int>(c.x1), 1)) + 1;
  }));
  const auto texts = pictures.plot.only("text");
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const auto& t) { return t.text == "1000 m" && t.value == 0; }));
}

TEST_F(Export, SvgNeedsNoRasterAndHasTheSizeAsked) {
  // With no raster at hand, a drawing that still succeeds shows that the SVG path does without
  // one.
  rig.c().sv.pictures = nullptr;
  exportAs("shot.svg", 320, 172, true);
  const std::string svg = read("shot.svg");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("width=\"320\" height=\"172\""), std::string::npos);
  EXPECT_NE(svg.find("<path fill=\"#ffffff\" d=\"M0 0h320v172h-320z\"/>"), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#ff0000\""), std::string::npos);  // the flow, light red
  EXPECT_NE(svg.find("fill=\"#000000\">km</text>"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST_F(Export, RefusalsSayWhy) {
  struct Case {
    const char* name;
    int w, h;
    bool raster;
    const char* why;
  } cases[] = {
      {"shot.jpg", 640, 345, true, "the name must end in .png or .svg"},
      {"shot.png", 0, 345, true, "a picture is 1 to 8192 pixels wide and high, not 0 x 345"},
      {"shot.svg", 640, 9000, true, "a picture is 1 to 8192 pixels wide and high, not 640 x 9000"},
      {"shot.png", 640, 345, false, "this run cannot draw PNG pictures"},
      {"/no/such/folder/shot.svg", 640, 345, true, nullptr},
  };
  // Each case breaks one rule alone, so the reason in the message can only come from that rule.
  for (const Case& c : cases) {
    rig.messages.texts.clear();
    rig.c().sv.pictures = c.raster ? &pictures : nullptr;
    const std::string before = f.messageLine.text();
    exportAs(c.name, c.w, c.h, false);
    const std::string path = c.name[0] == '/' ? c.name : (dir / c.name).string();
    ASSERT_EQ(rig.messages.texts.size(), 1u) << c.name;
    EXPECT_EQ(rig.messages.texts[0].rfind("Cannot export picture " + path + ": ", 0), 0u)
        << rig.messages.texts[0];
    // The case with a null reason checks only the start of the message, with the path in it, and
    // leaves the rest of the wording open.
    if (c.why) {
      EXPECT_NE(rig.messages.texts[0].find(c.why), std::string::npos) << c.why;
    }
    EXPECT_EQ(f.messageLine.text(), before) << c.name;
  }
  EXPECT_TRUE(pictures.written.empty());
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Export, TheLargestAndSmallestSidesAreDrawn) {
  // Both limits in one picture, each way round: 8192 x 1 and 1 x 8192 are drawn, and one pixel
  // more, 8193 x 1, is refused below.
  for (const auto& [w, h] : {std::pair{kMaxPictureSide, 1}, std::pair{1, kMaxPictureSide}}) {
    rig.messages.texts.clear();
    pictures.sizes.clear();
    exportAs("edge.png", w, h, false);
    EXPECT_TRUE(rig.messages.texts.empty()) << w << " x " << h;
    EXPECT_EQ(pictures.sizes, (std::vector<std::pair<int, int>>{{w, h}}));
  }
  exportAs("over.png", kMaxPictureSide + 1, 1, false);
  ASSERT_EQ(rig.messages.texts.size(), 1u);
  EXPECT_NE(rig.messages.texts[0].find("not 8193 x 1"), std::string::npos);
}

TEST_F(Export, CancelWritesNothing) {
  // No choice in the dialog's answer is how Cancel looks to the program.
  rig.files.picture.reset();
  f.mnuExport.click();
  EXPECT_TRUE(pictures.sizes.empty());
  EXPECT_TRUE(rig.messages.texts.empty());
}

}  // namespace
}  // namespace tovan
