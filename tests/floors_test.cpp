// The floors of src/: every include points down, only the Qt floors include Qt, and the two maps
// of the house (the README's layout and docs/ARCHITECTURE.md) name every folder there is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each folder may include, bottom up; a folder always includes its own headers.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"platform", {}},
    {"platform/qt", {"platform"}},
    {"model", {"platform"}},
    {"framing", {"platform", "model"}},
    {"eruptions", {"platform", "model", "framing"}},
    {"tectonics", {"platform", "model", "framing", "eruptions"}},
    {"auto", {"platform", "model", "framing", "eruptions", "tectonics"}},
    {"control", {"platform", "model", "framing", "eruptions", "tectonics", "auto"}},
    {"options", {"platform", "model"}},
    {"shell",
     {"platform", "model", "framing", "eruptions", "tectonics", "auto", "control", "options"}},
    {"exercise",
     {"platform", "model", "framing", "eruptions", "tectonics", "auto", "control", "options",
      "shell"}},
    {"batch",
     {"platform", "model", "framing", "eruptions", "tectonics", "auto", "control", "options",
      "shell", "exercise"}},
    {"app",
     {"platform", "platform/qt", "model", "framing", "eruptions", "tectonics", "auto", "control",
      "options", "shell", "exercise", "batch"}},
};

// Empty when the variable is not set; each test asserts on that first, as the search would
// otherwise run in a src folder under the current directory.
fs::path sourceDir() {
  const char* dir = std::getenv("TOVAN_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path();
}

// A file that cannot be opened reads as empty text, so a missing README fails the map test at
// every folder.
std::string text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The folder of src/ a header or source belongs to: "app" for src/app/main/x.cpp, "platform/qt"
// for src/platform/qt/x.h.
std::string floorOf(const std::string& relative) {
  // Tested first, because the cut at the first slash would put platform/qt/x.h on the platform
  // floor. A file directly in src has no slash, so its whole name is returned and is found on no
  // floor.
  if (relative.rfind("platform/qt/", 0) == 0) return "platform/qt";
  return relative.substr(0, relative.find('/'));
}

std::vector<std::string> sourceFiles() {
  std::vector<std::string> files;
  const fs::path src = sourceDir() / "src";
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
      files.push_back(fs::relative(entry.path(), src).generic_string());
  }
  return files;
}

TEST(Floors, EveryIncludePointsDown) {
  ASSERT_FALSE(sourceDir().empty()) << "TOVAN_SOURCE_DIR is not set";
  // Captures the first folder of a quoted include, or two when the second is qt: "platform/qt/x.h"
  // gives platform/qt and "model/program.h" gives model. An include without a folder does not
  // match and is not checked.
  const std::regex include(R"re(#include\s+"([a-z_]+(?:/qt)?)/)re");
  const std::vector<std::string> files = sourceFiles();
  // Without a lower bound on the count, a wrong source folder with few files would let the test
  // pass with next to nothing checked.
  ASSERT_GT(files.size(), 50u);
  for (const std::string& file : files) {
    const std::string floor = floorOf(file);
    // Must come before the lookup with at, which throws for a folder missing from the table.
    ASSERT_TRUE(kMayInclude.count(floor)) << "src/" << floor << " is on no floor";
    const std::string body = text(sourceDir() / "src" / file);
    for (std::sregex_iterator it(body.begin(), body.end(), include), end; it != end; ++it) {
      const std::string target = (*it)[1];
      if (target == floor) continue;
      EXPECT_TRUE(kMayInclude.at(floor).count(target))
          << "src/" << file << " includes a header of src/" << target;
    }
  }
}

TEST(Floors, OnlyTheQtFloorsIncludeQt) {
  ASSERT_FALSE(sourceDir().empty()) << "TOVAN_SOURCE_DIR is not set";
  // Qt's class headers start with Q, as QString does; the exempt floors are skipped before their
  // files are read.
  const std::regex qt(R"re(#include\s+<Q)re");
  for (const std::string& file : sourceFiles()) {
    const std::string floor = floorOf(file);
    if (floor == "platform/qt" || floor == "app") continue;
    const std::string body = text(sourceDir() / "src" / file);
    EXPECT_FALSE(std::regex_search(body, qt)) << "src/" << file << " includes Qt";
  }
}

TEST(Floors, TheMapsNameEveryFolder) {
  ASSERT_FALSE(sourceDir().empty()) << "TOVAN_SOURCE_DIR is not set";
  const std::string readme = text(sourceDir() / "README.md");
  const std::string architecture = text(sourceDir() / "docs" / "ARCHITECTURE.md");
  for (const auto& entry : fs::recursive_directory_iterator(sourceDir() / "src")) {
    if (!entry.is_directory()) continue;
    // The closing backtick makes the match exact: a map that names only src/platform/qt/ does not
    // count as naming src/platform/. Nested folders are looked for too, at every depth.
    const std::string name =
        "`src/" + fs::relative(entry.path(), sourceDir() / "src").generic_string() + "/`";
    EXPECT_NE(readme.find(name), std::string::npos) << "README.md does not name " << name;
    EXPECT_NE(architecture.find(name), std::string::npos)
        << "docs/ARCHITECTURE.md does not name " << name;
  }
}

}  // namespace
