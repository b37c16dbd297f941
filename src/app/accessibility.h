// What assistive tools (a screen reader) are told about each control: an accessible name, the
// text a person sees or the label beside a field, and a description of what it is for. Every text
// of it is in accessibility.cpp, in plain English.
#pragma once

#include <QString>

class QWidget;

namespace tovan {

class Control;

// The label panel that names a field or combo box: the one on its row, to its left; null when
// none.
const Control* fieldLabel(const Control& field);

// Gives the widget of `control` its accessible name and description.
void describeForAssistiveTools(const Control& control, QWidget* widget);

// The section's name for assistive tools; its description is the readout at the keyboard's
// column.
QString sectionAccessibleName();
// The drill core window's table, strip log and the window itself.
void describeDrillCore(QWidget* window, QWidget* table, QWidget* strip);

}  // namespace tovan
