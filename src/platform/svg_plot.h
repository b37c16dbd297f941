// A drawing surface that writes an SVG drawing of a given pixel size. It covers the same pixel
// cells as the window's surface: user column x owns the pixels [floor(x * W / 1280),
// floor((x + 1) * W / 1280)), at least one, rows likewise with 690 and H; vertical and horizontal
// lines, points and boxes are whole cells widened to the pen, slanted lines one pen wide. There is
// no live drawing: everything drawn is the picture.
#pragma once

#include <string>
#include <vector>

#include "platform/plot.h"

namespace tovan {

class SvgPlot : public Plot {
 public:
  SvgPlot(int widthPx, int heightPx);

  // The whole drawing as an SVG document.
  std::string document() const;

  void setPersistent(bool) override {}
  void clear() override;
  void setPenWidth(int width) override;
  void line(float x1, float y1, float x2, float y2, int color) override;
  void box(float x1, float y1, float x2, float y2, int color) override;
  void point(float x, float y, int color) override;
  void text(float x, float y, std::string_view text, int color) override;
  int pixelWidth() const override { return w_; }
  int pixelHeight() const override { return h_; }
  void devicePixel(int column, int row, int color) override {
    rect({column, column + 1LL}, {row, row + 1LL}, color);
  }

 private:
  struct Span {
    long long lo, hi;
  };
  long long pixel(float v, double pixels, double extent) const;
  Span cell(float v, double pixels, double extent) const;
  Span widened(Span s) const;
  // Pixels [c.lo, c.hi) x [r.lo, r.hi), clipped to the drawing.
  void rect(Span c, Span r, int color);
  // Ends the path that collects rectangles of one colour.
  void closePath();

  int w_, h_;
  int penWidth_ = 1;
  std::vector<std::string> elements_;
  std::string path_;  // the open path's data
  int pathColor_ = -1;
  int pathRects_ = 0;  // rectangles in the open path
};

}  // namespace tovan
