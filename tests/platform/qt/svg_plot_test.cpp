// The SVG drawing covers the same pixel cells as the window's surface: rendered, it is the same
// picture, at every size.
#include "platform/svg_plot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "fakes/topo_samples.h"
#include "model/picture.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

QImage rendered(const std::string& svg, int w, int h) {
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  EXPECT_TRUE(renderer.isValid());
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

struct Size {
  int w, h;
};
void PrintTo(const Size& s, std::ostream* out) {
  *out << s.w << "x" << s.h;
}
class SvgMatchesScreen : public ::testing::TestWithParam<Size> {};

TEST_P(SvgMatchesScreen, EveryPixelAboveTheLabels) {
  const auto [w, h] = GetParam();
  auto st = test::sampleStack(5);
  st->ventCol[5] = 640;
  st->ventElev[5] = 40;
  for (const bool white : {false, true}) {
    QtPlot screen(w, h);
    paintPicture(*st, screen, white);
    SvgPlot svg(w, h);
    paintPicture(*st, svg, white);
    const QImage drawn = rendered(svg.document(), w, h);
    const QImage& expected = screen.shown();
    // The labels are text, drawn by two renderers; everything above them is cells.
    const int labelRow = static_cast<int>(660.0 * h / 690);
    int differing = 0;
    for (int y = 0; y < labelRow; ++y)
      for (int x = 0; x < w; ++x)
        differing += (drawn.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differing, 0) << w << "x" << h << (white ? " white" : " black");
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SvgMatchesScreen,
                         ::testing::Values(Size{633, 289}, Size{1280, 690}, Size{1999, 1003},
                                           Size{200, 90}));

TEST(SvgPlot, TextIsEscapedAndSlantedLinesAreStrokes) {
  SvgPlot svg(100, 50);
  svg.text(10, 10, "a<b & \"c\"", 15);
  svg.setPenWidth(3);
  svg.line(0, 0, 1280, 690, 4);
  const std::string doc = svg.document();
  EXPECT_NE(doc.find(">a&lt;b &amp; &quot;c&quot;</text>"), std::string::npos) << doc;
  EXPECT_NE(doc.find("<line x1=\"0.5\" y1=\"0.5\" x2=\"100.5\" y2=\"50.5\" stroke=\"#800000\" "
                     "stroke-width=\"3\""),
            std::string::npos)
      << doc;
  // A stroke that starts off the picture starts at the centre of its pixel there too.
  SvgPlot off(1280, 690);
  off.line(-3, -1, 20, 30, 15);
  const std::string offDoc = off.document();
  EXPECT_NE(offDoc.find("<line x1=\"-2.5\" y1=\"-0.5\" x2=\"20.5\" y2=\"30.5\""), std::string::npos)
      << offDoc;
}

}  // namespace
}  // namespace tovan
