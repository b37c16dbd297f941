// Options > Patterns on the sample section: in greyscale, where the colours no longer part the
// kinds, the textures still do; the SVG export, the legend and the printed window carry them too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/main_window.h"
#include "app/pattern_swatch.h"
#include "app/printing.h"
#include "app/view.h"
#include "fakes/fakes.h"
#include "model/kind_table.h"
#include "model/layer_rows.h"
#include "model/patterns.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

namespace fs = std::filesystem;

struct SamplePictures : ::testing::Test {
  QtPlot plot;
  test::TestRig rig{&plot};
  Form& f = rig.form();
  SimState& st = rig.st();
  QtPictures pictures;
  fs::path dir = fs::temp_directory_path() / ("tovan-patterns-" + std::to_string(::getpid()));

  void SetUp() override {
    fs::create_directories(dir);
    rig.process.folder = std::getenv("TOVAN_BIN_DIR");
    rig.c().sv.pictures = &pictures;
    rig.start();
    f.mnuSample.click();
    ASSERT_GT(st.curPhase, 30);
  }
  void TearDown() override { fs::remove_all(dir); }

  // File > Export Picture, on black.
  fs::path exported(const std::string& name, int w, int h) {
    rig.files.picture = PictureChoice{(dir / name).string(), w, h, false};
    f.mnuExport.click();
    return dir / name;
  }
  QImage exportedPng(int w, int h) {
    const QImage image(QString::fromStdString(exported("section.png", w, h).string()));
    EXPECT_EQ(image.size(), QSize(w, h));
    return image;
  }
};

// The texture statistic, over the pixels of one deposit kind in a greyscale picture: the mean
// and spread of the grey levels, and the share of pixels that differ from their right neighbour
// (across) and from the one below (down). A kind's area is where the picture without patterns
// shows its colour (not the vents' feeders over it), and only neighbours in the same layer
// count, so that the contacts between layers, which every kind has, do not.
struct Texture {
  long long pixels = 0;
  double sum = 0, sumSquares = 0;
  long long acrossPairs = 0, acrossDiffer = 0, downPairs = 0, downDiffer = 0;
  double mean() const { return sum / static_cast<double>(pixels); }
  double spread() const {
    return std::sqrt(std::max(0.0, sumSquares / static_cast<double>(pixels) - mean() * mean()));
  }
  double across() const {
    return static_cast<double>(acrossDiffer) / static_cast<double>(std::max(acrossPairs, 1LL));
  }
  double down() const {
    return static_cast<double>(downDiffer) / static_cast<double>(std::max(downPairs, 1LL));
  }
};

// The texture of each deposit kind the picture shows, by the kind's name, in the areas the
// plain picture gives the kinds.
std::map<std::string, Texture> textures(const SimState& st, const QImage& plain,
                                        const QImage& picture) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  const QImage colours = plain.convertToFormat(QImage::Format_RGB32);
  const int w = grey.width(), h = grey.height();
  std::vector<int> layer(static_cast<size_t>(w * h), 0);
  LayerRows rows(st, w, h);
  for (size_t i = 0; i < rows.cells().size(); ++i)
    for (const LayerRun& run : rows.keptRuns(i))
      for (int c = rows.cells()[i].c0; c < rows.cells()[i].c1; ++c)
        for (int r = run.row0; r < run.row1; ++r)
          if ((colours.pixel(c, r) & 0xFFFFFF) ==
              paletteRgb(st.layerColor[static_cast<size_t>(run.layer)]))
            layer[static_cast<size_t>(r * w + c)] = run.layer;
  auto layerAt = [&](int c, int r) { return layer[static_cast<size_t>(r * w + c)]; };
  auto greyAt = [&](int c, int r) { return grey.constScanLine(r)[c]; };
  std::map<std::string, Texture> out;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      const int k = layerAt(c, r);
      if (k == 0) continue;
      Texture& t = out[depositOfColour(st.layerColor[static_cast<size_t>(k)]).name];
      const double g = greyAt(c, r);
      ++t.pixels;
      t.sum += g;
      t.sumSquares += g * g;
      if (c + 1 < w && layerAt(c + 1, r) == k) {
        ++t.acrossPairs;
        t.acrossDiffer += greyAt(c + 1, r) != greyAt(c, r);
      }
      if (r + 1 < h && layerAt(c, r + 1) == k) {
        ++t.downPairs;
        t.downDiffer += greyAt(c, r + 1) != greyAt(c, r);
      }
    }
  return out;
}

void print(const std::map<std::string, Texture>& kinds) {
  for (const auto& [name, t] : kinds)
    std::printf("  %-24s %7lld px  mean %6.1f  spread %5.1f  across %.3f  down %.3f\n",
                name.c_str(), t.pixels, t.mean(), t.spread(), t.across(), t.down());
}

// Two kinds are told apart by their texture alone, whatever their colours, when the shares of
// pixels that differ across or down differ by this much.
constexpr double kApart = 0.03;

TEST_F(SamplePictures, InGreyEveryPairOfKindsIsToldApartByItsTexture) {
  struct Size {
    int w, h;
  } sizes[] = {{633, 289}, {1280, 690}};
  for (const Size& s : sizes) {
    const QImage plainPicture = exportedPng(s.w, s.h);
    f.mnuPatterns.click();
    const std::map<std::string, Texture> patterned =
        textures(st, plainPicture, exportedPng(s.w, s.h));
    f.mnuPatterns.click();
    std::printf("%d x %d, patterns on:\n", s.w, s.h);
    print(patterned);
    // Every deposit of the sample is in sight, with room for a statistic.
    ASSERT_EQ(patterned.size(), 8u);
    for (const auto& [name, t] : patterned) EXPECT_GE(t.pixels, 40) << name;
    for (auto a = patterned.begin(); a != patterned.end(); ++a)
      for (auto b = std::next(a); b != patterned.end(); ++b) {
        const double across = std::abs(a->second.across() - b->second.across());
        const double down = std::abs(a->second.down() - b->second.down());
        EXPECT_TRUE(across >= kApart || down >= kApart)
            << a->first << " and " << b->first << " at " << s.w << " x " << s.h
            << ": across differs by " << across << ", down by " << down;
      }
  }
}

QImage rendered(const fs::path& svg, int w, int h) {
  std::ifstream in(svg, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  QSvgRenderer renderer(QByteArray::fromStdString(text));
  EXPECT_TRUE(renderer.isValid());
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

TEST_F(SamplePictures, TheSvgExportCarriesTheSamePatterns) {
  const int w = 633, h = 289;
  f.mnuPatterns.click();
  const QImage png = exportedPng(w, h).convertToFormat(QImage::Format_RGB32);
  const QImage svg = rendered(exported("section.svg", w, h), w, h);
  // The labels are text, drawn by two renderers; everything above them is cells.
  const int labelRow = static_cast<int>(660.0 * h / 690);
  int differing = 0;
  for (int y = 0; y < labelRow; ++y)
    for (int x = 0; x < w; ++x)
      differing += (svg.pixel(x, y) & 0xFFFFFF) != (png.pixel(x, y) & 0xFFFFFF);
  EXPECT_EQ(differing, 0);
}

// What a run leaves on the screen with the patterns on is what a redraw shows: the newest layer
// has its texture too, whatever the kind.
TEST_F(SamplePictures, EveryRunEndsWithItsLayerTextured) {
  f.mnuPatterns.click();
  struct Kind {
    Control Form::*item;
    const char* location;
    long long bursts;
  } kinds[] = {{&Form::mnuLava, "8", 6},  {&Form::mnuDome, "8.4", 4}, {&Form::mnuStrom, "14", 8},
               {&Form::mnuPlin, "11", 3}, {&Form::mnuPfs, "8.2", 2},  {&Form::mnuCol, nullptr, 0},
               {&Form::mnuTec, nullptr, 0}};
  for (const Kind& kind : kinds) {
    Control& item = f.*kind.item;
    test::chooseKind(f, item);
    if (kind.location) f.txtLoc.setText(kind.location);
    if (&item == &f.mnuCol) {
      f.txtCtop.setText("8.4");
      f.txtCbase.setText("10");
      f.txtStr.setText("0.3");
    }
    if (&item == &f.mnuTec) {
      f.opErode.setChecked(true);
      f.Command2.click();
    } else {
      f.Command1.click();
    }
    const int before = st.curPhase;
    test::eruptFor(rig, kind.bursts);
    ASSERT_GT(st.curPhase, before) << item.name();
    const QImage live = plot.shown().copy();
    f.mnuRef.click();
    EXPECT_TRUE(live == plot.shown()) << item.name();
  }
}

// The window: the legend's swatches show the patterns while they are on, and so does the window
// as File > Print prints it.
struct PatternWindow : SamplePictures {
  std::unique_ptr<View> view;
  void SetUp() override {
    view = std::make_unique<View>(rig.c(), plot);
    SamplePictures::SetUp();
    QApplication::processEvents();
  }
  std::vector<PatternSwatch*> swatches() {
    std::vector<PatternSwatch*> out;
    for (QFrame* frame : view->mainWindow().findChildren<QFrame*>())
      if (auto* s = dynamic_cast<PatternSwatch*>(frame)) out.push_back(s);
    return out;
  }
  // Pixels inside a swatch's frame that are not its colour.
  static int inked(PatternSwatch* s, int colour) {
    const QImage image = s->grab(s->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        n += (image.pixel(x, y) & 0xFFFFFF) != paletteRgb(colour);
    return n;
  }
};

TEST_F(PatternWindow, TheLegendAndThePrintedWindowShowThePatternsWhileTheyAreOn) {
  const std::vector<PatternSwatch*> shown = swatches();
  ASSERT_EQ(shown.size(), f.swatches.size());
  const QImage printedPlain = windowImage(view->mainWindow(), plot);
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(inked(shown[i], f.swatches[i].color()), 0) << f.swatches[i].name();

  f.mnuPatterns.click();
  QApplication::processEvents();
  for (size_t i = 0; i < shown.size(); ++i) {
    const QSize inside = shown[i]->contentsRect().size();
    const int n = inked(shown[i], f.swatches[i].color());
    EXPECT_GT(n, inside.width() * inside.height() / 20) << f.swatches[i].name();
  }
  const QImage printed = windowImage(view->mainWindow(), plot);
  ASSERT_EQ(printed.size(), printedPlain.size());
  // Over the section and over the legend alike.
  for (QWidget* part : {static_cast<QWidget*>(view->mainWindow().plotWidget()),
                        static_cast<QWidget*>(shown.front())}) {
    const QRect area =
        QRect(part->mapTo(view->mainWindow().centralWidget(), QPoint(0, 0)), part->size()) &
        printed.rect();
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        differing += printed.pixel(x, y) != printedPlain.pixel(x, y);
    EXPECT_GT(differing, 100) << (part == shown.front() ? "legend" : "section");
  }
}

}  // namespace
}  // namespace tovan
