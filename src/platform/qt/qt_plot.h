// The drawing surface on Qt: two RGB32 images the size of the Plot box in pixels, the persistent
// picture and the shown one (persistent picture plus live drawing). Lines, boxes and points are
// written as pixels directly; only text goes through QPainter.
//
// User column x owns the pixel columns [floor(x * W / 1280), floor((x + 1) * W / 1280)), at least
// one; rows likewise with 690 and H. Vertical and horizontal lines and points cover whole cells, so
// that neighbouring layer columns leave no gap at any size; other lines are one pen square wide.
#pragma once

#include <QFont>
#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/plot.h"

namespace tovan {

class QtPlot : public Plot {
 public:
  explicit QtPlot(int widthPx = 633, int heightPx = 289);

  // Reallocates both images at a new pixel size, black; the next full redraw fills them.
  void resize(int widthPx, int heightPx);
  int widthPx() const { return shown_.width(); }
  int heightPx() const { return shown_.height(); }

  // What the surface shows now, and the persistent picture alone. A copy taken of either keeps
  // what it saw; a reference sees later drawing, so copy from a fresh call, not from a reference
  // kept across drawing calls.
  const QImage& shown() const {
    bits_ = nullptr;
    return shown_;
  }
  const QImage& persistent() const {
    if (persistentInShown_) gatherPersistent();
    bits_ = nullptr;
    return inPlace_ ? shown_ : persistent_;
  }

  // Text is drawn this many times its size (the window's zoom times the screen's pixel ratio);
  // 1 unless set.
  void setTextScale(double scale);

  // True once since anything changed what `shown()` holds.
  bool takeDirty();

  void setPersistent(bool on) override;
  void beginWholePicture() override;
  void clear() override;
  // Pen widths beyond 64 pixels draw as 64.
  void setPenWidth(int width) override;
  void line(float x1, float y1, float x2, float y2, int color) override;
  void box(float x1, float y1, float x2, float y2, int color) override;
  void point(float x, float y, int color) override;
  void text(float x, float y, std::string_view text, int color) override;
  int pixelWidth() const override { return w_; }
  int pixelHeight() const override { return h_; }
  void devicePixel(int column, int row, int color) override;
  void fillRuns(int column0, int column1, const PixelRun* runs, size_t count) override;
  bool fillsRuns() const override { return true; }
  Pixels pixels() override;

 private:
  // A half-open range of pixel columns or rows.
  struct Span {
    int lo, hi;
  };
  // One axis of the user scale: user coordinate v lies in pixel floor(v * pixels / extent).
  struct Axis {
    double pixels = 0;
    double extent = 1;
    double inverse = 1;  // 1 / extent
    double scale = 0;    // pixels / extent
    int pixel(float v) const;
    // The pixels of the cell [v, v + 1), at least one.
    Span cell(float v) const;
  };

  // The persistent picture is drawn in shown_ itself while inPlace_.
  bool drawingInPersistent() const { return persistentOn_ && !inPlace_; }
  QImage& target() { return drawingInPersistent() ? persistent_ : shown_; }
  // The target's pixels for writing; marks the shown image changed when drawing live.
  uint32_t* beginDraw();
  // While the persistent picture lies partly in shown_: saves rows [r0, r1) of it into
  // persistent_ before drawing first changes them, and makes persistent_ whole again.
  void saveRows(int r0, int r1) const;
  // No row of [r0, r1) needs saving first.
  bool rowsReady(int r0, int r1) const;
  void gatherPersistent() const;
  // The pixel columns a vertical line at x covers, clipped to the image: from the table for the
  // whole columns the layers use.
  Span columnSpan(float x) const;
  void fillColumnSpans();
  Span widened(Span s) const;
  // Clips, saves the rows if need be, paints.
  void fill(uint32_t* bits, Span cols, Span rows, uint32_t rgb);
  // Pixels [c0, c1) x [r0, r1) of the target, inside the image. Black leaves out the rows the
  // target's ink says are black already.
  void paint(uint32_t* bits, int c0, int c1, int r0, int r1, uint32_t rgb);
  // The ink of the target image.
  std::vector<int>& targetInk() { return drawingInPersistent() ? persistentInk_ : shownInk_; }
  int& targetInkFloor() { return drawingInPersistent() ? persistentInkFloor_ : shownInkFloor_; }
  void anyLine(float x1, float y1, float x2, float y2, int color);
  void slantedLine(uint32_t* bits, float x1, float y1, float x2, float y2, uint32_t rgb);

  // Mutable: reading the persistent picture may gather it (see persistentInShown_).
  mutable QImage persistent_;
  QImage shown_;
  // The target's pixels, fetched again (detaching the image from any copy) after anything that
  // could have shared or moved them: a copy can only be taken through the accessors above.
  mutable uint32_t* bits_ = nullptr;
  // A switch to live hands the finished picture to shown_ as it is, and persistent_ keeps the old
  // screen's pixels. Row r of the persistent picture is then row r of persistent_ where
  // rowSaved_[r], else row r of shown_, which nothing has drawn on since. So the full redraw,
  // which clears persistent_ first, copies no picture, and live drawing copies only the rows it
  // changes.
  mutable bool persistentInShown_ = false;
  // The clear that begins a whole picture (see beginWholePicture), while the persistent picture
  // lies in shown_, draws the new one there, over the picture it replaces, and hands it over
  // where it is: the image the screen showed last is the one still in the cache, where the other
  // has long left it.
  bool wholePicture_ = false;
  bool inPlace_ = false;
  mutable std::vector<uint8_t> rowSaved_;
  // For each image, by pixel column, the first row that may hold a colour other than black: the
  // rows above it are black. Erosion draws black from the ground up to the top of the picture
  // again and again; the rows above the ink need no painting, so such a line costs the rows it
  // changes rather than a whole column of cache misses.
  mutable std::vector<int> persistentInk_, shownInk_;
  // And for every column: rows copied in from another image may be inked from the first of them
  // on (a row saved goes to the persistent picture, which the next full redraw clears).
  mutable int persistentInkFloor_ = 0, shownInkFloor_ = 0;
  bool persistentOn_ = false;
  bool dirty_ = true;
  int penWidth_ = 1;
  // Geometry of both images, cached for the per-call path.
  Axis xAxis_, yAxis_;
  const Span* columnSpans_ = nullptr;          // columnSpan(x) for x = 0 to 1281 at the current pen
  std::vector<std::vector<Span>> spansByPen_;  // those tables by pen width, made on first use
  int w_ = 0, h_ = 0;
  qsizetype stride_ = 0;       // in pixels
  std::optional<QFont> font_;  // made on first use: a font needs the application object
  double textScale_ = 1.0;
};

}  // namespace tovan
