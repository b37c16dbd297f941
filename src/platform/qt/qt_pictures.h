// Raster pictures on Qt: a drawing surface of its own, written as PNG by the save every file goes
// through, which replaces the old file only once the new one is whole.
#pragma once

#include "platform/qt/qt_plot.h"
#include "platform/services.h"

namespace tovan {

// A surface of the `Surface` kind drawn on a QtPlot of its own, off the screen: every drawing
// call, the filled runs and the direct pixels go to the window's own drawing code, so a picture
// and a frame are painted exactly as the window paints.
template <class Surface>
class OnQtPlot : public Surface {
 public:
  OnQtPlot(int width, int height) : plot_(width, height) {}
  bool valid() const { return !plot_.shown().isNull(); }

  void setPersistent(bool on) override { plot_.setPersistent(on); }
  void clear() override { plot_.clear(); }
  void setPenWidth(int width) override { plot_.setPenWidth(width); }
  void line(float x1, float y1, float x2, float y2, int color) override {
    plot_.line(x1, y1, x2, y2, color);
  }
  void box(float x1, float y1, float x2, float y2, int color) override {
    plot_.box(x1, y1, x2, y2, color);
  }
  void point(float x, float y, int color) override { plot_.point(x, y, color); }
  void text(float x, float y, std::string_view text, int color) override {
    plot_.text(x, y, text, color);
  }
  int pixelWidth() const override { return plot_.pixelWidth(); }
  int pixelHeight() const override { return plot_.pixelHeight(); }
  void devicePixel(int column, int row, int color) override {
    plot_.devicePixel(column, row, color);
  }
  void fillRuns(int column0, int column1, const Plot::PixelRun* runs, size_t count) override {
    plot_.fillRuns(column0, column1, runs, count);
  }
  bool fillsRuns() const override { return true; }
  Plot::Pixels pixels() override { return plot_.pixels(); }

 protected:
  QtPlot plot_;
};

// An exported picture: one image, drawn once, with no live drawing over it.
class QtCanvas : public OnQtPlot<PictureCanvas> {
 public:
  using OnQtPlot::OnQtPlot;
  const QImage& image() const { return plot_.shown(); }
  std::optional<std::string> savePng(const std::string& path) override;
  void setPersistent(bool) override {}
};

// The frames of a recording: the window's own drawing surface, off the screen.
class QtFrameCanvas : public OnQtPlot<FrameCanvas> {
 public:
  using OnQtPlot::OnQtPlot;
  void frame(std::vector<uint8_t>& indices) const override;
};

// The palette index of an RGB colour: the palette's own, else the nearest.
uint8_t paletteIndexOf(uint32_t rgb);

class QtPictures : public Pictures {
 public:
  // Null when the images of that size cannot be had.
  std::unique_ptr<PictureCanvas> canvas(int width, int height) override;
  std::unique_ptr<FrameCanvas> frameCanvas(int width, int height) override;
};

}  // namespace tovan
