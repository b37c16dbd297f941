/*
 * Checks how a layer stack is turned into text and back, then how the window model opens, saves
 * and restores files of that text. The first half calls writeTopo and parseTopo directly, with
 * sampleStack as the model and expectSameStack as the comparison; badFiles lists texts that must
 * be refused, each with the place where reading stops. The second half runs the same texts through
 * TopoFiles, which gives each test its own current folder and program folder on disk. Those tests
 * follow one order: put files in place, set the dialog's answer or the program's arguments,
 * trigger the action, then look at model, messages, menus and plot calls.
 */
#include "model/topo_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "fakes/fakes.h"
#include "model/section.h"

namespace tovan {
namespace {

namespace fs = std::filesystem;

// A layer stack with what a file must carry: fractions beyond 7 digits, negatives, values that
// need the exponent form, a value below the smallest normal single, vents at both edges and none.
std::unique_ptr<SimState> sampleStack(int layers) {
  // Needs at least one layer, because the special values below go into layer 1, and at most
  // kMaxLayers.
  auto st = std::make_unique<SimState>();
  st->curPhase = static_cast<int16_t>(layers);
  st->ventX = 1280;
  st->pfAlt = 1, st->stromAlt = 0, st->lavaAlt = 1, st->domeAlt = 1, st->plinAlt = 0;
  static constexpr int16_t kColors[] = {12, 2, 9, 13, 6};
  static constexpr int16_t kVents[] = {1, 0, 1280, 640, 77};
  for (int k = 1; k <= layers; ++k) {
    const size_t i = static_cast<size_t>(k);
    // The five vents and colours repeat: layers 1 and 6 both get vent 1 and colour 12, layers 2
    // and 7 vent 0 and colour 2.
    st->ventCol[i] = kVents[(i - 1) % 5];
    st->ventElev[i] = 10.125f * static_cast<float>(k) + 1.0f / 3.0f;
    st->layerColor[i] = kColors[(i - 1) % 5];
    for (int x = 1; x <= kColumns; ++x)
      st->layerTop(x, k) = static_cast<float>(20 * k) + 30.0f * std::sin(x / 50.0f) + x / 7.0f;
  }
  // Set after the loop, which would otherwise overwrite them with ordinary heights.
  st->layerTop(7, 1) = 1.5e7f;
  st->layerTop(8, 1) = -2.5e-6f;
  st->layerTop(9, 1) = 1e-40f;
  st->layerTop(10, 1) = -123.4567f;
  return st;
}

// Equal as the file keeps them: integers exactly, singles to 7 significant digits.
void expectSameStack(const SimState& read, const SimState& written) {
  // An ASSERT here leaves only this helper, so the calling test goes on after a wrong layer count;
  // the loops below are then skipped.
  ASSERT_EQ(read.curPhase, written.curPhase);
  EXPECT_EQ(read.ventX, written.ventX);
  EXPECT_EQ(read.pfAlt, written.pfAlt);
  EXPECT_EQ(read.stromAlt, written.stromAlt);
  EXPECT_EQ(read.lavaAlt, written.lavaAlt);
  EXPECT_EQ(read.domeAlt, written.domeAlt);
  EXPECT_EQ(read.plinAlt, written.plinAlt);
  // Rounding to 7 significant digits is off by at most 5e-7 of the value, so 6e-7 leaves a little
  // room. For 1e-40 that product underflows to zero, and the floor of 1e-44, a few steps of the
  // smallest single, takes over. A NaN on either side fails the comparison and counts as a
  // mismatch.
  const auto near7 = [](float a, float b) {
    return std::fabs(a - b) <= std::max(6e-7f * std::fabs(b), 1e-44f);
  };
  // Counts each differing top but prints only the first five, so that a shifted file does not
  // flood the output with thousands of lines. The increment sits behind the && and runs only for a
  // mismatch.
  int mismatches = 0;
  for (int k = 1; k <= written.curPhase; ++k) {
    const size_t i = static_cast<size_t>(k);
    EXPECT_EQ(read.ventCol[i], written.ventCol[i]) << "layer " << k;
    EXPECT_TRUE(near7(read.ventElev[i], written.ventElev[i])) << "layer " << k;
    EXPECT_EQ(read.layerColor[i], written.layerColor[i]) << "layer " << k;
    for (int x = 1; x <= kColumns; ++x) {
      if (!near7(read.layerTop(x, k), written.layerTop(x, k)) && ++mismatches <= 5)
        ADD_FAILURE() << "layer " << k << " column " << x << ": " << read.layerTop(x, k)
                      << " != " << written.layerTop(x, k);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Splits at CR LF pairs only, so a lone CR or LF stays inside its line where a test can find it.
// "a\r\nb\r\n" gives two lines and leaves start at 6, the text's size; an unfinished last line is
// reported and not returned.
std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// Continues after the inserted text, not at it: turning "\r\n" into "\r\n\r\n" would otherwise
// match its own output without end. For the same reason `from` must not be empty.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
    s.replace(at, from.size(), to);
  return s;
}

// A layer takes 641 lines, its own and 640 pairs of tops. With two lines ahead of them, layer 1
// starts at index 2, its tops run from 3 to 642, and layer 2 starts at 643.
TEST(TopoWrite, HeaderTogglesThenEachLayerAndItsTopsOnCrLfLines) {
  auto st = std::make_unique<SimState>();
  st->curPhase = 2;
  st->ventX = 321;
  st->stromAlt = st->lavaAlt = st->plinAlt = 1;
  st->ventCol[1] = 320, st->ventElev[1] = 12.5f, st->layerColor[1] = 12;
  st->ventCol[2] = 0, st->ventElev[2] = 0.1f, st->layerColor[2] = 9;
  st->layerTop(1, 1) = 100, st->layerTop(2, 1) = 1.0f / 3.0f;
  st->layerTop(1279, 1) = 1.5e7f, st->layerTop(1280, 1) = -0.25f;
  st->layerTop(0, 1) = 99;  // column 0 is not stored
  st->layerTop(1, 0) = 5;   // nor the basement
  st->surface[1] = 77;      // nor the surface

  const std::string text = writeTopo(*st);
  // Counting bare LFs as well as CR LF lines shows that no LF stands without its CR.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 641 * 2);
  const std::vector<std::string> lines = crlfLines(text);
  ASSERT_EQ(lines.size(), 2u + 641 * 2);
  for (const std::string& line : lines) ASSERT_EQ(line.find_first_of("\r\n "), std::string::npos);
  // A full-resolution file adds 2000 to its layer count, so 2 layers are written as 2002.
  EXPECT_EQ(lines[0], "2002,321");
  EXPECT_EQ(lines[1], "0,1,1,0,1");
  EXPECT_EQ(lines[2], "320,12.5,12");
  EXPECT_EQ(lines[3], "100,0.3333333");
  EXPECT_EQ(lines[642], "1.5E+07,-0.25");
  EXPECT_EQ(lines[643], "0,0.1,9");
  EXPECT_EQ(lines[644], "0,0");
}

// The smallest valid file: the count 0 still carries the 2000 mark, and reading must accept a text
// that ends right after the toggles.
TEST(TopoWrite, AModelWithNoLayersIsHeaderAndToggles) {
  SimState st;
  st.ventX = 640;
  st.stromAlt = st.domeAlt = 1;
  const std::string text = writeTopo(st);
  EXPECT_EQ(text, "2000,640\r\n0,1,0,1,0\r\n");

  const TopoParse back = parseTopo(text);
  ASSERT_TRUE(back.ok()) << back.error.what;
  EXPECT_EQ(back.state->curPhase, 0);
  EXPECT_EQ(back.state->ventX, 640);
  EXPECT_EQ(back.state->domeAlt, 1);
}

// Comparing the text of a second write is stricter than the 7-digit comparison: a value that
// drifted on each save and load would show here. The counts include both one layer and the full
// kMaxLayers.
TEST(TopoRead, WrittenModelReadsBackAndWritesTheSameText) {
  for (int layers : {1, 3, kMaxLayers}) {
    SCOPED_TRACE(layers);
    const auto model = sampleStack(layers);
    const std::string text = writeTopo(*model);
    const TopoParse back = parseTopo(text);
    ASSERT_TRUE(back.ok()) << back.error.what;
    expectSameStack(*back.state, *model);
    EXPECT_EQ(writeTopo(*back.state), text);
    EXPECT_FALSE(back.trailingFields);
  }
}

// The extra line comes after a complete model, so it must raise the flag without making the read
// fail or changing a value.
TEST(TopoRead, FieldsAfterTheLastAreIgnoredButNoticed) {
  const auto model = sampleStack(1);
  const TopoParse read = parseTopo(writeTopo(*model) + "7,8\r\n");
  ASSERT_TRUE(read.ok()) << read.error.what;
  EXPECT_TRUE(read.trailingFields);
  expectSameStack(*read.state, *model);
}

// A half-resolution header has the bare layer count, and columns run from 1 to 640. Value m fills
// columns 2m-1 and 2m, so value 640 reaches columns 1279 and 1280. Vent columns double, 100 to 200
// and 640 to 1280, while 0 stays 0.
TEST(TopoRead, HalfResolutionFileDoublesColumnsAndSpreadsEachTop) {
  std::ostringstream file;
  file << "3,320\r\n1,0,1,0,1\r\n";
  static constexpr int kVents[] = {100, 0, 640};
  for (int k = 1; k <= 3; ++k) {
    file << kVents[k - 1] << ',' << 2.5 * k << ',' << k + 10 << "\r\n";
    // Eight values a line: the old files' layout is not the new one.
    for (int m = 1; m <= 640; ++m) file << 1000 * k + m + 0.5 << (m % 8 == 0 ? "\r\n" : ",");
  }
  const TopoParse read = parseTopo(file.str());
  ASSERT_TRUE(read.ok()) << read.error.what;
  const SimState& st = *read.state;
  EXPECT_EQ(st.curPhase, 3);
  EXPECT_EQ(st.ventX, 640);
  EXPECT_EQ(st.pfAlt, 1);
  EXPECT_EQ(st.plinAlt, 1);
  EXPECT_EQ(st.ventCol[1], 200);
  EXPECT_EQ(st.ventCol[2], 0);
  EXPECT_EQ(st.ventCol[3], 1280);
  EXPECT_EQ(st.ventElev[2], 5.0f);
  EXPECT_EQ(st.layerColor[3], 13);
  for (int k = 1; k <= 3; ++k)
    for (int m = 1; m <= 640; ++m) {
      // Whole numbers plus a half are exact in a single, so the tops can be compared for equality.
      const float v = static_cast<float>(1000 * k + m) + 0.5f;
      ASSERT_EQ(st.layerTop(2 * m - 1, k), v) << "layer " << k << " value " << m;
      ASSERT_EQ(st.layerTop(2 * m, k), v) << "layer " << k << " value " << m;
    }

  // Saved again, it is a full-resolution file.
  const std::string again = writeTopo(st);
  EXPECT_EQ(again.substr(0, again.find("\r\n")), "2003,640");
  // Index 3 is the first line of tops: columns 1 and 2 both hold value 1 of layer 1, which is
  // 1001.5.
  EXPECT_EQ(crlfLines(again)[3], "1001.5,1001.5");
  const TopoParse reread = parseTopo(again);
  ASSERT_TRUE(reread.ok()) << reread.error.what;
  expectSameStack(*reread.state, st);
}

TEST(TopoRead, LineLayoutAndNumberSpellingDoNotMatter) {
  const auto model = sampleStack(2);
  const std::string text = writeTopo(*model);
  // Each variant keeps the fields and their order and changes only what separates them. Writing
  // the model again must therefore give the original text, whatever the layout was.
  const std::pair<const char*, std::string> layouts[] = {
      {"one line", replaceAll(text, "\r\n", ",")},
      {"one field a line", replaceAll(text, ",", "\r\n")},
      {"LF lines, blanks around commas", replaceAll(replaceAll(text, "\r\n", "\n"), ",", " , ")},
      {"blank separated, leading blanks and tabs",
       "  \t" + replaceAll(replaceAll(text, ",", "  "), "\r\n", "\r\n\t ")},
      {"blank lines between", replaceAll(text, "\r\n", "\r\n\r\n")},
  };
  for (const auto& [name, variant] : layouts) {
    SCOPED_TRACE(name);
    const TopoParse read = parseTopo(variant);
    ASSERT_TRUE(read.ok()) << read.error.what << " at field " << read.error.field << ", line "
                           << read.error.line;
    EXPECT_EQ(writeTopo(*read.state), text);
  }

  // Integral reals in integer fields, signs, no leading zero, exponents.
  std::string spelled =
      "+2001.0,6.4E2\r\n0,1e0,0.0,1.000,0\r\n1280.,.5e1,15\r\n-.5,5.,+1E-2,-0\r\n";
  // The text so far holds the tops of columns 1 to 4. Starting at 5 adds 638 pairs, which
  // completes the 640 lines of the layer.
  for (int j = 5; j < 1280; j += 2) spelled += "0,0\r\n";
  const TopoParse read = parseTopo(spelled);
  ASSERT_TRUE(read.ok()) << read.error.what;
  // "+2001.0" has to pass as the integer 2001, hence one layer; likewise "6.4E2" is vent column
  // 640 and "1280." is 1280.
  EXPECT_EQ(read.state->curPhase, 1);
  EXPECT_EQ(read.state->ventX, 640);
  EXPECT_EQ(read.state->stromAlt, 1);
  EXPECT_EQ(read.state->domeAlt, 1);
  EXPECT_EQ(read.state->ventCol[1], 1280);
  EXPECT_EQ(read.state->ventElev[1], 5.0f);
  EXPECT_EQ(read.state->layerColor[1], 15);
  EXPECT_EQ(read.state->layerTop(1, 1), -0.5f);
  EXPECT_EQ(read.state->layerTop(2, 1), 5.0f);
  EXPECT_EQ(read.state->layerTop(3, 1), 0.01f);
}

// A one-layer file: header, vent column, toggles, the layer's line and its 640 lines of tops.
// Field numbers: 1-2 line 1, 3-7 line 2, 8-10 line 3, tops 11-1290 on lines 4-643.
std::string oneLayer(const std::string& head, const std::string& toggles = "0,1,0,1,0",
                     const std::string& layer = "640,10,12") {
  // Writes 1280 tops whatever the head says. The half-resolution bad files can use it all the
  // same, because their reading stops at field 8 or earlier, before any top.
  std::string s = head + "\r\n" + toggles + "\r\n" + layer + "\r\n";
  for (int j = 1; j < kColumns; j += 2) s += "5,6\r\n";
  return s;
}

// Lines count from 1 and must exist in the file. The loop skips line - 1 CR LF pairs, and the
// replacement stops short of the line's own CR LF, so later lines keep their numbers.
std::string withLine(std::string file, int line, const std::string& text) {
  size_t start = 0;
  for (int l = 1; l < line; ++l) start = file.find("\r\n", start) + 2;
  return file.replace(start, file.find("\r\n", start) - start, text);
}

// A text that must be refused, with the field and line, both counted from 1, that the error must
// name. The parser tests and the Open test share these cases.
struct BadFile {
  const char* name;
  std::string text;
  const char* says;  // part of what the message must tell
  int field;
  int line;
};

std::vector<BadFile> badFiles() {
  const std::string good = oneLayer("2001,640");
  // The good file ends in "5,6\r\n". Dropping four characters leaves the 5, and a new CR LF closes
  // the line, so field 1290 is the one missing.
  std::string cutShort = good.substr(0, good.size() - 4) + "\r\n";  // last line "5"
  return {
      {"layer count 101", oneLayer("2101,640"), "101 layers, outside 0 to 100", 1, 1},
      {"layer count -1", oneLayer("-1,640"), "-1 layers", 1, 1},
      {"half-resolution layer count 101", oneLayer("101,320"), "101 layers", 1, 1},
      {"vent column 0", oneLayer("2001,0"), "vent column is 0, outside 1 to 1280", 2, 1},
      {"vent column 1281", oneLayer("2001,1281"), "vent column is 1281", 2, 1},
      {"half-resolution vent column 641", oneLayer("1,641"), "outside 1 to 640", 2, 1},
      {"toggle 2", oneLayer("2001,640", "0,1,2,1,0"), "lava colour toggle is 2", 5, 2},
      {"layer vent column 1281", oneLayer("2001,640", "0,0,0,0,0", "1281,10,12"),
       "vent column of layer 1 is 1281", 8, 3},
      {"half-resolution layer vent column 641", oneLayer("1,320", "0,0,0,0,0", "641,10,12"),
       "vent column of layer 1 is 641", 8, 3},
      {"colour 16", oneLayer("2001,640", "0,0,0,0,0", "640,10,16"), "colour of layer 1 is 16", 10,
       3},
      {"colour 3.5", oneLayer("2001,640", "0,0,0,0,0", "640,10,3.5"), "not a whole number", 10, 3},
      {"nan", oneLayer("2001,640", "0,0,0,0,0", "640,nan,12"), "\"nan\" is not a number", 9, 3},
      {"inf", withLine(good, 4, "inf,6"), "top of layer 1 at column 1 \"inf\" is not a number", 11,
       4},
      {"1e39", withLine(good, 643, "5,1e39"), "column 1280 \"1e39\" is too large", 1290, 643},
      {"text", withLine(good, 100, "5,abc"), "\"abc\" is not a number", 204, 100},
      {"trailing junk", withLine(good, 5, "5x,6"), "\"5x\" is not a number", 13, 5},
      {"empty field", oneLayer("2001,640", "0,,0,1,0"), "empty field", 4, 2},
      {"missing field at the end", cutShort, "ends where the top of layer 1 at column 1280", 1290,
       643},
      {"empty file", "", "holds no numbers", 1, 1},
  };
}

TEST(TopoRead, BadFilesAreRefusedWhereReadingStopped) {
  // If the base itself were refused, the cases below could fail for a reason other than the one
  // each is meant to show.
  ASSERT_TRUE(parseTopo(oneLayer("2001,640")).ok()) << "the base of the cases must read";
  for (const BadFile& bad : badFiles()) {
    SCOPED_TRACE(bad.name);
    const TopoParse read = parseTopo(bad.text);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error.what.find(bad.says), std::string::npos) << read.error.what;
    EXPECT_EQ(read.error.field, bad.field);
    EXPECT_EQ(read.error.line, bad.line);
  }
}

// --- Files on disk, through the window model ------------------------------------------------

void put(const fs::path& path, std::string_view text) {
  // Binary mode keeps CR LF pairs and lone LFs exactly as given; truncation makes an existing file
  // hold nothing but the new text.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory iterator has no fixed order, so the names are sorted before tests compare them
  // with a list.
  std::sort(names.begin(), names.end());
  return names;
}

// The program started in its own temporary current folder, with a program folder beside it.
class TopoFiles : public ::testing::Test {
 protected:
  // The folder name holds the process id and the test's name, so tests running side by side in
  // separate processes do not share files; leftovers under the same name are removed first. The
  // current folder has to exist before it is entered, and the program folder is set before the rig
  // starts.
  void SetUp() override {
    saved_ = fs::current_path();
    root_ = fs::temp_directory_path() /
            ("tovan-topo-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(here());
    fs::create_directories(program());
    fs::current_path(here());
    rig.process.folder = program().string();
    rig.start();
  }
  // Goes back to the saved folder before deleting, so that the process is not left in a current
  // folder that no longer exists.
  void TearDown() override {
    fs::current_path(saved_);
    fs::remove_all(root_);
  }
  fs::path here() const { return root_ / "work"; }
  fs::path program() const { return root_ / "program"; }

  // Opens `name` from the current folder as File > Open does.
  void open(const std::string& name) {
    // The answer stands for the name picked in the dialog. It is relative, which is why the tests
    // expect the bare name in topoPath.
    rig.files.answer = name;
    openTopoFile(rig.c());
  }
  void expectMenusBack() {
    for (Control* menu : rig.form().menus()) EXPECT_TRUE(menu->enabled()) << menu->name();
  }

  test::TestRig rig;

 private:
  fs::path saved_, root_;
};

TEST_F(TopoFiles, OpenReplacesTheModelAndRedraws) {
  const auto model = sampleStack(3);
  put(here() / "SAMPLE.TOP", writeTopo(*model));
  rig.st().caldLeft = 300;  // not in the file: the Open's reset keeps it
  std::string lineWhileReading;
  bool fileMenuWhileReading = true;
  // Runs while the Open is handling waiting events, the only moment its message and disabled menu
  // can be seen. The flag starts as true and the text as empty, so the checks fail if this is
  // never run.
  rig.pump.queue.push_back([&] {
    lineWhileReading = rig.form().messageLine.text();
    fileMenuWhileReading = rig.form().mnuFile.enabled();
  });
  rig.plot.calls.clear();

  open("SAMPLE.TOP");

  const SimState& st = rig.st();
  expectSameStack(st, *model);
  for (int x = 1; x <= kColumns; ++x)
    ASSERT_EQ(st.surface[static_cast<size_t>(x)], st.layerTop(x, 3)) << "column " << x;
  // The sample's vent column 1280 must also update ventKm: 1280 / 50 is 25.6.
  EXPECT_EQ(st.ventKm, 25.6f);
  EXPECT_EQ(st.caldLeft, 300);
  EXPECT_EQ(st.topoPath, "SAMPLE.TOP");
  EXPECT_EQ(rig.form().fileNamePanel.text(), "SAMPLE.TOP");
  EXPECT_EQ(lineWhileReading, "Opening Topographic File:  SAMPLE.TOP");
  EXPECT_FALSE(fileMenuWhileReading);
  EXPECT_EQ(rig.form().messageLine.text(), "Select Erupt Parameters");
  EXPECT_TRUE(rig.form().mnuSave.enabled());
  EXPECT_TRUE(rig.form().mnuTec.enabled());
  expectMenusBack();
  EXPECT_EQ(rig.files.titles, std::vector<std::string>{"Open Data File"});
  EXPECT_TRUE(rig.messages.texts.empty());
  // The new layers are on the picture: layer 1 is drawn in its colour 12 at column 100.
  const auto lines = rig.plot.only("line");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& c) {
    return c.value == 12 && c.x1 == 100 && c.x2 == 100;
  }));
}

TEST_F(TopoFiles, CancelledOpenChangesNothing) {
  put(here() / "SAMPLE.TOP", writeTopo(*sampleStack(2)));
  open("SAMPLE.TOP");
  // The text of the model serves as its snapshot; together with the empty call list it shows that
  // cancelling neither resets nor redraws.
  const std::string before = writeTopo(rig.st());
  rig.plot.calls.clear();
  rig.files.answer.reset();
  openTopoFile(rig.c());
  EXPECT_EQ(writeTopo(rig.st()), before);
  EXPECT_TRUE(rig.plot.calls.empty());
  EXPECT_TRUE(rig.messages.texts.empty());
  expectMenusBack();
}

TEST_F(TopoFiles, RefusedOpenKeepsModelPictureAndNameAndSaysWhereReadingStopped) {
  put(here() / "SAMPLE.TOP", writeTopo(*sampleStack(2)));
  open("SAMPLE.TOP");
  // A reference to the running model, so the comparisons in the loop see its state after each
  // refused Open.
  const SimState& st = rig.st();
  const std::string stack = writeTopo(st);
  // Kept apart from the text above because writeTopo does not store the surface.
  const auto surface = st.surface;
  const std::string line1 = rig.form().messageLine.text();
  const size_t drawn = rig.plot.calls.size();

  for (const BadFile& bad : badFiles()) {
    // An empty file is looked for in the program's folder instead (see the default-file test).
    if (bad.text.empty()) continue;
    SCOPED_TRACE(bad.name);
    put(here() / "BAD.TOP", bad.text);
    const size_t shown = rig.messages.texts.size();
    open("BAD.TOP");
    ASSERT_EQ(rig.messages.texts.size(), shown + 1);
    const std::string& message = rig.messages.texts.back();
    EXPECT_NE(message.find("BAD.TOP"), std::string::npos) << message;
    EXPECT_NE(message.find(bad.says), std::string::npos) << message;
    const std::string where =
        "field " + std::to_string(bad.field) + ", line " + std::to_string(bad.line);
    EXPECT_NE(message.find(where), std::string::npos) << message;
    EXPECT_EQ(writeTopo(st), stack);
    EXPECT_EQ(st.surface, surface);
    EXPECT_EQ(st.topoPath, "SAMPLE.TOP");
    EXPECT_EQ(rig.form().fileNamePanel.text(), "SAMPLE.TOP");
    EXPECT_EQ(rig.form().messageLine.text(), line1);
    EXPECT_EQ(rig.plot.calls.size(), drawn);
    expectMenusBack();
  }
}

// Puts the sample stack into the running model, as eruptions would have built it.
void adopt(SimState& st, const SimState& stack) {
  // Leaves out surface, stromAlt and plinAlt; the sample has both of those toggles at 0. The save
  // test therefore compares the file with the running model and not with the sample.
  st.curPhase = stack.curPhase;
  st.ventX = stack.ventX;
  st.pfAlt = stack.pfAlt, st.lavaAlt = stack.lavaAlt, st.domeAlt = stack.domeAlt;
  st.ventCol = stack.ventCol;
  st.ventElev = stack.ventElev;
  st.layerColor = stack.layerColor;
  st.layerTop = stack.layerTop;
}

TEST_F(TopoFiles, SaveReplacesTheFileWholeAndKeepsTheLoadedName) {
  adopt(rig.st(), *sampleStack(3));
  // A marker text: saving must change topoPath but leave this panel alone.
  rig.form().fileNamePanel.setText("No File Loaded");
  put(here() / "OUT.TOP", "old contents");
  std::string lineWhileSaving;
  rig.pump.queue.push_back([&] { lineWhileSaving = rig.form().messageLine.text(); });
  rig.files.answer = "OUT.TOP";

  saveTopoFile(rig.c());

  EXPECT_EQ(rig.files.titles, std::vector<std::string>{"Save Topographic File"});
  EXPECT_EQ(lineWhileSaving, "Saving Topographic File:  OUT.TOP");
  EXPECT_EQ(rig.form().messageLine.text(), "Topographic File:  OUT.TOP Saved");
  EXPECT_EQ(rig.form().fileNamePanel.text(), "No File Loaded");
  EXPECT_EQ(rig.st().topoPath, "OUT.TOP");
  EXPECT_TRUE(rig.messages.texts.empty());
  EXPECT_EQ(listing(here()), std::vector<std::string>{"OUT.TOP"});  // no temporary left
  const TopoParse back = parseTopo(contents(here() / "OUT.TOP"));
  ASSERT_TRUE(back.ok()) << back.error.what;
  expectSameStack(*back.state, rig.st());
}

// Only the exact name TOVAN.TOP is refused. A longer name and the lower-case spelling are saved,
// and the message count stays at the 1 left by the first attempt.
TEST_F(TopoFiles, SaveRefusesOnlyTheProgramsOwnDefaultFile) {
  put(here() / "TOVAN.TOP", "the program's own");
  rig.st().topoPath = "SAMPLE.TOP";
  rig.files.answer = "TOVAN.TOP";
  saveTopoFile(rig.c());
  EXPECT_EQ(rig.messages.texts,
            std::vector<std::string>{"Cannot replace TOVAN default topographic file"});
  EXPECT_EQ(contents(here() / "TOVAN.TOP"), "the program's own");
  EXPECT_EQ(rig.st().topoPath, "SAMPLE.TOP");

  for (const char* name : {"TOVAN2.TOP", "tovan.top"}) {
    SCOPED_TRACE(name);
    rig.files.answer = name;
    saveTopoFile(rig.c());
    EXPECT_EQ(rig.messages.texts.size(), 1u);
    EXPECT_EQ(rig.st().topoPath, name);
    EXPECT_TRUE(parseTopo(contents(here() / name)).ok());
  }
}

TEST_F(TopoFiles, FailedSaveIsReportedAndLeavesFileAndNameAsTheyWere) {
  adopt(rig.st(), *sampleStack(2));
  rig.st().topoPath = "SAMPLE.TOP";
  rig.form().messageLine.setText("Select Erupt Parameters");
  // Each block must add exactly one message. Clearing the list here lets the next block count from
  // zero again.
  const auto expectRefused = [&](const std::string& name) {
    EXPECT_EQ(rig.messages.texts.size(), 1u);
    if (!rig.messages.texts.empty()) {
      EXPECT_NE(rig.messages.texts.back().find("Cannot save topographic file " + name),
                std::string::npos)
          << rig.messages.texts.back();
    }
    rig.messages.texts.clear();
    EXPECT_EQ(rig.st().topoPath, "SAMPLE.TOP");
    EXPECT_EQ(rig.form().messageLine.text(), "Select Erupt Parameters");
  };

  {
    SCOPED_TRACE("the write fails part way");
    put(here() / "KEEP.TOP", "old contents");
    rig.files.answer = "KEEP.TOP";
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Two layers make 1284 lines of at least 5 bytes, over 6400 bytes, so a limit of 4096 is hit
    // part way through. Only the soft limit is lowered, since an unprivileged process could not
    // raise the hard one again.
    const rlimit small{4096, limit.rlim_max};
    // Passing the size limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error that the save can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    saveTopoFile(rig.c());
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Limit and signal apply to the whole process, so both are put back before the checks run.
    std::signal(SIGXFSZ, previous);
    expectRefused("KEEP.TOP");
    EXPECT_TRUE(contents(here() / "KEEP.TOP") == "old contents")
        << "now " << fs::file_size(here() / "KEEP.TOP") << " bytes";
  }
  {
    SCOPED_TRACE("the name is a folder");
    fs::create_directory(here() / "DIR.TOP");
    // A folder with something in it cannot be replaced by a file, and its content must outlive the
    // attempt.
    put(here() / "DIR.TOP" / "inside", "x");
    rig.files.answer = "DIR.TOP";
    saveTopoFile(rig.c());
    expectRefused("DIR.TOP");
    EXPECT_EQ(contents(here() / "DIR.TOP" / "inside"), "x");
  }
  {
    SCOPED_TRACE("the model holds what no file can keep");
    // Colour 15 reads and 16 is refused, so a file with this value could not be opened again. The
    // save must fail before it touches the existing file.
    rig.st().layerColor[2] = 16;
    rig.files.answer = "KEEP.TOP";
    saveTopoFile(rig.c());
    expectRefused("KEEP.TOP");
    EXPECT_TRUE(contents(here() / "KEEP.TOP") == "old contents")
        << "now " << fs::file_size(here() / "KEEP.TOP") << " bytes";
  }
  // Three failed saves must leave no temporary file behind.
  EXPECT_EQ(listing(here()), (std::vector<std::string>{"DIR.TOP", "KEEP.TOP"}));
}

TEST_F(TopoFiles, DefaultFileComesFromTheCurrentFolderElseTheProgramsFolder) {
  rig.process.args = "/l";
  // One layer against two: curPhase alone tells which of the two files was loaded.
  const auto mine = sampleStack(1);
  const auto shipped = sampleStack(2);
  put(program() / "TOVAN2.TOP", writeTopo(*shipped));
  const std::string shippedPath = (program() / "TOVAN2.TOP").string();

  put(here() / "TOVAN2.TOP", writeTopo(*mine));
  rig.form().mnuNew.click();
  EXPECT_EQ(rig.st().curPhase, 1);
  // A file found in the current folder is shown by its bare name, one from the program's folder by
  // its full path.
  EXPECT_EQ(rig.form().fileNamePanel.text(), "TOVAN2.TOP");

  put(here() / "TOVAN2.TOP", "");  // empty here: the program's copy
  rig.form().mnuNew.click();
  EXPECT_EQ(rig.st().curPhase, 2);
  EXPECT_EQ(rig.st().topoPath, shippedPath);
  EXPECT_EQ(rig.form().fileNamePanel.text(), shippedPath);

  fs::remove(here() / "TOVAN2.TOP");
  rig.form().mnuNew.click();
  expectSameStack(rig.st(), *shipped);
  EXPECT_EQ(rig.form().fileNamePanel.text(), shippedPath);
  EXPECT_TRUE(rig.messages.texts.empty());
}

TEST_F(TopoFiles, MissingOrBadDefaultFileIsReportedAndTheEmptySectionShown) {
  // What the empty section looks like.
  test::TestRig reference;
  // A second rig draws the section without layers, with the vent at 640. Its list of plot calls is
  // what each failed default file must reproduce, call for call.
  reference.st().ventX = 640;
  redrawSection(reference.c());
  const auto emptySection = reference.plot.calls;

  rig.process.args = "/l";
  const std::string shippedPath = (program() / "TOVAN2.TOP").string();
  struct Case {
    const char* name;
    const char* here;     // nullptr: no file in the current folder
    const char* shipped;  // nullptr: none in the program's folder
    std::string says;
  };
  const Case cases[] = {
      {"neither folder", nullptr, nullptr,
       "TOVAN2.TOP: there is no such file with data in the current folder or in the program's "
       "folder " +
           program().string()},
      {"cut short here", "2001,640\r\n0,0,0,0,0\r\n", nullptr,
       "TOVAN2.TOP: the file ends where the vent column of layer 1 should follow (reading "
       "stopped at field 8, line 2)."},
      {"empty in both", "", "",
       shippedPath + ": the file holds no numbers (reading stopped at "
                     "field 1, line 1)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A section on the screen first, so that a kept picture would show.
    put(here() / "SAMPLE.TOP", writeTopo(*sampleStack(2)));
    open("SAMPLE.TOP");
    // Removing a file that is not there is no error, so each case can start by clearing both
    // folders, whatever the one before left.
    fs::remove(here() / "SAMPLE.TOP");
    fs::remove(here() / "TOVAN2.TOP");
    fs::remove(program() / "TOVAN2.TOP");
    if (c.here) put(here() / "TOVAN2.TOP", c.here);
    if (c.shipped) put(program() / "TOVAN2.TOP", c.shipped);
    // Cleared after the sample was opened, so that the picture and the single message compared
    // below come from the click alone.
    rig.plot.calls.clear();
    rig.messages.texts.clear();

    rig.form().mnuNew.click();

    ASSERT_EQ(rig.messages.texts.size(), 1u);
    EXPECT_NE(rig.messages.texts[0].find(c.says), std::string::npos) << rig.messages.texts[0];
    EXPECT_EQ(rig.st().curPhase, 0);
    // The bare default name stays in topoPath even when the message names the copy in the
    // program's folder.
    EXPECT_EQ(rig.st().topoPath, "TOVAN2.TOP");
    EXPECT_TRUE(rig.plot.calls == emptySection);
    EXPECT_EQ(rig.form().messageLine.text(), "Select Erupt Parameters");
    expectMenusBack();
  }
}

}  // namespace
}  // namespace tovan
