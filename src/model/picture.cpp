#include "model/picture.h"

#include "model/kinds.h"
#include "model/section.h"
#include "platform/plot.h"

namespace tovan {
namespace {

// Passes the drawing on, with white where the screen is black behind the section.
class WhitePaper : public Plot {
 public:
  explicit WhitePaper(Plot& inner) : inner_(inner) {}
  void setPersistent(bool on) override { inner_.setPersistent(on); }
  void clear() override {
    inner_.clear();
    inner_.box(0, 0, kPlotWidth, kPlotHeight, colour::kBrightWhite);
  }
  void setPenWidth(int width) override { inner_.setPenWidth(width); }
  void line(float x1, float y1, float x2, float y2, int color) override {
    inner_.line(x1, y1, x2, y2, color);
  }
  void box(float x1, float y1, float x2, float y2, int color) override {
    inner_.box(x1, y1, x2, y2, color);
  }
  void point(float x, float y, int color) override { inner_.point(x, y, color); }
  int pixelWidth() const override { return inner_.pixelWidth(); }
  int pixelHeight() const override { return inner_.pixelHeight(); }
  void devicePixel(int column, int row, int color) override {
    inner_.devicePixel(column, row, color);
  }
  void fillRuns(int column0, int column1, const PixelRun* runs, size_t count) override {
    inner_.fillRuns(column0, column1, runs, count);
  }
  bool fillsRuns() const override { return inner_.fillsRuns(); }
  Pixels pixels() override { return inner_.pixels(); }
  // Text stands on the background only: the km labels under the basement strip.
  void text(float x, float y, std::string_view text, int color) override {
    inner_.text(x, y, text, color == colour::kBrightWhite ? colour::kBlack : color);
  }

 private:
  Plot& inner_;
};

}  // namespace

void paintPicture(const SimState& st, Plot& plot, bool white, SectionAids aids) {
  if (!white) {
    paintSection(st, plot, aids);
    return;
  }
  WhitePaper paper(plot);
  aids.ink = colour::kBlack;  // the elevation scale's lines, as its labels, in black on white
  paintSection(st, paper, aids);
}

void paintTimeViewPicture(const TimeView& view, Plot& plot, bool white, int chosen) {
  TimeViewStyle style;
  style.chosen = chosen;
  if (!white) {
    drawTimeView(plot, view, style);
    return;
  }
  WhitePaper paper(plot);
  style.ink = colour::kBlack;
  drawTimeView(paper, view, style);
}

}  // namespace tovan
