#include "platform/help_pages.h"

#include <gtest/gtest.h>

#include <map>

namespace tovan {
namespace {

constexpr const char* kPage = R"(<!DOCTYPE html>
<html><head><title>Tovan Help</title>
<style>
h1 { color: #004000; }
</style></head>
<body>
<h1><a name="Lava"></a>Basaltic   lava</h1>
<p>A flow runs 25.6 km from the vent, on a
slope of 3&deg; or more (<span class="ui">Options &gt; Gravity</span>, F1).</p>
<!-- a remark -->
<table><tr><td>0.35</td><td>2 bursts</td></tr></table>
<p><img src="pictures/lava.png" width="640" alt="A shield of 4 flows"><br>
Four flows</p>
</body></html>
)";

std::vector<std::string> keysOf(std::string_view page) {
  std::vector<std::string> keys;
  for (const HelpPiece& p : helpPieces(page)) keys.push_back(p.key);
  return keys;
}

TEST(HelpPages, CutsAPageIntoItsBlocksWithTheirNumbersAsPlaces) {
  const std::vector<HelpPiece> pieces = helpPieces(kPage);
  // The style sheet, the comment and a cell of a figure alone are not pieces; a picture's alt
  // text and its caption are pieces of their own.
  EXPECT_EQ(keysOf(kPage), (std::vector<std::string>{
                               "Tovan Help",
                               "<a name=\"Lava\"></a>Basaltic lava",
                               "A flow runs %1 km from the vent, on a slope of %2&deg; or more "
                               "(<span class=\"ui\">Options &gt; Gravity</span>, F1).",
                               "%1 bursts",
                               "A shield of %1 flows",
                               "Four flows",
                           }));
  ASSERT_EQ(pieces.size(), 6u);
  EXPECT_EQ(pieces[2].numbers, (std::vector<std::string>{"25.6", "3"}));
  EXPECT_TRUE(pieces[4].quoted);
  EXPECT_FALSE(pieces[5].quoted);
  // A piece's bytes are its text in the page, blanks at its ends left out.
  EXPECT_EQ(std::string_view(kPage).substr(pieces[5].begin, pieces[5].end - pieces[5].begin),
            "Four flows");
}

TEST(HelpPages, AFigureThatChangesLeavesTheKeyAsItIs) {
  EXPECT_EQ(keysOf("<td>350 m high; flanks of 31&deg;</td>"),
            keysOf("<td>412 m high; flanks of 28.5&deg;</td>"));
}

TEST(HelpPages, TranslatesEachPieceAndPutsTheEnglishNumbersBack) {
  const std::map<std::string, std::string> spanish = {
      {"<a name=\"Lava\"></a>Basaltic lava", "<a name=\"Lava\"></a>Lava basáltica"},
      // The places may change their order; each number goes back where its place now stands.
      {"A flow runs %1 km from the vent, on a slope of %2&deg; or more (<span "
       "class=\"ui\">Options &gt; Gravity</span>, F1).",
       "Sobre una pendiente de %2&deg; o más, una colada recorre %1 km (<span "
       "class=\"ui\">Opciones &gt; Gravedad</span>, F1)."},
      {"A shield of %1 flows", "Un escudo de %1 coladas \"basálticas\""},
      // Broken translations are not used: markup lost, a place lost, empty.
      {"Tovan Help", ""},
      {"%1 bursts", "pulsos"},
      {"Four flows", "Cuatro <b>coladas"},
  };
  const auto translate = [&spanish](const std::string& key) {
    const auto it = spanish.find(key);
    return it == spanish.end() ? key : it->second;
  };
  const std::string page = translatedHelpPage(kPage, translate);
  EXPECT_NE(page.find("<h1><a name=\"Lava\"></a>Lava basáltica</h1>"), std::string::npos);
  EXPECT_NE(page.find("Sobre una pendiente de 3&deg; o más, una colada recorre 25.6 km (<span "
                      "class=\"ui\">Opciones &gt; Gravedad</span>, F1).</p>"),
            std::string::npos);
  EXPECT_NE(page.find("alt=\"Un escudo de 4 coladas &quot;basálticas&quot;\">"), std::string::npos);
  for (const char* english : {"<title>Tovan Help</title>", "<td>2 bursts</td>", "Four flows</p>",
                              "h1 { color: #004000; }"})
    EXPECT_NE(page.find(english), std::string::npos) << english;

  // With no translation at all the page is the English page, byte for byte.
  EXPECT_EQ(translatedHelpPage(kPage, [](const std::string& key) { return key; }), kPage);
}

// A long paragraph's places run past %9; each still takes its own number.
TEST(HelpPages, PlacesPastNineTakeTheirOwnNumbers) {
  const std::string page = "<p>Runs of 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 11 km.</p>";
  const std::vector<HelpPiece> pieces = helpPieces(page);
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(pieces[0].key, "Runs of %1, %2, %3, %4, %5, %6, %7, %8, %9, %10 and %11 km.");
  const std::string french = translatedHelpPage(page, [](const std::string&) {
    return std::string("%11 et %10 km, puis %1, %2, %3, %4, %5, %6, %7, %8, %9.");
  });
  EXPECT_EQ(french, "<p>11 et 10 km, puis 1, 2, 3, 4, 5, 6, 7, 8, 9.</p>");
}

TEST(HelpPages, AMismatchSaysWhatTheTranslationLost) {
  struct Case {
    const char* key;
    const char* translation;
    bool fits;
  };
  for (const Case& c : {
           Case{"Choose <b>Erupt</b> at %1 km", "Elija <b>Erupción</b> a %1 km", true},
           Case{"<b>A</b> and <i>B</i>", "<i>B</i> y <b>A</b>", true},
           Case{"Choose <b>Erupt</b>", "Elija Erupción", false},
           Case{"Choose <b>Erupt</b>", "Elija <i>Erupción</i>", false},
           Case{"%1 to %2 km", "%1 km", false},
           Case{"%1 km", "%1 a %1 km", false},
           Case{"%1 km", "%10 km", false},
           Case{"Erupt", " \n", false},
       }) {
    SCOPED_TRACE(c.translation);
    EXPECT_EQ(helpMismatch(c.key, c.translation).empty(), c.fits);
  }
}

}  // namespace
}  // namespace tovan
