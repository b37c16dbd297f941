// The drawing surface of the cross-section, in user coordinates: x from 0 (left edge) to 1280
// (right edge), y from 0 (top) to 690 (bottom), y downward, stretched to the surface's pixel size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tovan {

constexpr float kPlotWidth = 1280.0f;
constexpr float kPlotHeight = 690.0f;

// The 16-colour palette as 0xRRGGBB.
constexpr std::array<uint32_t, 16> kPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

inline uint32_t paletteRgb(int index) {
  return kPalette[static_cast<unsigned>(index) & 15u];
}

class Plot {
 public:
  virtual ~Plot() = default;

  // On: drawing goes to the persistent picture. Off: the persistent picture becomes what the
  // surface shows, and drawing goes live over it until the next repaint or full redraw.
  virtual void setPersistent(bool on) = 0;
  // As setPersistent(true), for a whole new picture that begins with a clear and is shown with
  // setPersistent(false) before anything reads what the surface shows: the surface may draw it
  // over the picture it shows, which would then show it as far as it is drawn.
  virtual void beginWholePicture() { setPersistent(true); }
  // Clears the current drawing target to the background (black).
  virtual void clear() = 0;
  // Pen width in pixels for the lines and points that follow.
  virtual void setPenWidth(int width) = 0;
  virtual void line(float x1, float y1, float x2, float y2, int color) = 0;
  // A filled box with corners (x1, y1) and (x2, y2).
  virtual void box(float x1, float y1, float x2, float y2, int color) = 0;
  virtual void point(float x, float y, int color) = 0;
  // Text with its top-left corner at (x, y), transparent background, in the window's font.
  virtual void text(float x, float y, std::string_view text, int color) = 0;

  // The surface's size in pixels; user column x owns the pixel columns [floor(x * W / 1280),
  // floor((x + 1) * W / 1280)), at least one, rows likewise with 690 and H. A surface without
  // pixels of its own answers a pixel a unit.
  virtual int pixelWidth() const { return static_cast<int>(kPlotWidth); }
  virtual int pixelHeight() const { return static_cast<int>(kPlotHeight); }
  // One pixel, by its column and row from the top left: for marks that stay one pixel wide at
  // every size. Outside the surface it draws nothing.
  virtual void devicePixel(int column, int row, int color) {
    const auto x = static_cast<float>(column), y = static_cast<float>(row);
    if (x >= 0 && x < kPlotWidth && y >= 0 && y < kPlotHeight) line(x, y, x, y, color);
  }

  // Pixel rows [row0, row1) from the top, in one colour.
  struct PixelRun {
    int row0, row1;
    int color;
  };
  // The runs, in order, in each of the pixel columns [column0, column1), clipped to the surface.
  // Drawn here pixel by pixel, column by column, each run top row first.
  virtual void fillRuns(int column0, int column1, const PixelRun* runs, size_t count) {
    for (int column = column0; column < column1; ++column)
      for (size_t i = 0; i < count; ++i)
        for (int row = runs[i].row0; row < runs[i].row1; ++row)
          devicePixel(column, row, runs[i].color);
  }
  // True for a surface that keeps pixels of its own and fills each run in one go: the full redraw
  // then paints its layers as runs, each pixel once. Other surfaces get the layers as lines.
  virtual bool fillsRuns() const { return false; }

  // The pixels of the current target as 0xFFRRGGBB words, row r at bits + r * stride, for a pass
  // that writes many runs itself (the layers of a full redraw): every row is ready to be changed,
  // and the surface counts them as drawn. Valid until the next call on the surface. Null bits on a
  // surface without pixels of its own. Where `inkTop` is given, inkTop[c] is the first row of
  // pixel column c that may hold a colour other than black: the pass lowers it to the first row
  // it paints in column c, whatever the colour.
  struct Pixels {
    uint32_t* bits = nullptr;
    ptrdiff_t stride = 0;
    int* inkTop = nullptr;
  };
  virtual Pixels pixels() { return {}; }
};

}  // namespace tovan
