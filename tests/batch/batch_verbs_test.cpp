// The verbs of a script come from one table: the runner takes each of them and no other word,
// `tovan-batch --help` lists each with its arguments and help, and the README names each.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "fakes/script_run.h"

namespace tovan {
namespace {

using Outcome = test::ScriptRun;

Outcome run(const std::string& script) {
  return test::runScript(script);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string usageOf(const BatchVerb& verb) {
  std::string usage(verb.name);
  if (!verb.arguments.empty()) usage += " " + std::string(verb.arguments);
  return usage;
}

// Each verb alone on a line, and with a word after it, runs or fails with a complaint of its
// own, never as an unknown action; a word near a verb's name is no verb, and stops the script
// with the same error as ever, before the next line runs.
TEST(BatchVerbs, TheRunnerTakesEveryVerbOfTheTableAndNoOtherWord) {
  const std::vector<BatchVerb> verbs = BatchSession::verbs();
  ASSERT_FALSE(verbs.empty());
  std::set<std::string> names;
  for (const BatchVerb& verb : verbs) {
    EXPECT_TRUE(names.insert(std::string(verb.name)).second) << "twice: " << verb.name;
    EXPECT_FALSE(verb.help.empty()) << verb.name;
  }
  for (const std::string& name : names) {
    for (const std::string& line : {name, name + " 0"}) {
      const Outcome r = run(line + "\n");
      EXPECT_EQ(r.err.find("unknown action"), std::string::npos) << line << ": " << r.err;
    }
  }

  std::set<std::string> nearMisses = {"frobnicate", "--help", "-h"};
  for (const std::string& name : names) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    nearMisses.insert({upper, name.substr(0, name.size() - 1), name + "s", "x" + name});
  }
  for (const std::string& word : nearMisses) {
    if (names.count(word)) continue;
    const Outcome r = run("print curPhase\n" + word + " 1\nprint ventX\n");
    EXPECT_EQ(r.status, 2) << word;
    EXPECT_EQ(r.err, "tovan-batch: line 2: unknown action '" + word + "'\n");
    EXPECT_EQ(r.out, "curPhase=0\n") << word;
  }
}

// The real program's --help: the usage, then the table, one line per verb (the verb, its
// arguments, its help), every line short; nothing on standard error, and status 0.
TEST(BatchVerbs, HelpListsEveryVerbOnALineOfItsOwn) {
  const char* bin = std::getenv("TOVAN_BIN_DIR");
  ASSERT_NE(bin, nullptr) << "TOVAN_BIN_DIR names the folder of tovan-batch";
  std::ostringstream table;
  BatchSession::listVerbs(table);
  const std::vector<BatchVerb> verbs = BatchSession::verbs();
  for (const char* flag : {"--help", "-h"}) {
    SCOPED_TRACE(flag);
    const std::string out = ::testing::TempDir() + "batch_help.out";
    const std::string err = ::testing::TempDir() + "batch_help.err";
    const int status = std::system(
        ("'" + std::string(bin) + "/tovan-batch' " + flag + " >'" + out + "' 2>'" + err + "'")
            .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(err), "");
    const std::string help = readFile(out);
    EXPECT_EQ(help.rfind("usage: tovan-batch [--no-sound-output] [SCRIPT]\n", 0), 0u) << help;
    ASSERT_GE(help.size(), table.str().size());
    EXPECT_EQ(help.substr(help.size() - table.str().size()), table.str()) << help;

    size_t listed = 0;
    for (const std::string& line : lines(help)) {
      EXPECT_LE(line.size(), 100u) << line;
      if (line.rfind("  ", 0) != 0) continue;
      ++listed;
      const std::string first = line.substr(2, line.find(' ', 2) - 2);
      size_t rows = 0;
      for (const BatchVerb& verb : verbs) {
        if (verb.name != first) continue;
        ++rows;
        EXPECT_EQ(line.rfind("  " + usageOf(verb) + "  ", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - verb.help.size()), verb.help) << line;
      }
      EXPECT_EQ(rows, 1u) << "not one verb of the table: " << line;
    }
    EXPECT_EQ(listed, verbs.size()) << help;
  }
}

// The README's section on tovan-batch points to --help and names every verb a script may use.
TEST(BatchVerbs, TheReadmeNamesEveryVerb) {
  const char* source = std::getenv("TOVAN_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::string readme = readFile(std::string(source) + "/README.md");
  const size_t heading = readme.find("\n## Scripts without a window: `tovan-batch`");
  ASSERT_NE(heading, std::string::npos) << "no tovan-batch section in the README";
  const std::string section = readme.substr(heading, readme.find("\n## ", heading + 1) - heading);
  EXPECT_NE(section.find("`tovan-batch --help`"), std::string::npos);
  for (const BatchVerb& verb : BatchSession::verbs()) {
    const std::string name(verb.name);
    const bool named = section.find("`" + name + "`") != std::string::npos ||
                       section.find("`" + name + " ") != std::string::npos ||
                       section.find("\n" + name + " ") != std::string::npos;  // the example
    EXPECT_TRUE(named) << "the README's tovan-batch section does not name '" << name << "'";
  }
}

}  // namespace
}  // namespace tovan
