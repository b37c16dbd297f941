// The drill core of one column: a strip log drawn to scale, each band in the colour the section
// draws it, beside a table of layer, kind, top and thickness; Copy puts the table on the clipboard
// as CSV. One window, moved to whichever column was drilled last; it follows the section as it is
// redrawn.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "model/core_sample.h"

class QTableWidget;
class QPushButton;

namespace tovan {

struct SimState;

// The strip log: the bands from the surface (top) down, to scale, the basement a short stub below
// them; a metre scale at its left. The band of the selected row is marked at both sides.
class StripLog : public QWidget {
 public:
  explicit StripLog(QWidget* parent);
  void setBands(std::vector<CoreBand> bands);
  void setSelected(int band) {
    selected_ = band;
    update();
  }
  // The rectangle the bands are drawn in, in the widget's pixels.
  QRect stripRect() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<CoreBand> bands_;
  int selected_ = -1;
};

class DrillCoreWindow : public QDialog {
 public:
  DrillCoreWindow(const SimState& st, QWidget* parent);

  // Drills `column` (kept in 1 to 1280) and shows the window; the first time, `placer` puts it
  // in its place on the screen.
  void showColumn(int column);
  void setPlacer(std::function<void(QWidget&)> placer) { placer_ = std::move(placer); }
  // Drills the same column again: the section has changed.
  void refresh();
  int column() const { return column_; }
  const std::vector<CoreRow>& rows() const { return rows_; }
  // What Copy puts on the clipboard.
  QString csv() const;

  StripLog* strip() const { return strip_; }
  QTableWidget* table() const { return table_; }
  QPushButton* copyButton() const { return copy_; }

 private:
  const SimState& st_;
  std::function<void(QWidget&)> placer_;
  bool placed_ = false;
  int column_ = 640;
  std::vector<CoreRow> rows_;
  StripLog* strip_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace tovan
