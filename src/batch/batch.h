// The headless front end: runs a script of user actions against the same core the window drives.
// One action a line, "#" starts a comment. An unknown action or name stops the script with an
// error naming its line (exit status 2); nothing after it runs.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace tovan {

struct SimState;

// Writes the section of `st` as a PNG of the given pixel size; false when the file cannot be
// written. The Qt front end provides it.
using PngWriter =
    std::function<bool(const SimState& st, const std::string& file, int width, int height)>;

class BatchSession {
 public:
  // `programFolder` holds the program's data files (sounds, sample files).
  BatchSession(std::ostream& out, std::ostream& err, PngWriter png, std::string programFolder);
  ~BatchSession();
  // Runs the script; returns the exit status (0, or 2 after an error).
  int run(std::istream& script);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tovan
