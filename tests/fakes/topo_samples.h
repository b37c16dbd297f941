// Layer stacks and topographic file texts that the format and File menu tests share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/sim_state.h"
#include "model/topo_format.h"

namespace tovan::test {

// A layer stack with what a file must carry: fractions beyond 7 digits, negatives, values that
// need the exponent form, a value below the smallest normal single, vents at both edges and none.
inline std::unique_ptr<SimState> sampleStack(int layers) {
  auto st = std::make_unique<SimState>();
  // The stack needs at least one layer, because four tops of layer 1 are set below whatever the
  // count, and five to use every colour and vent column of the tables.
  st->curPhase = static_cast<int16_t>(layers);
  st->ventX = 1280;
  st->pfAlt = 1, st->stromAlt = 0, st->lavaAlt = 1, st->domeAlt = 1, st->plinAlt = 0;
  static constexpr int16_t kColors[] = {12, 2, 9, 13, 6};
  static constexpr int16_t kVents[] = {1, 0, 1280, 640, 77};
  for (int k = 1; k <= layers; ++k) {
    const size_t i = static_cast<size_t>(k);
    // Layers count from 1 and the tables from 0, so layer 1 takes vent column 1, layer 2 takes 0
    // for no vent, and layer 6 starts again at 1.
    st->ventCol[i] = kVents[(i - 1) % 5];
    st->ventElev[i] = 10.125f * static_cast<float>(k) + 1.0f / 3.0f;
    st->layerColor[i] = kColors[(i - 1) % 5];
    for (int x = 1; x <= kColumns; ++x)
      st->layerTop(x, k) = static_cast<float>(20 * k) + 30.0f * std::sin(x / 50.0f) + x / 7.0f;
  }
  // These four come after the loop, which would otherwise overwrite them with ordinary tops.
  st->layerTop(7, 1) = -1e7f;  // the lowest elevation a file holds
  st->layerTop(8, 1) = -2.5e-6f;
  st->layerTop(9, 1) = 1e-40f;
  st->layerTop(10, 1) = -123.4567f;
  return st;
}

// Equal as the file keeps them: integers exactly, singles to 7 significant digits.
inline void expectSameStack(const SimState& read, const SimState& written) {
  // Stops here on a different count, because the loop below runs over the layers written and would
  // compare ones that were never read.
  ASSERT_EQ(read.curPhase, written.curPhase);
  EXPECT_EQ(read.ventX, written.ventX);
  EXPECT_EQ(read.pfAlt, written.pfAlt);
  EXPECT_EQ(read.stromAlt, written.stromAlt);
  EXPECT_EQ(read.lavaAlt, written.lavaAlt);
  EXPECT_EQ(read.domeAlt, written.domeAlt);
  EXPECT_EQ(read.plinAlt, written.plinAlt);
  // Rounding to 7 digits moves a value by at most 5 parts in 10 million, and the rest of 6e-7
  // covers the single's own rounding: 123.4567 may be off by about 0.000074. For 1e-40 that
  // product underflows to zero, so the floor of 1e-44 takes over. A NaN on either side never
  // counts as equal.
  const auto near7 = [](float a, float b) {
    return std::fabs(a - b) <= std::max(6e-7f * std::fabs(b), 1e-44f);
  };
  int mismatches = 0;
  for (int k = 1; k <= written.curPhase; ++k) {
    const size_t i = static_cast<size_t>(k);
    EXPECT_EQ(read.ventCol[i], written.ventCol[i]) << "layer " << k;
    EXPECT_TRUE(near7(read.ventElev[i], written.ventElev[i])) << "layer " << k;
    EXPECT_EQ(read.layerColor[i], written.layerColor[i]) << "layer " << k;
    for (int x = 1; x <= kColumns; ++x) {
      // Each mismatch is counted but only the first five are printed, as a wrong layer could give
      // 1280 of them; the check after the loops reports the total.
      if (!near7(read.layerTop(x, k), written.layerTop(x, k)) && ++mismatches <= 5)
        ADD_FAILURE() << "layer " << k << " column " << x << ": " << read.layerTop(x, k)
                      << " != " << written.layerTop(x, k);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

inline std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // After each turn start is just past a CR LF, so at the end it equals the size only if the text
  // ends with one: "a\r\nb" gives the line "a" and fails with 3 against 4. Empty text gives no
  // lines and passes.
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

inline std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  // The search goes on after the inserted text, so putting "\r\n" for "\n" does not find its own
  // "\n" again and loop for ever. An empty from would match at every position and never end, so it
  // must hold something.
  for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
    s.replace(at, from.size(), to);
  return s;
}

// A one-layer file: header, vent column, toggles, the layer's line and its 640 lines of tops.
// Field numbers: 1-2 line 1, 3-7 line 2, 8-10 line 3, tops 11-1290 on lines 4-643.
inline std::string oneLayer(const std::string& head, const std::string& toggles = "0,1,0,1,0",
                            const std::string& layer = "640,10,12") {
  std::string s = head + "\r\n" + toggles + "\r\n" + layer + "\r\n";
  for (int j = 1; j < kColumns; j += 2) s += "5,6\r\n";
  return s;
}

// Lines count from 1 and must exist, each with its CR LF. Only the text before the line end is
// replaced, so later lines keep their numbers.
inline std::string withLine(std::string file, int line, const std::string& text) {
  size_t start = 0;
  for (int l = 1; l < line; ++l) start = file.find("\r\n", start) + 2;
  return file.replace(start, file.find("\r\n", start) - start, text);
}

struct BadFile {
  const char* name;
  std::string text;
  const char* says;  // part of what the message must tell
  int field;
  int line;
  TopoError::Kind kind = TopoError::Kind::Damaged;
};

inline std::vector<BadFile> badFiles() {
  const std::string good = oneLayer("2001,640");
  std::string cutShort = good.substr(0, good.size() - 4) + "\r\n";  // last line "5"
  // A header of 2001 means one layer at full resolution and 1 means one at half, so 2101 and 101
  // both claim 101 layers. A half-resolution column stands for two, which is why its limit is
  // 16383: twice 16384 is 32768, past the 16-bit range.
  return {
      {"layer count 101", oneLayer("2101,640"), "101 layers, outside 0 to 100", 1, 1},
      {"layer count -1", oneLayer("-1,640"), "-1 layers", 1, 1},
      {"half-resolution layer count 101", oneLayer("101,320"), "101 layers", 1, 1},
      {"header beyond any layer count", oneLayer("-1e305,640"),
       "the header -1e+305 gives -1e+305 layers, outside 0 to 100", 1, 1},
      {"vent column 32768", oneLayer("2001,32768"), "vent column is 32768, outside -32768 to 32767",
       2, 1},
      {"half-resolution vent column 16384", oneLayer("1,16384"), "outside -16384 to 16383", 2, 1},
      {"toggle 2", oneLayer("2001,640", "0,1,2,1,0"), "lava colour toggle is 2", 5, 2},
      {"layer vent column -32769", oneLayer("2001,640", "0,0,0,0,0", "-32769,10,12"),
       "vent column of layer 1 is -32769", 8, 3},
      {"half-resolution layer vent column -16385", oneLayer("1,320", "0,0,0,0,0", "-16385,10,12"),
       "vent column of layer 1 is -16385", 8, 3},
      // Value 3 of a half-resolution layer covers columns 5 and 6.
      {"half-resolution top", withLine(oneLayer("1,320"), 5, "abc,6"),
       "top of layer 1 at columns 5 and 6 \"abc\" is not a number", 13, 5},
      {"vent elevation far above any section", oneLayer("2001,640", "0,0,0,0,0", "640,1.1e7,12"),
       "vent elevation of layer 1 is 1.1E+07, outside -10000000 to 10000000", 9, 3},
      {"top just above the highest a file holds", withLine(good, 4, "5,10000001"),
       "top of layer 1 at column 2 is 10000001, outside -10000000 to 10000000", 12, 4},
      {"top far below any section", withLine(good, 4, "5,-3.4e38"),
       "top of layer 1 at column 2 is -3.4E+38, outside -10000000 to 10000000", 12, 4},
      {"colour 16", oneLayer("2001,640", "0,0,0,0,0", "640,10,16"), "colour of layer 1 is 16", 10,
       3},
      {"colour 3.5", oneLayer("2001,640", "0,0,0,0,0", "640,10,3.5"), "not a whole number", 10, 3},
      {"nan", oneLayer("2001,640", "0,0,0,0,0", "640,nan,12"), "\"nan\" is not a number", 9, 3},
      {"inf", withLine(good, 4, "inf,6"), "top of layer 1 at column 1 \"inf\" is not a number", 11,
       4},
      {"1e39", withLine(good, 643, "5,1e39"), "column 1280 \"1e39\" is too large", 1290, 643},
      {"1e49 spelled with a negative exponent",
       withLine(good, 6, "5,1" + std::string(52, '0') + "e-3"), "is too large", 16, 6},
      {"text", withLine(good, 100, "5,abc"), "\"abc\" is not a number", 204, 100},
      {"trailing junk", withLine(good, 5, "5x,6"), "\"5x\" is not a number", 13, 5},
      {"empty field", oneLayer("2001,640", "0,,0,1,0"), "empty field", 4, 2},
      {"missing field at the end", cutShort, "ends where the top of layer 1 at column 1280", 1290,
       643, TopoError::Kind::CutShort},
      {"empty file", "", "holds no numbers", 1, 1, TopoError::Kind::NoNumbers},
      {"blanks and line ends only", " \r\n\t\r\n", "holds no numbers", 1, 1,
       TopoError::Kind::NoNumbers},
  };
}

}  // namespace tovan::test
