/*
 * Turns drawing calls into SVG elements, kept as strings in the order they were drawn, since later
 * elements cover earlier ones. User coordinates become whole pixels; upright and level lines,
 * boxes and points become filled rectangles, and runs of one colour gather in the open path_.
 * Slanted lines and texts are elements of their own, so they close that path first. document()
 * joins it all.
 */
#include "platform/svg_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tovan {
namespace {

// Pixel coordinates are kept within this range, so that huge or infinite user coordinates stay
// numbers.
constexpr double kFar = 1 << 24;
constexpr int kMaxPenWidth = 64;
// The window's font: 11 pixels, of which the ascent is 10.
constexpr int kFontPixels = 11;
constexpr int kFontAscent = 10;
// Rectangles a path holds at most: Qt's renderer reads no more than 32,767 commands of a path (a
// rectangle is 5), and drops the rest.
constexpr int kRectsPerPath = 4000;

std::string hexColour(int color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(paletteRgb(color)));
  return text;
}

// Keeps markup characters in a label from breaking the XML; other bytes pass unchanged.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A pixel edge or the centre of a pixel, in plain digits whatever the locale.
std::string number(long long v) {
  return std::to_string(v);
}
// Steps toward zero for negatives, as the centre lies above the pixel's lower edge: 3 gives "3.5",
// -3 gives "-2.5" and -1 gives "-0.5".
std::string centre(long long v) {
  return v < 0 ? "-" + std::to_string(-v - 1) + ".5" : std::to_string(v) + ".5";
}

}  // namespace

SvgPlot::SvgPlot(int widthPx, int heightPx) : w_(std::max(widthPx, 1)), h_(std::max(heightPx, 1)) {
  clear();
}

// Rounds down, so negative positions fall into the pixel below rather than toward zero. The clamp
// does not catch NaN, which is why the drawing methods turn it away first.
long long SvgPlot::pixel(float v, double pixels, double extent) const {
  return static_cast<long long>(
      std::floor(std::clamp(static_cast<double>(v) * pixels / extent, -kFar, kFar)));
}

// The pixels one user unit covers, `hi` excluded, and at least one. At 2 pixels a unit, v = 3
// gives 6 to 8; at half a pixel a unit, v = 2 gives 1 to 2, where the plain difference would be
// empty.
SvgPlot::Span SvgPlot::cell(float v, double pixels, double extent) const {
  const long long lo = pixel(v, pixels, extent);
  return {lo, std::max(lo + 1, pixel(v + 1.0f, pixels, extent))};
}

// Grows a span to the pen width about its middle, and leaves a wider one alone. With a pen of 5,
// the span 6 to 8 starts (5 - 2) / 2 = 1 earlier and becomes 5 to 10.
SvgPlot::Span SvgPlot::widened(Span s) const {
  if (s.hi - s.lo >= penWidth_) return s;
  const long long lo = s.lo - (penWidth_ - (s.hi - s.lo)) / 2;
  return {lo, lo + penWidth_};
}

// Must run before another kind of element is added, or the rectangles drawn earlier would land on
// top of it. Colour -1 makes the next rectangle start a new path.
void SvgPlot::closePath() {
  if (!path_.empty())
    elements_.push_back("<path fill=\"" + hexColour(pathColor_) + "\" d=\"" + path_ + "\"/>");
  path_.clear();
  pathColor_ = -1;
  pathRects_ = 0;
}

void SvgPlot::rect(Span c, Span r, int color) {
  const long long c0 = std::max<long long>(c.lo, 0), c1 = std::min<long long>(c.hi, w_);
  const long long r0 = std::max<long long>(r.lo, 0), r1 = std::min<long long>(r.hi, h_);
  // A rectangle wholly outside the picture leaves no trace, and the widths and heights written
  // below are positive.
  if (c0 >= c1 || r0 >= r1) return;
  // Rectangles drawn one after another in one colour (the columns of a layer) share a path.
  if (color != pathColor_ || pathRects_ == kRectsPerPath) {
    closePath();
    pathColor_ = color;
  }
  ++pathRects_;
  path_ += "M" + number(c0) + " " + number(r0) + "h" + number(c1 - c0) + "v" + number(r1 - r0) +
           "h-" + number(c1 - c0) + "z";
}

void SvgPlot::clear() {
  elements_.clear();
  path_.clear();
  pathColor_ = -1;
  pathRects_ = 0;
  // The background is an ordinary rectangle in colour 0, so later ones in that colour may join its
  // path. The pen width survives a clear.
  rect({0, w_}, {0, h_}, 0);
}

void SvgPlot::setPenWidth(int width) {
  penWidth_ = std::clamp(width, 1, kMaxPenWidth);
}

void SvgPlot::line(float x1, float y1, float x2, float y2, int color) {
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
  const double w = w_, h = h_;
  if (x1 == x2) {
    const float top = std::min(y1, y2), bottom = std::max(y1, y2);
    // The pen widens a line only across its direction; the + 1 takes in the end pixel, so a line
    // of no length still shows.
    rect(widened(cell(x1, w, kPlotWidth)),
         {pixel(top, h, kPlotHeight), pixel(bottom, h, kPlotHeight) + 1}, color);
  } else if (y1 == y2) {
    const float left = std::min(x1, x2), right = std::max(x1, x2);
    rect({pixel(left, w, kPlotWidth), pixel(right, w, kPlotWidth) + 1},
         widened(cell(y1, h, kPlotHeight)), color);
  } else {
    closePath();
    elements_.push_back(
        "<line x1=\"" + centre(pixel(x1, w, kPlotWidth)) + "\" y1=\"" +
        centre(pixel(y1, h, kPlotHeight)) + "\" x2=\"" + centre(pixel(x2, w, kPlotWidth)) +
        "\" y2=\"" + centre(pixel(y2, h, kPlotHeight)) + "\" stroke=\"" + hexColour(color) +
        "\" stroke-width=\"" + std::to_string(penWidth_) + "\" stroke-linecap=\"square\"/>");
  }
}

void SvgPlot::box(float x1, float y1, float x2, float y2, int color) {
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
  const float left = std::min(x1, x2), right = std::max(x1, x2);
  const float top = std::min(y1, y2), bottom = std::max(y1, y2);
  // The far edges take the whole cell of the last unit, so a box from 2 to 4 at 2 pixels a unit
  // covers pixels 4 to 10.
  rect({pixel(left, w_, kPlotWidth), cell(right, w_, kPlotWidth).hi},
       {pixel(top, h_, kPlotHeight), cell(bottom, h_, kPlotHeight).hi}, color);
}

void SvgPlot::point(float x, float y, int color) {
  if (std::isnan(x) || std::isnan(y)) return;
  rect(widened(cell(x, w_, kPlotWidth)), widened(cell(y, h_, kPlotHeight)), color);
}

void SvgPlot::text(float x, float y, std::string_view text, int color) {
  if (std::isnan(x) || std::isnan(y) || text.empty()) return;
  closePath();
  // SVG places text by its baseline, whereas `y` is the top: a top at pixel 20 is written as 30.
  elements_.push_back("<text x=\"" + number(pixel(x, w_, kPlotWidth)) + "\" y=\"" +
                      number(pixel(y, h_, kPlotHeight) + kFontAscent) + "\" fill=\"" +
                      hexColour(color) + "\">" + escaped(text) + "</text>");
}

std::string SvgPlot::document() const {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      number(w_) + "\" height=\"" + number(h_) + "\" viewBox=\"0 0 " + number(w_) + " " +
      number(h_) +
      "\" shape-rendering=\"crispEdges\" font-family=\"Liberation Sans, Arial, Helvetica, "
      "sans-serif\" font-weight=\"bold\" font-size=\"" +
      number(kFontPixels) + "px\">\n";
  for (const std::string& element : elements_) out += element + "\n";
  // The open path is written out but not closed, so drawing can go on after a document has been
  // taken.
  if (!path_.empty()) out += "<path fill=\"" + hexColour(pathColor_) + "\" d=\"" + path_ + "\"/>\n";
  out += "</svg>\n";
  return out;
}

}  // namespace tovan
