// The help page "How real is it?" is made by the build from its template and the seeded scripts
// beside it: every figure the template names is there, a number (or "none" where the figure
// does not exist), and a figure is what the script gives when it runs now.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "fakes/script_run.h"

namespace tovan {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string escaped(const std::string& text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, special, R"(\$&)");
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// ctest gives the folders of the source and of the build.
struct HowReal : ::testing::Test {
  std::string source = environment("TOVAN_SOURCE_DIR");
  std::string bin = environment("TOVAN_BIN_DIR");
  std::string templ = readFile(source + "/data/howreal/howreal.html.in");
  std::string page = readFile(bin + "/howreal.html");
  void SetUp() override {
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(bin.empty());
  }
};

TEST_F(HowReal, EveryFigureOfTheTemplateIsMeasured) {
  ASSERT_FALSE(templ.empty());
  ASSERT_FALSE(page.empty()) << "the build made no howreal.html";
  // The page is the template with a figure in each placeholder's place, and nothing else.
  const std::regex placeholder("@[a-z0-9_]+@");
  std::string pattern;
  int figures = 0;
  auto last = templ.cbegin();
  for (std::sregex_iterator it(templ.begin(), templ.end(), placeholder), end; it != end; ++it) {
    pattern += escaped(std::string(last, (*it)[0].first)) + "(-?[0-9]+(\\.[0-9]+)?|none)";
    last = (*it)[0].second;
    ++figures;
  }
  pattern += escaped(std::string(last, templ.cend()));
  EXPECT_GE(figures, 30);
  EXPECT_TRUE(std::regex_match(page, std::regex(pattern))) << "a figure is missing or not a number";
  // The contents of the help lead to it.
  EXPECT_NE(readFile(bin + "/tovan.html").find("href=\"howreal.html#HowReal\""), std::string::npos);
}

// The flows' figures are the energy lines their script prints when it runs now; and, as the page
// says, each flow comes to rest where its energy line meets the ground, with the H/L set.
TEST_F(HowReal, TheFiguresAreWhatTheScriptsPrintNow) {
  const test::ScriptRun r = test::runScript(readFile(source + "/data/howreal/flows.tvs"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::regex line("energyline: [^,]*,([0-9]+),([0-9.]+),([0-9.]+),([0-9.]+),([0-9.]+)");
  int k = 0;
  for (std::sregex_iterator it(r.out.begin(), r.out.end(), line), end; it != end; ++it) {
    ++k;
    const double hl = std::stod((*it)[5]);
    EXPECT_NEAR(std::stod((*it)[3]), std::stod((*it)[4]), 0.3) << "flow " << k;
    EXPECT_NEAR(hl, std::stod((*it)[2]), 0.1) << "flow " << k;
    char rounded[16];
    std::snprintf(rounded, sizeof rounded, "%.2f", hl);
    EXPECT_NE(page.find("<td>" + std::string((*it)[2]) + "</td><td>" + rounded + "</td>\n<td>" +
                        std::string((*it)[1]) + " m</td>"),
              std::string::npos)
        << "flow " << k;
  }
  EXPECT_EQ(k, 3);
}

}  // namespace
}  // namespace tovan
