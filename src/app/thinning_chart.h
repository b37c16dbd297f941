// View > Thinning Chart: a tephra layer's thickness against the distance from its vent, on a
// logarithmic thickness axis, downwind and upwind as two series, each with its fitted straight
// line (exponential thinning), half-distance and R². Copy puts the points on the clipboard as
// CSV; the chart exports as PNG and SVG. It follows the section as it is redrawn.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "model/measures.h"

class QComboBox;
class QLabel;
class QPainter;

namespace tovan {

struct SimState;

// The chart of `t` in `area`, in black on white; the same drawing for the screen and the files.
void paintThinningChart(QPainter& painter, const QRectF& area, const Thinning& t);

class ThinningChartWindow : public QDialog {
 public:
  ThinningChartWindow(const SimState& st, QWidget* parent);
  // Reads the section again: the layers offered, and the chart of the one a person chose while
  // it is there, else of the youngest Plinian layer.
  void refresh();
  // The layer charted, 0 for none.
  int layer() const;
  void chooseLayer(int layer);
  // Charts `layer` as though a person picked it (a layer chosen in the drill core).
  void pickLayer(int layer) {
    picked_ = layer;
    chooseLayer(layer);
  }
  void copyCsv();
  // Writes the chart to `path` (.png or .svg); false when it could not.
  bool exportTo(const QString& path);

 private:
  void exportAs(const QString& filter, const QString& ending);
  const SimState& st_;
  QComboBox* layers_ = nullptr;
  QWidget* chart_ = nullptr;
  QLabel* fits_ = nullptr;
  std::optional<Thinning> thinning_;
  int picked_ = 0;  // the layer a person chose, 0 to follow the youngest Plinian layer
};

}  // namespace tovan
