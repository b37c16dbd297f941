// A script chooses Options > Patterns by its name: the pictures it exports carry them, the
// section it saves does not, and the next script starts without them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "fakes/script_run.h"

namespace tovan {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BatchPatterns, ChooseMnuPatternsTexturesTheExportsAndLeavesTheRecord) {
  const std::string dir = ::testing::TempDir() + "patterns-";
  const char* folder = std::getenv("TOVAN_BIN_DIR");
  ASSERT_NE(folder, nullptr);
  const test::ScriptRun r = test::runScript(
      "choose mnuSample\nprint mnuPatterns.checked\nexport " + dir + "plain.svg 633x289\nsave " +
          dir + "plain.TOP\nchoose mnuPatterns\nprint mnuPatterns.checked\nexport " + dir +
          "patterned.svg 633x289\nsave " + dir + "patterned.TOP\nchoose mnuPatterns\nexport " +
          dir + "again.svg 633x289\n",
      {}, folder);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("mnuPatterns.checked=0\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("mnuPatterns.checked=1\n"), std::string::npos) << r.out;
  const std::string plain = slurp(dir + "plain.svg"), patterned = slurp(dir + "patterned.svg");
  ASSERT_FALSE(plain.empty());
  // The ink is more cells over the layers: a longer drawing, and the plain one again once off.
  EXPECT_GT(patterned.size(), plain.size() + plain.size() / 10);
  EXPECT_EQ(slurp(dir + "again.svg"), plain);
  EXPECT_EQ(slurp(dir + "patterned.TOP"), slurp(dir + "plain.TOP"));

  const test::ScriptRun next = test::runScript("print mnuPatterns.checked\n", {}, folder);
  EXPECT_EQ(next.out, "mnuPatterns.checked=0\n");
}

}  // namespace
}  // namespace tovan
