// Animated GIF pictures on the program's 16-colour palette, written with giflib: every frame is
// palette indices, so the colours are exact and the file small. A frame that shows what the one
// before showed only lengthens the one before, and a frame stores only the rectangle in which it
// differs from it. The file is written whole at the end, through a temporary file renamed over it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/texts.h"

namespace tovan {

class GifWriter {
 public:
  // An animation of width x height pixels (1 to 65535 each) that repeats forever.
  GifWriter(int width, int height);
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Adds a frame of width x height palette indices, row by row from the top left (each taken
  // modulo 16), shown for `centiseconds` (at least 1).
  void addFrame(const std::vector<uint8_t>& indices, int centiseconds);
  // The frames the file holds so far, with the one still being lengthened.
  int frames() const { return written_ + (pending_.empty() ? 0 : 1); }
  // Writes the file at `path`; what went wrong, or nullopt. The writer is then empty.
  std::optional<Text> save(const std::string& path);

 private:
  void flushPending();
  struct Encoder;

  int width_, height_;
  Encoder* encoder_ = nullptr;  // the GIF being encoded, in memory
  std::vector<uint8_t> shown_;  // what the frames written so far leave on the screen
  std::vector<uint8_t> pending_;
  long pendingCs_ = 0;
  int written_ = 0;
};

}  // namespace tovan
