/*
 * Opens, saves and starts sections against real files, with the process moved into a temporary
 * work folder and a second folder acting as the program's own. Tests make files with writeTopo
 * from sample stacks, put the file dialog's answer in rig.files.answer, and run the command. They
 * then compare the model, the form, the drawing calls, the messages and the folder itself. Saved
 * files are read back with parseTopo. Much of the checking is about refusals: the message must say
 * what is wrong, and the section, its name and the files on disk must stay as they were.
 */
#include "control/file_menu.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fakes/fakes.h"
#include "fakes/topo_samples.h"
#include "model/section.h"
#include "model/topo_file.h"

namespace tovan {
namespace {

namespace fs = std::filesystem;
using namespace test;

// --- Files on disk, through the window model ------------------------------------------------

void put(const fs::path& path, std::string_view text) {
  // Binary mode keeps line ends such as \r\n just as the test wrote them. The stream closes on
  // return, so the program can read the file at once. A failed assertion ends this helper, not the
  // test that called it.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

std::string contents(const fs::path& path) {
  // A file that is not there reads as an empty string, so tests that care about absence ask
  // fs::exists or listing() instead.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names of files and folders alike, sorted because a directory iterator promises no order.
// Comparing the whole list also catches leftovers such as a temporary file.
std::vector<std::string> listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The program started in its own temporary current folder, with a program folder beside it.
class TopoFiles : public ::testing::Test {
 protected:
  // The order counts: both folders must exist and the process must stand in the work folder before
  // the program starts, because bare file names are looked up from the current folder.
  void SetUp() override {
    saved_ = fs::current_path();
    // Process id and test name together keep tests apart, even when several processes run them at
    // once.
    root_ = fs::temp_directory_path() /
            ("tovan-topo-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that was killed earlier may have left under the same name.
    fs::remove_all(root_);
    fs::create_directories(here());
    fs::create_directories(program());
    fs::current_path(here());
    rig.process.folder = program().string();
    rig.start();
  }
  void TearDown() override {
    // Leave the folder before deleting it. Otherwise the process would stand in a folder that is
    // gone, and the next SetUp could not ask for its current path. A test may also have moved on
    // to another folder by now.
    fs::current_path(saved_);
    fs::remove_all(root_);
  }
  fs::path here() const { return root_ / "work"; }
  fs::path program() const { return root_ / "program"; }
  fs::path root() const { return root_; }

  // Opens `name` from the current folder as File > Open does.
  void open(const std::string& name) {
    // Calls the command directly rather than clicking the menu item; the name is what the file
    // dialog will return.
    rig.files.answer = name;
    openTopoFile(rig.c());
  }
  // Opening greys the File menu while it reads, so this is checked after successes and refusals
  // alike: an early return must not leave a menu grey.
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
  // This runs when the Open lets waiting events through, the one moment the half-way state can be
  // seen. The starting values, an empty line and true, are the opposite of what is expected, so
  // the checks below fail if it never runs.
  rig.pump.queue.push_back([&] {
    lineWhileReading = rig.form().messageLine.text();
    fileMenuWhileReading = rig.form().mnuFile.enabled();
  });
  // Drops the drawing made at the start, so the lines found below belong to this Open.
  rig.plot.calls.clear();

  open("SAMPLE.TOP");

  const SimState& st = rig.st();
  expectSameStack(st, *model);
  // The surface must follow the topmost layer, here layer 3 of 3. Columns count from 1. The
  // assertion stops at the first wrong column instead of reporting them by the hundred.
  for (int x = 1; x <= kColumns; ++x)
    ASSERT_EQ(st.surface[static_cast<size_t>(x)], st.layerTop(x, 3)) << "column " << x;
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
  // The file text serves as a snapshot of the model: equal text means that nothing a file keeps
  // has changed.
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
  // A reference to the live model, so the checks in the loop see it after each refusal. The stack
  // text and the surface beside it are copies from before.
  const SimState& st = rig.st();
  const std::string stack = writeTopo(st);
  const auto surface = st.surface;
  const std::string line1 = rig.form().messageLine.text();
  const size_t drawn = rig.plot.calls.size();

  // The bad files are tried one after another on the same loaded section, so damage done by one
  // would still show at the next.
  for (const BadFile& bad : badFiles()) {
    // An empty file is looked for in the program's folder instead (see the default-file test).
    if (bad.text.empty()) continue;
    SCOPED_TRACE(bad.name);
    put(here() / "BAD.TOP", bad.text);
    // Messages pile up over the loop, so the count is taken anew for each file and must grow by
    // exactly one.
    const size_t shown = rig.messages.texts.size();
    open("BAD.TOP");
    ASSERT_EQ(rig.messages.texts.size(), shown + 1);
    const std::string& message = rig.messages.texts.back();
    // The file, what is wrong in plain words, the detail and where it lies, what to do.
    EXPECT_EQ(message.rfind("Cannot read topographic file BAD.TOP: ", 0), 0u) << message;
    // Cut short and no numbers have wording of their own; the remaining kinds share the sentence
    // about damage.
    const char* plainly = bad.kind == TopoError::Kind::CutShort ? "the file stops short"
                          : bad.kind == TopoError::Kind::NoNumbers
                              ? "the file holds no numbers, so it is not a topographic file"
                              : "the file is damaged, or it is not a topographic file";
    EXPECT_NE(message.find(plainly), std::string::npos) << message;
    EXPECT_NE(message.find(bad.says), std::string::npos) << message;
    // A file without numbers has no value at which reading stopped, so its message gives no
    // position.
    if (bad.kind != TopoError::Kind::NoNumbers) {
      const std::string where = "Reading stopped at line " + std::to_string(bad.line) + " (value " +
                                std::to_string(bad.field) + "): ";
      EXPECT_NE(message.find(where), std::string::npos) << message;
    }
    EXPECT_TRUE(
        message.ends_with(" The section on the screen stays as it was; choose another .TOP file."))
        << message;
    EXPECT_EQ(writeTopo(st), stack);
    EXPECT_EQ(st.surface, surface);
    EXPECT_EQ(st.topoPath, "SAMPLE.TOP");
    EXPECT_EQ(rig.form().fileNamePanel.text(), "SAMPLE.TOP");
    EXPECT_EQ(rig.form().messageLine.text(), line1);
    // The same number of drawing calls as before the loop means that a refusal does not even
    // redraw the old picture.
    EXPECT_EQ(rig.plot.calls.size(), drawn);
    expectMenusBack();
  }
}

TEST_F(TopoFiles, AFileFarLargerThanAnyTopographicFileIsRefusedUnread) {
  put(here() / "BIG.TOP", writeTopo(*sampleStack(1)));
  // 64 << 20 is 67108864 bytes, so this is one byte over the limit. The added length reads as zero
  // bytes.
  fs::resize_file(here() / "BIG.TOP", (64u << 20) + 1);  // sparse: no time or disk to speak of
  open("BIG.TOP");
  EXPECT_EQ(rig.messages.texts,
            std::vector<std::string>{
                "Cannot read topographic file BIG.TOP: the file is over 64 MB, far more than any "
                "topographic file holds. The section on the screen stays as it was; choose "
                "another .TOP file."});
  EXPECT_EQ(rig.st().curPhase, 0);
  expectMenusBack();
  // 64 MB itself is still read: the section before the padding opens.
  rig.messages.texts.clear();
  // Cutting off the one extra byte lands exactly on the limit, which still counts as allowed. The
  // zero bytes after the last value must not upset the reader.
  fs::resize_file(here() / "BIG.TOP", 64u << 20);
  open("BIG.TOP");
  EXPECT_TRUE(rig.messages.texts.empty());
  EXPECT_EQ(rig.st().curPhase, 1);
}

// Puts the sample stack into the running model, as eruptions would have built it.
void adopt(SimState& st, const SimState& stack) {
  // Copies the layers, the vents and the settings that go with them, but leaves surface and ventKm
  // alone. A test that needs those to match the stack should load a file with open() instead.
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
  // A text that no save would write, so the check below can tell that saving leaves the panel
  // alone although it changes topoPath.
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
  // No temporary left; the history is written beside the file.
  EXPECT_EQ(listing(here()), (std::vector<std::string>{"OUT.TOP", "OUT.TOP.history"}));
  const TopoParse back = parseTopo(contents(here() / "OUT.TOP"));
  // The parsed state is used on the next line, so a file that does not parse has to end the test
  // here.
  ASSERT_TRUE(back.ok()) << back.error.what;
  expectSameStack(*back.state, rig.st());
}

TEST_F(TopoFiles, SaveRefusesOnlyTheProgramsOwnDefaultFile) {
  put(here() / "TOVAN.TOP", "the program's own");
  // A name unlike the one chosen, so a refused save that still took over the new name would show.
  rig.st().topoPath = "SAMPLE.TOP";
  rig.files.answer = "TOVAN.TOP";
  saveTopoFile(rig.c());
  EXPECT_EQ(rig.messages.texts,
            std::vector<std::string>{"Cannot replace TOVAN default topographic file"});
  EXPECT_EQ(contents(here() / "TOVAN.TOP"), "the program's own");
  EXPECT_EQ(rig.st().topoPath, "SAMPLE.TOP");

  // Near misses of the protected name: one character more, or the same letters in lower case. Both
  // may be written, so the name is compared whole and with case.
  for (const char* name : {"TOVAN2.TOP", "tovan.top"}) {
    SCOPED_TRACE(name);
    rig.files.answer = name;
    saveTopoFile(rig.c());
    // Still the one message from the refusal above; these two saves add none.
    EXPECT_EQ(rig.messages.texts.size(), 1u);
    EXPECT_EQ(rig.st().topoPath, name);
    EXPECT_TRUE(parseTopo(contents(here() / name)).ok());
  }
}

// File > Save with the process allowed to write files of at most `bytes` bytes, as a full quota
// would stop it part way.
void saveUnderFileSizeLimit(Program& program, rlim_t bytes) {
  // The limit holds for the whole process, so only the save runs under it, and the old limit is
  // read first so that it can be put back.
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit is lowered. A process without privileges may raise it again up to the hard
  // limit, but could not raise a lowered hard limit.
  const rlimit small{bytes, limit.rlim_max};
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that the program can report.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  saveTopoFile(program);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // Restored last, after the limit is back, so that no write can meet the small limit with the
  // deadly default in force.
  std::signal(SIGXFSZ, previous);
}

TEST_F(TopoFiles, FailedSaveIsReportedAndLeavesFileAndNameAsTheyWere) {
  adopt(rig.st(), *sampleStack(2));
  rig.st().topoPath = "SAMPLE.TOP";
  rig.form().messageLine.setText("Select Erupt Parameters");
  // The file, why in plain words, and what to do.
  const auto expectRefused = [&](const std::string& name, const std::string& because) {
    // Not an assertion, which would leave the lambda before the messages are cleared and so spoil
    // the count for the next block. The test for empty below keeps back() off an empty list.
    EXPECT_EQ(rig.messages.texts.size(), 1u);
    if (!rig.messages.texts.empty()) {
      EXPECT_EQ(rig.messages.texts.back(),
                "Cannot save topographic file " + name + ": " + because +
                    ". The section is not saved: save it under another name or in another "
                    "folder.");
    }
    rig.messages.texts.clear();
    EXPECT_EQ(rig.st().topoPath, "SAMPLE.TOP");
    EXPECT_EQ(rig.form().messageLine.text(), "Select Erupt Parameters");
  };

  {
    SCOPED_TRACE("the write fails part way");
    put(here() / "KEEP.TOP", "old contents");
    rig.files.answer = "KEEP.TOP";
    // The limit must be smaller than the file of a two-layer section, or the save would simply
    // succeed.
    saveUnderFileSizeLimit(rig.c(), 4096);
    expectRefused("KEEP.TOP",
                  "the file could not be written to its end (the file would be larger than this "
                  "computer allows), so an existing file of that name was kept as it was");
    // Compared inside EXPECT_TRUE so that a failure prints the size rather than a whole
    // topographic file.
    EXPECT_TRUE(contents(here() / "KEEP.TOP") == "old contents")
        << "now " << fs::file_size(here() / "KEEP.TOP") << " bytes";
  }
  {
    SCOPED_TRACE("the write fails part way under a new name");
    rig.files.answer = "FRESH.TOP";
    saveUnderFileSizeLimit(rig.c(), 4096);
    expectRefused("FRESH.TOP",
                  "the file could not be written to its end (the file would be larger than this "
                  "computer allows), so no file was made");
    EXPECT_FALSE(fs::exists(here() / "FRESH.TOP"));
  }
  {
    SCOPED_TRACE("the name is a folder");
    fs::create_directory(here() / "DIR.TOP");
    // Something inside the folder, to show afterwards that it was not touched.
    put(here() / "DIR.TOP" / "inside", "x");
    rig.files.answer = "DIR.TOP";
    saveTopoFile(rig.c());
    expectRefused("DIR.TOP", "that name belongs to a folder, not a file");
    EXPECT_EQ(contents(here() / "DIR.TOP" / "inside"), "x");
  }
  {
    SCOPED_TRACE("the model holds what no file can keep");
    // 16 is the first colour past the range 0 to 15. The model keeps this value, so later saves
    // would be refused for it too; this block has to stay the last.
    rig.st().layerColor[2] = 16;
    rig.files.answer = "KEEP.TOP";
    saveTopoFile(rig.c());
    expectRefused("KEEP.TOP",
                  "the section holds a value that a topographic file cannot keep (colour of "
                  "layer 2 is 16, outside 0 to 15)");
    EXPECT_TRUE(contents(here() / "KEEP.TOP") == "old contents")
        << "now " << fs::file_size(here() / "KEEP.TOP") << " bytes";
  }
  // The full listing shows that four refused saves left no temporary, no history and no FRESH.TOP
  // behind.
  EXPECT_EQ(listing(here()), (std::vector<std::string>{"DIR.TOP", "KEEP.TOP"}));
}

TEST_F(TopoFiles, DefaultFileComesFromTheCurrentFolderElseTheProgramsFolder) {
  // With this argument New reads the default file. It is set after the start, so it is the click
  // on New that looks at it.
  rig.process.args = "/l";
  // One layer here and two in the program's folder, so curPhase tells which of the two files was
  // read.
  const auto mine = sampleStack(1);
  const auto shipped = sampleStack(2);
  put(program() / "TOVAN2.TOP", writeTopo(*shipped));
  const std::string shippedPath = (program() / "TOVAN2.TOP").string();

  put(here() / "TOVAN2.TOP", writeTopo(*mine));
  rig.form().mnuNew.click();
  EXPECT_EQ(rig.st().curPhase, 1);
  // A file from the current folder goes by its bare name, one from the program's folder by its
  // full path.
  EXPECT_EQ(rig.form().fileNamePanel.text(), "TOVAN2.TOP");

  put(here() / "TOVAN2.TOP", "");  // empty here: the program's copy
  rig.form().mnuNew.click();
  EXPECT_EQ(rig.st().curPhase, 2);
  EXPECT_EQ(rig.st().topoPath, shippedPath);
  EXPECT_EQ(rig.form().fileNamePanel.text(), shippedPath);

  // No file at all leads to the program's copy just as an empty one does.
  fs::remove(here() / "TOVAN2.TOP");
  rig.form().mnuNew.click();
  expectSameStack(rig.st(), *shipped);
  EXPECT_EQ(rig.form().fileNamePanel.text(), shippedPath);
  EXPECT_TRUE(rig.messages.texts.empty());
}

TEST_F(TopoFiles, MissingOrBadDefaultFileIsReportedAndTheEmptySectionShown) {
  // What the empty section looks like.
  test::TestRig reference;
  // This rig is never started, so the vent column is set by hand before the empty section is
  // drawn.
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
  const std::string startsEmpty = " The section starts empty; File > Open reads another file.";
  const Case cases[] = {
      {"neither folder", nullptr, nullptr,
       "Cannot read topographic file TOVAN2.TOP: there is no file of that name with anything in "
       "it, neither in the current folder (" +
           here().string() + ") nor in the program's folder (" + program().string() + ")." +
           startsEmpty},
      {"empty here, none in the program's folder", "", nullptr,
       "Cannot read topographic file TOVAN2.TOP: the file is empty, and the program's folder (" +
           program().string() + ") holds no file of that name." + startsEmpty},
      {"cut short here", "2001,640\r\n0,0,0,0,0\r\n", nullptr,
       "Cannot read topographic file TOVAN2.TOP: the file stops short, as if it was only partly "
       "copied or saved. Reading stopped at line 2 (value 8): the file ends where the vent "
       "column of layer 1 should follow." +
           startsEmpty},
      {"empty in both", "", "",
       "Cannot read topographic file " + shippedPath +
           ": the file holds no numbers, so it is not a topographic file." + startsEmpty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A section on the screen first, so that a kept picture would show.
    put(here() / "SAMPLE.TOP", writeTopo(*sampleStack(2)));
    open("SAMPLE.TOP");
    // Clears the sample and the default files of the case before; removing a file that is not
    // there is no error.
    fs::remove(here() / "SAMPLE.TOP");
    fs::remove(here() / "TOVAN2.TOP");
    fs::remove(program() / "TOVAN2.TOP");
    if (c.here) put(here() / "TOVAN2.TOP", c.here);
    if (c.shipped) put(program() / "TOVAN2.TOP", c.shipped);
    // Cleared after the sample was opened, so the calls compared with the empty section are those
    // of New alone.
    rig.plot.calls.clear();
    rig.messages.texts.clear();

    rig.form().mnuNew.click();

    EXPECT_EQ(rig.messages.texts, std::vector<std::string>{c.says});
    EXPECT_EQ(rig.st().curPhase, 0);
    // The bare name is expected even when it was the program's copy that could not be read.
    EXPECT_EQ(rig.st().topoPath, "TOVAN2.TOP");
    EXPECT_TRUE(rig.plot.calls == emptySection);
    EXPECT_EQ(rig.form().messageLine.text(), "Select Erupt Parameters");
    expectMenusBack();
  }
}

// A name in the current folder that is no file is named as what it is; nothing is opened.
TEST_F(TopoFiles, OpenNamesAFolderAPipeOrALinkLoopAsWhatItIs) {
  // Opening a pipe for reading waits until somebody writes to it, so a program that tried would
  // hang here instead of failing.
  ASSERT_EQ(::mkfifo((here() / "PIPE.TOP").c_str(), 0600), 0);
  fs::create_directory(here() / "DIR.TOP");
  // The link's target is its own name, so following it never arrives at a file.
  fs::create_symlink("LOOP.TOP", here() / "LOOP.TOP");
  const struct {
    const char* name;
    const char* is;
  } cases[] = {{"PIPE.TOP", "that name belongs to a named pipe (FIFO), not a file"},
               {"DIR.TOP", "that name belongs to a folder, not a file"},
               {"LOOP.TOP", "that name is a link that leads round in a circle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rig.messages.texts.clear();
    open(c.name);
    EXPECT_EQ(rig.messages.texts, std::vector<std::string>{
                                      "Cannot read topographic file " + std::string(c.name) + ": " +
                                      c.is + ", and the program's folder (" + program().string() +
                                      ") holds no file of that name. The section on the screen "
                                      "stays as it was; choose another .TOP file."});
    // Still the name the program started with, since nothing has been opened in this test.
    EXPECT_EQ(rig.st().topoPath, "TOVAN2.TOP");
    expectMenusBack();
  }
  // The pipe must be left in place, neither removed nor replaced by an ordinary file.
  EXPECT_TRUE(fs::is_fifo(here() / "PIPE.TOP"));
}

TEST_F(TopoFiles, AFolderThatDoesNotExistIsNamedAndNothingHappens) {
  // Bait: a readable file in the program's folder under the name asked for below. It has two
  // layers against one on the screen, so a fallback to it would change the stack.
  put(program() / "TOVAN2.TOP", writeTopo(*sampleStack(2)));
  put(here() / "SAMPLE.TOP", writeTopo(*sampleStack(1)));
  open("SAMPLE.TOP");
  const std::string stack = writeTopo(rig.st());
  const fs::path missing = root() / "no" / "such" / "dir";

  rig.files.answer = (missing / "a.TOP").string();
  saveTopoFile(rig.c());
  rig.files.answer = (missing / "TOVAN2.TOP").string();
  openTopoFile(rig.c());

  // The messages come in the order of the commands, save before open, and name the file and its
  // folder apart.
  EXPECT_EQ(rig.messages.texts,
            (std::vector<std::string>{
                "Cannot save topographic file a.TOP: the folder " + missing.string() +
                    " does not exist. The section is not saved: save it under another name or "
                    "in another folder.",
                "Cannot read topographic file TOVAN2.TOP: the folder " + missing.string() +
                    " does not exist. The section on the screen stays as it was; choose another "
                    ".TOP file."}));
  EXPECT_EQ(writeTopo(rig.st()), stack);  // the sample in the program's folder was not read
  EXPECT_EQ(rig.st().topoPath, "SAMPLE.TOP");
  // A chosen folder normally becomes the current one, but a choice that failed must not move the
  // process.
  EXPECT_EQ(fs::current_path(), here());
  EXPECT_EQ(listing(here()), std::vector<std::string>{"SAMPLE.TOP"});
  expectMenusBack();
}

TEST_F(TopoFiles, ChosenPathsInOtherFoldersBecomeTheCurrentFolder) {
  fs::create_directories(root() / "other");
  adopt(rig.st(), *sampleStack(1));
  // A full path into a folder that is not the current one. The save moves the process there, and
  // topoPath keeps only the last part, THERE.TOP.
  rig.files.answer = (root() / "other" / "THERE.TOP").string();
  saveTopoFile(rig.c());
  EXPECT_TRUE(rig.messages.texts.empty());
  EXPECT_EQ(fs::current_path(), root() / "other");
  EXPECT_EQ(rig.st().topoPath, "THERE.TOP");
  EXPECT_TRUE(parseTopo(contents(root() / "other" / "THERE.TOP")).ok());
}

TEST_F(TopoFiles, AReadOnlyFileIsNotReplaced) {
  adopt(rig.st(), *sampleStack(1));
  put(here() / "KEEP.TOP", "old contents");
  // Only the file is write-protected; its folder is not. Renaming a new file over it would still
  // be allowed, so the refusal has to come from looking at the file's own permissions.
  fs::permissions(here() / "KEEP.TOP",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  rig.files.answer = "KEEP.TOP";
  saveTopoFile(rig.c());
  EXPECT_EQ(rig.messages.texts,
            std::vector<std::string>{
                "Cannot save topographic file KEEP.TOP: the file is read-only, so it may not be "
                "changed. The section is not saved: save it under another name or in another "
                "folder."});
  EXPECT_EQ(contents(here() / "KEEP.TOP"), "old contents");
  // Neither a temporary nor a history file may remain beside a file that was refused.
  EXPECT_EQ(listing(here()), std::vector<std::string>{"KEEP.TOP"});
}

TEST_F(TopoFiles, ASectionWithItsVentOffTheEdgeSaves) {
  Form& f = rig.form();
  f.mnuPar.click();
  f.mnuLava.click();
  f.txtLoc.setText("0");
  f.Command1.click();
  ASSERT_TRUE(f.cmdErupt.enabled()) << "0 km is a location OK accepts";
  // The file must carry the vent column of the model, whatever the field happens to say at the
  // time of saving.
  f.txtLoc.setText("30");  // typed, not committed
  rig.files.answer = "ZERO.TOP";
  saveTopoFile(rig.c());
  EXPECT_EQ(rig.messages.texts, std::vector<std::string>{});
  const TopoParse back = parseTopo(contents(here() / "ZERO.TOP"));
  ASSERT_TRUE(back.ok()) << back.error.what;
  EXPECT_EQ(back.state->ventX, rig.st().ventX);
}

TEST_F(TopoFiles, OpenLeavesNothingToErupt) {
  Form& f = rig.form();
  // Switched on by hand, as otherwise the button might be off already and the check would prove
  // nothing about Open.
  f.cmdErupt.setEnabled(true);  // as after a run
  put(here() / "SAMPLE.TOP", writeTopo(*sampleStack(1)));
  open("SAMPLE.TOP");
  EXPECT_FALSE(f.cmdErupt.enabled());
}

}  // namespace
}  // namespace tovan
