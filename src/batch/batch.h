// The headless front end: runs a script of user actions against the same program the window drives.
// One action a line; a "#" that begins a word, outside double quotes, starts a comment. An unknown
// action or name stops the script with an error naming its line (exit status 2); nothing after it
// runs.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovan {

struct Program;
struct SimState;
class HelpViewer;
class Plot;
class Pictures;
class Translator;

// What a headless run borrows from the Qt front end; any of them may be missing.
struct BatchHooks {
  // Writes the section of `st` as a PNG of the given pixel size; false when it cannot.
  std::function<bool(const SimState& st, const std::string& file, int width, int height)> png;
  // The same with `over` drawn over the section (an exercise's cover and letters); a run
  // without it writes no such picture.
  std::function<bool(const SimState& st, const std::function<void(Plot&)>& over,
                     const std::string& file, int width, int height)>
      pngOver;
  // The help viewer, and what it showed last: "FILE#KEYWORD" or its complaint.
  HelpViewer* help = nullptr;
  std::function<std::string()> helpShown;
  // Prints the window of `program` to a PDF file, as File > Print does with a PDF printer; false
  // with the reason in `error`.
  std::function<bool(Program& program, const std::string& pdf, std::string* error)> printWindow;
  // The raster pictures of File > Export Picture; without them only SVG pictures can be written.
  Pictures* pictures = nullptr;
  // The program's texts in other languages; without it the script speaks English only.
  Translator* texts = nullptr;
};

// A verb a script line begins with: the words it takes after it ("[...]" when they may be left
// out) and one line on what it does.
struct BatchVerb {
  std::string_view name;
  std::string_view arguments;
  std::string_view help;
};

class BatchSession {
 public:
  // `programFolder` holds the program's data files (sounds, sample files). The run has a silent
  // sound output unless `soundOutput` is false, when it stands for a machine without one.
  BatchSession(std::ostream& out, std::ostream& err, BatchHooks hooks, std::string programFolder,
               bool soundOutput = true);
  ~BatchSession();
  // Runs the script; returns the exit status: 0, or 2 after an error or when a verification found
  // the record unsound.
  int run(std::istream& script);
  // The yields of the last click on Erupt or "switches" line up to the Halt the script pressed
  // (all of them when it pressed none); 0 when the line was refused.
  long long lastRunYields() const;

  // Every verb a script may use, in the order of `tovan-batch --help`.
  static std::vector<BatchVerb> verbs();
  // The verbs one a line, the verb and its arguments in one column and what it does in the next.
  static void listVerbs(std::ostream& out);

  // A run that is not where its line wants it after kYieldBound yields goes on only while its pace
  // so far would get it there within kYieldReach yields; otherwise it is halted, and that is the
  // line's error.
  static constexpr long long kYieldBound = 2'000'000;
  static constexpr long long kYieldReach = 100 * kYieldBound;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tovan
