// Builds Qt widgets for the controls of the window model and keeps them in step with it: a
// change of the model is mirrored into its widget with the widget's signals blocked, and a
// person's typing and clicks become the same model calls that code makes.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <unordered_map>

#include "platform/controls.h"
#include "platform/texts.h"

namespace tovan {

class QtPlot;

constexpr int kTwipsPerPixel = 15;
inline int px(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
QColor paletteColor(int index);
// The window's fonts, by pixel size: an Arial-metric sans serif, as narrow as the layout expects.
QFont uiFont(int pixels, bool bold = true, const char* family = "Liberation Sans");

class WidgetMap {
 public:
  // Builds the widget of `control` and of everything inside it under `parent`; the drawing
  // surface becomes `plotWidget`, made by the caller.
  QWidget* build(Control& control, QWidget* parent,
                 const std::function<QWidget*(Control&, QWidget*)>& special = {});
  // Mirrors the model's state of `control` into its widget, if it has one. False when none.
  bool mirror(Control& control);
  QWidget* widget(const Control& control) const;
  void add(const Control& control, QWidget* widget) { widgets_[&control] = widget; }
  // The main window's zoom (1 to 2.5): its controls' places and sizes grow by it; the other
  // windows keep theirs. The widgets under Main are laid out again at once.
  void setZoom(double zoom);
  double zoom() const { return zoom_; }
  // Twips in pixels for a control, at the zoom when it lies in the main window.
  int pixels(const Control& control, int twips) const;

  // The texts in the language the window speaks: the model keeps the English source texts,
  // the widgets show them translated (a composed text as a whole, with its arguments).
  void setTranslator(const Translator* texts) { texts_ = texts; }
  const Translator& texts() const;
  QString caption(const Control& control) const;
  QString text(const Control& control) const;
  QString item(const std::string& item) const;

 private:
  QWidget* make(Control& control, QWidget* parent);
  std::unordered_map<const Control*, QPointer<QWidget>> widgets_;
  double zoom_ = 1.0;
  const Translator* texts_ = nullptr;
};

// Sets `widget`'s font and its children's to the size they were made with times `zoom`.
void zoomFonts(QWidget* widget, double zoom);

}  // namespace tovan
