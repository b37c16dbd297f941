// The full redraw of a crowded section on a large window, against the plain QPainter way of drawing
// the same picture and against the cost of merely filling the image once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <utility>

#include "bench_rig.h"
#include "model/core_sample.h"
#include "model/layer_rows.h"
#include "model/program.h"
#include "model/section.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

constexpr int kWidthPx = 1920, kHeightPx = 1080;

// 100 layers, each present on 896 of the 1280 columns (70 %), starting at a different column per
// layer, 2 to 5 elevation units thick; a vent every tenth layer.
void buildSection(SimState& st) {
  st.curPhase = kMaxLayers;
  for (int k = 1; k <= kMaxLayers; ++k) {
    st.layerColor[static_cast<size_t>(k)] = static_cast<int16_t>(1 + k % 15);
    const int start = (k * 37) % 385 + 1;
    for (int x = 1; x <= kColumns; ++x) {
      const float below = st.layerTop(x, k - 1);
      const bool present = x >= start && x < start + 896;
      st.layerTop(x, k) =
          present ? below + 2.0f + 3.0f * static_cast<float>((x + k) % 7) / 7.0f : below;
    }
    if (k % 10 == 0) {
      const int col = 200 + 9 * k;
      st.ventCol[static_cast<size_t>(k)] = static_cast<int16_t>(col);
      st.ventElev[static_cast<size_t>(k)] = st.layerTop(col, k);
    }
  }
}

struct Bench : BenchRig {
  Bench() : BenchRig(kWidthPx, kHeightPx) { buildSection(program->st); }
};

void BM_RedrawSection(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    redrawSection(*bench.program);
    benchmark::DoNotOptimize(bench.plot.shown().constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawSection)->Unit(benchmark::kMicrosecond);

// The redraw hands its picture to the screen without copying it; the first live dot after it pays
// for the copy back into the persistent image. This is what an animation after a redraw costs.
void BM_RedrawSectionThenDot(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    redrawSection(*bench.program);
    bench.plot.point(640, 300, 14);
    benchmark::DoNotOptimize(bench.plot.shown().constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawSectionThenDot)->Unit(benchmark::kMicrosecond);

// The redraw with both reading aids on: the boundaries read every column's drill core.
void BM_RedrawSectionWithReadingAids(benchmark::State& state) {
  Bench bench;
  bench.program->form.mnuElev.setChecked(true);
  bench.program->form.mnuBound.setChecked(true);
  for (auto _ : state) {
    redrawSection(*bench.program);
    benchmark::DoNotOptimize(bench.plot.shown().constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawSectionWithReadingAids)->Unit(benchmark::kMicrosecond);

// What the pointer's readout costs at each move over the crowded section.
void BM_ReadoutUnderThePointer(benchmark::State& state) {
  Bench bench;
  int column = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(readoutAt(bench.program->st, column, 100.0f, 102.4f));
    column = column % kColumns + 1;
  }
}
BENCHMARK(BM_ReadoutUnderThePointer)->Unit(benchmark::kMicrosecond);

QColor paletteColor(int index) {
  return QColor::fromRgb(0xFF000000u | paletteRgb(index));
}

// The same picture the obvious way: QPainter in user coordinates, one drawLine per layer column.
// It leaves out the copy into a shown image that the full redraw includes.
void drawNaive(const SimState& st, QImage& image) {
  image.fill(Qt::black);
  QPainter p(&image);
  p.setWindow(0, 0, 1280, 690);
  p.setViewport(image.rect());
  auto pen = [&p](int color, int width) {
    QPen pen(paletteColor(color), width);
    pen.setCosmetic(true);
    p.setPen(pen);
  };
  p.fillRect(QRectF(1, 601, 1279, 59), paletteColor(1));
  pen(15, 2);
  p.drawLine(QPointF(1, 640), QPointF(1280, 640));
  for (int x = 0; x <= 1250; x += 50)
    p.drawLine(QPointF(x == 0 ? 1 : x, 640), QPointF(x == 0 ? 1 : x, x % 250 == 0 ? 656 : 646));
  p.save();
  p.setViewTransformEnabled(false);
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  const double sx = image.width() / 1280.0, sy = image.height() / 690.0;
  static constexpr std::pair<int, const char*> kLabels[] = {
      {0, "0"}, {244, "5"}, {488, "10"}, {610, "km"}, {738, "15"}, {988, "20"}, {1238, "25"}};
  for (const auto& [x, label] : kLabels)
    p.drawText(QRectF(x * sx, 660 * sy, 100, 20), Qt::AlignLeft | Qt::AlignTop,
               QString::fromLatin1(label));
  p.restore();
  for (int k = 1; k <= st.curPhase; ++k) {
    pen(st.layerColor[static_cast<size_t>(k)], 1);
    for (int x = 1; x <= kColumns; ++x) {
      const float below = st.layerTop(x, k - 1), top = st.layerTop(x, k);
      if (top > below) p.drawLine(QPointF(x, 600 - below), QPointF(x, 600 - top));
    }
  }
  for (int k = 1; k <= st.curPhase; ++k) {
    const int col = st.ventCol[static_cast<size_t>(k)];
    if (col <= 0) continue;
    const int width = k == st.curPhase ? 2 : 1;
    pen(4, width);
    p.drawLine(QPointF(col, 620), QPointF(col, 601));
    pen(0, width);
    p.drawLine(QPointF(col, 600), QPointF(col, 601 - st.ventElev[static_cast<size_t>(k)]));
  }
}

void BM_RedrawNaive(benchmark::State& state) {
  Bench bench;
  QImage image(kWidthPx, kHeightPx, QImage::Format_RGB32);
  for (auto _ : state) {
    drawNaive(bench.program->st, image);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawNaive)->Unit(benchmark::kMicrosecond);

// Which layer shows at each pixel of the crowded section: the part of the redraw before any pixel
// is written.
void BM_FindLayerRows(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    LayerRows rows(bench.program->st, kWidthPx, kHeightPx);
    benchmark::DoNotOptimize(rows.keptRuns(0).data());
  }
}
BENCHMARK(BM_FindLayerRows)->Unit(benchmark::kMicrosecond);

void BM_FillPlot(benchmark::State& state) {
  QImage image(kWidthPx, kHeightPx, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(0xFF000000u);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillPlot)->Unit(benchmark::kMicrosecond);

// The same fill, but into two images in turn, as the redraw does (it paints the image the screen
// showed before the last one): the price of a picture that has left the cache.
void BM_FillPlotInTurn(benchmark::State& state) {
  QImage images[2] = {QImage(kWidthPx, kHeightPx, QImage::Format_RGB32),
                      QImage(kWidthPx, kHeightPx, QImage::Format_RGB32)};
  int turn = 0;
  for (auto _ : state) {
    QImage& image = images[turn ^= 1];
    image.fill(0xFF000000u);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillPlotInTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovan

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
