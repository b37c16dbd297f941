// A legend swatch: its deposit's colour, and while Options > Patterns is checked the deposit's
// pattern over it, at the scale the section shows it now.
#pragma once

#include <QFrame>

namespace tovan {

class Control;
class QtPlot;

class PatternSwatch : public QFrame {
 public:
  // `swatch` gives the colour, `patterns` the menu item that turns the patterns on.
  PatternSwatch(const Control& swatch, const Control& patterns, const QtPlot& plot,
                QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const Control& swatch_;
  const Control& patterns_;
  const QtPlot& plot_;
};

}  // namespace tovan
