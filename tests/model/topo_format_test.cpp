/*
 * Pins down the text that writeTopo makes from a SimState and that parseTopo turns back into one.
 * The fields come in a fixed order: 2000 plus the layer count, the vent column, five toggles, then
 * for each layer its vent column, elevation and colour followed by 1280 tops. The writing tests
 * compare exact lines. Many reading tests write a sample model, alter the text and compare the
 * state read back, so a change in the writer can fail them too. Refused input is checked by the
 * message, field, line and kind of its error.
 */
#include "model/topo_format.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fakes/topo_samples.h"

namespace tovan {
namespace {

using namespace test;

TEST(TopoWrite, HeaderTogglesThenEachLayerAndItsTopsOnCrLfLines) {
  auto st = std::make_unique<SimState>();
  st->curPhase = 2;
  st->ventX = 321;
  st->stromAlt = st->lavaAlt = st->plinAlt = 1;
  st->ventCol[1] = 320, st->ventElev[1] = 12.5f, st->layerColor[1] = 12;
  st->ventCol[2] = 0, st->ventElev[2] = 0.1f, st->layerColor[2] = 9;
  // These tops probe how numbers are spelled: a third is written with seven digits as 0.3333333,
  // ten million becomes 1E+07, and a negative fraction keeps its leading zero, -0.25.
  st->layerTop(1, 1) = 100, st->layerTop(2, 1) = 1.0f / 3.0f;
  st->layerTop(1279, 1) = 1e7f, st->layerTop(1280, 1) = -0.25f;
  st->layerTop(0, 1) = 99;  // column 0 is not stored
  st->layerTop(1, 0) = 5;   // nor the basement
  st->surface[1] = 77;      // nor the surface

  const std::string text = writeTopo(*st);
  // A layer takes 641 lines, one for its vent and colour and 640 for its tops at two a line, so
  // two layers and the two opening lines make 1284.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 641 * 2);
  const std::vector<std::string> lines = crlfLines(text);
  ASSERT_EQ(lines.size(), 2u + 641 * 2);
  for (const std::string& line : lines) ASSERT_EQ(line.find_first_of("\r\n "), std::string::npos);
  EXPECT_EQ(lines[0], "2002,321");
  EXPECT_EQ(lines[1], "0,1,1,0,1");
  EXPECT_EQ(lines[2], "320,12.5,12");
  EXPECT_EQ(lines[3], "100,0.3333333");
  // Layer 1 starts at index 2, so its last pair, columns 1279 and 1280, is at 2 + 640 = 642, and
  // layer 2 starts at 643.
  EXPECT_EQ(lines[642], "1E+07,-0.25");
  EXPECT_EQ(lines[643], "0,0.1,9");
  EXPECT_EQ(lines[644], "0,0");
}

TEST(TopoWrite, AModelWithNoLayersIsHeaderAndToggles) {
  SimState st;
  st.ventX = 640;
  st.stromAlt = st.domeAlt = 1;
  const std::string text = writeTopo(st);
  EXPECT_EQ(text, "2000,640\r\n0,1,0,1,0\r\n");

  // The reader must accept a text that stops after the toggles, because a layer count of 0
  // promises no further fields.
  const TopoParse back = parseTopo(text);
  ASSERT_TRUE(back.ok()) << back.error.what;
  EXPECT_EQ(back.state->curPhase, 0);
  EXPECT_EQ(back.state->ventX, 640);
  EXPECT_EQ(back.state->domeAlt, 1);
}

TEST(TopoRead, WrittenModelReadsBackAndWritesTheSameText) {
  for (int layers : {1, 3, kMaxLayers}) {
    SCOPED_TRACE(layers);
    const auto model = sampleStack(layers);
    const std::string text = writeTopo(*model);
    const TopoParse back = parseTopo(text);
    ASSERT_TRUE(back.ok()) << back.error.what;
    expectSameStack(*back.state, *model);
    // Comparing the text as well as the state shows that the written digits are enough: reading
    // and writing again must not drift.
    EXPECT_EQ(writeTopo(*back.state), text);
    EXPECT_FALSE(back.trailingFields);
  }
}

TEST(TopoRead, FieldsAfterTheLastAreIgnoredButNoticed) {
  const auto model = sampleStack(1);
  const TopoParse read = parseTopo(writeTopo(*model) + "7,8\r\n");
  ASSERT_TRUE(read.ok()) << read.error.what;
  EXPECT_TRUE(read.trailingFields);
  expectSameStack(*read.state, *model);
}

// The text read ends where it ends, even with no line end after the last field: what lies beyond
// it in memory is no part of that field.
TEST(TopoRead, TheLastFieldEndsWithTheText) {
  const auto model = sampleStack(1);
  std::string text = writeTopo(*model);
  text.resize(text.size() - 2);  // without the last CR LF
  const std::string memory = text + "9e9\r\n";
  // The view stops just before "9e9", with no terminator in between. A number reader that ran past
  // the view's end would join those characters to the last top.
  const TopoParse read = parseTopo(std::string_view(memory).substr(0, text.size()));
  ASSERT_TRUE(read.ok()) << read.error.what;
  EXPECT_EQ(read.state->layerTop(kColumns, 1), parseTopo(text).state->layerTop(kColumns, 1));
  expectSameStack(*read.state, *model);
}

TEST(TopoRead, HalfResolutionFileDoublesColumnsAndSpreadsEachTop) {
  // An old file gives the plain layer count, 3 and not 2003, and 640 tops a layer. Columns are
  // doubled on reading, so vent 320 becomes 640 and 100 becomes 200, while elevations and colours
  // stay as they are.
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
      // Each value names its own layer and position, so a misplaced one shows up: value 7 of layer
      // 2 is 2007.5 and must fill columns 13 and 14. The half is exact in a float, which allows
      // comparison without a tolerance.
      const float v = static_cast<float>(1000 * k + m) + 0.5f;
      ASSERT_EQ(st.layerTop(2 * m - 1, k), v) << "layer " << k << " value " << m;
      ASSERT_EQ(st.layerTop(2 * m, k), v) << "layer " << k << " value " << m;
    }

  // Saved again, it is a full-resolution file.
  const std::string again = writeTopo(st);
  EXPECT_EQ(again.substr(0, again.find("\r\n")), "2003,640");
  EXPECT_EQ(crlfLines(again)[3], "1001.5,1001.5");
  const TopoParse reread = parseTopo(again);
  ASSERT_TRUE(reread.ok()) << reread.error.what;
  expectSameStack(*reread.state, st);
}

TEST(TopoRead, LineLayoutAndNumberSpellingDoNotMatter) {
  const auto model = sampleStack(2);
  const std::string text = writeTopo(*model);
  // Only separators differ between these variants, so each must write back as the original text.
  // In the one-line variant the final CR LF turns into a trailing comma, which must not count as a
  // bad field.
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

  // Integral reals in integer fields, signs, no leading zero, exponents; values too small for
  // any real read as 0.
  std::string spelled =
      "+2001.0,6.4E2\r\n0,1e0,0.0,1.000,0\r\n1280.,.5e1,15\r\n-.5,5.,+1E-2,-0\r\n"
      "1e-400,-2e-50\r\n";
  // Six tops are spelled out above; 637 lines of two bring the layer to the 1280 it needs.
  for (int j = 7; j < 1280; j += 2) spelled += "9,9\r\n";
  const TopoParse read = parseTopo(spelled);
  ASSERT_TRUE(read.ok()) << read.error.what;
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
  // 1e-400 is too small even for a double, while -2e-50 is too small only for a float. Negative
  // zero equals 0.0f here, so the sign of the result is left open.
  EXPECT_EQ(read.state->layerTop(5, 1), 0.0f);
  EXPECT_EQ(read.state->layerTop(6, 1), 0.0f);
}

TEST(TopoRead, VentColumnsOutsideTheSectionAreKept) {
  // A vent typed at 0 km, or a location typed and not yet committed, is what the record holds.
  for (int16_t vent : {int16_t{0}, int16_t{1281}, int16_t{-5}, int16_t{32767}, int16_t{-32768}}) {
    SCOPED_TRACE(vent);
    auto model = sampleStack(1);
    // The values include both limits of int16_t and 1281, one past the last stored column; none
    // may be clamped or refused.
    model->ventX = vent;
    model->ventCol[1] = vent;
    const TopoParse back = parseTopo(writeTopo(*model));
    ASSERT_TRUE(back.ok()) << back.error.what;
    expectSameStack(*back.state, *model);
  }
}

TEST(TopoRead, MessagesQuoteAShortEscapedPieceOfTheBadField) {
  const std::string good = oneLayer("2001,640");
  const std::string huge(10'000'000, '7');
  // The quoted piece is cut to 40 characters plus dots, so the message stays short however long
  // the field is. Quotes and backslashes are escaped like control bytes, which keeps the end of
  // the quoted piece unmistakable.
  const struct {
    const char* name;
    std::string field;
    std::string says;
  } cases[] = {
      {"ten million digits", huge + "x", "\"" + std::string(40, '7') + "...\" is not a number"},
      {"control and high bytes", std::string("5\x01\x7F\xFF\"\\"),
       "\"5\\x01\\x7F\\xFF\\x22\\x5C\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TopoParse read = parseTopo(withLine(good, 4, c.field + ",6"));
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error.what.find(c.says), std::string::npos) << read.error.what;
    EXPECT_LT(read.error.what.size(), 120u);
  }
}

TEST(TopoRead, BadFilesAreRefusedWhereReadingStopped) {
  ASSERT_TRUE(parseTopo(oneLayer("2001,640")).ok()) << "the base of the cases must read";
  for (const BadFile& bad : badFiles()) {
    SCOPED_TRACE(bad.name);
    const TopoParse read = parseTopo(bad.text);
    // ASSERT leaves the whole test, so the cases after one that wrongly reads are not tried; the
    // trace names the case that stopped it.
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error.what.find(bad.says), std::string::npos) << read.error.what;
    EXPECT_EQ(read.error.field, bad.field);
    EXPECT_EQ(read.error.line, bad.line);
    EXPECT_EQ(read.error.kind, bad.kind);
    EXPECT_LE(read.error.what.size(), 300u) << "a message box, not a page";
  }
}

}  // namespace
}  // namespace tovan
