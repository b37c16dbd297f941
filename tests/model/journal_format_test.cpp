#include "model/journal_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovan {
namespace {

// Events that use every part of a line: quoted kinds with a quote and a backslash, reals that
// need all nine digits, several Halts, a generator word with its top bit set.
std::vector<JournalEvent> sampleEvents() {
  JournalEvent opened = openedEvent("MY \"OLD\" \\ FILE.TOP");
  opened.number = 1;
  JournalEvent lava;
  lava.number = 2;
  lava.run = 1;
  lava.kind = "Basaltic Lava";
  lava.layer = 1;
  lava.params = {{"vent", "12.8"}};
  lava.panel = {{"txtLoc", "12.8"}, {"CaldStyle", "Mazama Type"}, {"chkCaldDiat", "1"}};
  lava.speed = "fast";
  lava.speedFactor = 3;
  lava.gravity = "mars";
  lava.gravityValue = 3.73f / 20.0f;
  lava.staticEruption = true;
  lava.speedCal = 0.1f;
  lava.inputs = {640, 12.8f, 0.8f, 0.3f, -11.5f, 50, 12, 1, 3, 0};
  lava.rng = {{0xFFFFFFFFFFFFFFFFull, 1, 0x8000000000000000ull, 0x0123456789abcdefull}, 971, true};
  lava.bursts = 14;
  lava.yields = 20400;
  lava.halts = {20317, 20350};
  JournalEvent plinian = lava;
  plinian.number = 3;
  plinian.run = 2;
  plinian.automatic = true;
  plinian.kind = "Plinian";
  plinian.params = {{"vent", "10.2"},    {"strength", "0.79"}, {"wind", "-8"},
                    {"particles", "50"}, {"caldera", "0"},     {"style", "valles"}};
  plinian.halts.clear();
  plinian.skipped = true;  // a re-run could not make it again
  return {opened, lava, plinian};
}

TEST(JournalFormat, AHistoryWrittenReadAndWrittenAgainIsTheSameText) {
  const std::vector<JournalEvent> events = sampleEvents();
  const std::string hash = contentHash("some .TOP bytes");
  const std::string text = writeJournal(events, hash);
  const JournalParse read = parseJournal(text);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.topHash, hash);
  EXPECT_TRUE(read.events == events);
  EXPECT_EQ(writeJournal(read.events, read.topHash), text);
  // CR LF lines read as well, and an empty history is a history.
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(parseJournal(crlf).events == events);
  const JournalParse none = parseJournal(writeJournal({}, hash));
  EXPECT_TRUE(none.ok() && none.events.empty());
}

TEST(JournalFormat, AnyLineThatIsNotAsWrittenRefusesTheWholeHistory) {
  const std::string hash = contentHash("x");
  const std::string good = writeJournal(sampleEvents(), hash);
  const std::string head = std::string(kHistoryHeader) + "\ntop fnv1a64 " + hash + "\n";
  const std::string event = "event number=1 kind=Erosion";
  struct Case {
    std::string text;
    const char* line;
  } cases[] = {
      {"", "line 0"},
      {"Tovan history 2\ntop fnv1a64 " + hash + "\n", "line 1"},
      {std::string(kHistoryHeader) + "\n", "line 1"},  // cut short before the hash
      {std::string(kHistoryHeader) + "\ntop md5 " + hash + "\n", "line 2"},
      {head + "evnt number=1\n", "line 3"},
      {head + event + " colour=3\n", "line 3"},   // a key no event has
      {head + event + " layer=one\n", "line 3"},  // a number that is none
      {head + event + " halt=12,\n", "line 3"},
      {head + event + " rng=00:11\n", "line 3"},
      // Four words of 16 hex digits, each after the first behind a colon.
      {head + event + " rng=" + std::string(16, '0') + ";" + std::string(16, '1') + ":" +
           std::string(16, '2') + ":" + std::string(16, '3') + "\n",
       "line 3"},
      {head + "event number=1 kind=\"Basaltic Lava\n", "line 3"},  // the quote never closes
      {head + "event number=2 kind=Erosion\n", "line 3"},          // out of order
      {good + "event number=1 kind=Erosion\n", "line 6"},
  };
  for (const Case& c : cases) {
    const JournalParse read = parseJournal(c.text);
    EXPECT_FALSE(read.ok()) << c.text;
    EXPECT_TRUE(read.events.empty());
    EXPECT_TRUE(read.error.starts_with(std::string(c.line) + ":")) << read.error;
  }
}

TEST(JournalFormat, TheHashTellsFilesApartByEveryByte) {
  EXPECT_EQ(contentHash(""), "cbf29ce484222325");  // FNV-1a's offset basis
  EXPECT_EQ(contentHash("a"), "af63dc4c8601ec8c");
  EXPECT_NE(contentHash("2001,640\r\n"), contentHash("2001,641\r\n"));
  EXPECT_EQ(historyPathOf("dir/A.TOP"), "dir/A.TOP.history");
}

TEST(JournalFormat, AHistoryLineNamesTheFieldsTheOptionsAndTheEnd) {
  const std::vector<JournalEvent> events = sampleEvents();
  EXPECT_EQ(historyLine(events[0]), "1,Opened MY \"OLD\" \\ FILE.TOP,0,");
  EXPECT_EQ(historyLine(events[1]),
            "2,Basaltic Lava,1,vent=12.8 speed=fast gravity=mars static=1 bursts=14 halt=20317");
  EXPECT_EQ(historyLine(events[2]),
            "3,Plinian,1,vent=10.2 strength=0.79 wind=-8 particles=50 caldera=0 style=valles "
            "speed=fast gravity=mars static=1 bursts=14 halt=none skipped=1");
  JournalEvent erosion = events[1];
  erosion.kind = "Erosion";
  erosion.params.clear();
  erosion.cycles = 9;
  EXPECT_EQ(historyLine(erosion),
            "2,Erosion,1,speed=fast gravity=mars static=1 cycles=9 halt=20317");
}

}  // namespace
}  // namespace tovan
