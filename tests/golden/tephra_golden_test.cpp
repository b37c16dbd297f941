// The seeded Strombolian and Plinian histories of tests/golden, run again by the real tovan-batch:
// the files they save must equal the ones kept beside the scripts byte for byte, so that any
// change to a rule of these eruptions shows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// For the shell: 'text', with any ' inside closed and reopened.
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

void expectSameHistory(const std::string& kind) {
  const char* bin = std::getenv("TOVAN_BIN_DIR");
  const char* source = std::getenv("TOVAN_SOURCE_DIR");
  ASSERT_TRUE(bin && source);
  const fs::path golden = fs::path(source) / "tests" / "golden";
  std::string folder = (fs::temp_directory_path() / ("tovan-golden-" + kind + "-XXXXXX")).string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const fs::path work = folder;
  const std::string command = "cd " + quoted(work.string()) + " && " +
                              quoted((fs::path(bin) / "tovan-batch").string()) + " " +
                              quoted((golden / (kind + ".tvs")).string()) + " > out.txt 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << contents(work / "out.txt");
  const std::string made = contents(work / (kind + ".TOP"));
  const std::string kept = contents(golden / (kind + ".TOP"));
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(made.size(), kept.size());
  EXPECT_TRUE(made == kept) << "the " << kind << " history differs from " << kind
                            << ".TOP; after a change of a rule that is meant, write it again "
                               "as its script says";
  fs::remove_all(work);
}

TEST(TephraGolden, StrombolianHistoryIsUnchanged) {
  expectSameHistory("strombolian");
}

TEST(TephraGolden, PlinianHistoryIsUnchanged) {
  expectSameHistory("plinian");
}

}  // namespace
