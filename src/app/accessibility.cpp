#include "app/accessibility.h"

#include <QAccessible>
#include <QWidget>
#include <cstring>
#include <string>

#include "platform/controls.h"
#include "platform/qt/qt_services.h"

namespace tovan {
namespace {

// Names for controls that show no text of their own, and what each control is for.
struct Told {
  const char* control;
  const char* name;  // null: the caption, or the label beside a field
  const char* description;
};

constexpr Told kTold[] = {
    {"StatusBar2.1", "Message line", "What to do next, the chosen eruption and file messages"},
    {"StatusBar2.2", "Activity", "What the program is doing: dormant, or the phase and burst"},
    {"StatusBar1.1", "Date", "Today's date"},
    {"StatusBar1.2", "Time", "The time of day"},
    {"StatusBar1.3", "File", "The topographic file the section was read from or saved to"},
    {"StatusBar1.4", "Mode", "Manual or automatic eruptions"},
    {"StatusBar1.5", "Speed", "The animation speed"},
    {"StatusBar1.6", "Gravity", "The gravity the eruptions feel"},
    {"Change", nullptr, "The values of the chosen eruption, checked and committed by OK"},
    {"panErupt", "Eruption values", "Location, strength, wind and particles of the eruption"},
    {"panTephra", "Tephra options", "Directed blast and caldera or diatreme choices"},
    {"panCol", "Collapse scarp", "Where the scarp of a sector collapse begins and ends"},
    {"txtLoc", nullptr, "The vent's distance from the left edge of the section, in km"},
    {"txtStr", nullptr, "The eruption's strength, or the Heim coefficient of a collapse"},
    {"txtWind", nullptr, "The wind speed in metres a second; negative blows to the left"},
    {"txtPart", nullptr, "How many particles each burst throws"},
    {"txtCtop", nullptr, "The distance in km of the scarp's top"},
    {"txtCbase", nullptr, "The distance in km of the scarp's base"},
    {"chkDirected", nullptr, "A blast directed sideways instead of straight up"},
    {"chkCaldDiat", nullptr, "Ends the eruption with a caldera collapse or a diatreme"},
    {"CaldStyle", "Caldera style", "The kind of caldera or diatreme that ends the eruption"},
    {"Command1", nullptr, "Checks the values and commits them; then Erupt runs them"},
    {"Command3", nullptr, "Closes the panel"},
    {"Legend", nullptr, "The colours of the deposits in the section"},
    {"Tectonic", nullptr, "The values of a tectonic step, checked and committed by OK"},
    {"panTec", "Tectonic process", "Faulting or erosion"},
    {"opFault", nullptr, "A fault moves the layers"},
    {"opErode", nullptr, "Erosion wears the surface down and lays sediments"},
    {"panFault", "Fault values", "Location, magnitude, dip and side of the fault"},
    {"txtTloc", nullptr, "The fault's distance from the left edge, in km"},
    {"txtMag", nullptr, "How far the fault moves the ground"},
    {"txtDip", nullptr, "The fault's slant, from -5 to 5"},
    {"Down", "Side that drops", "Which side of the fault goes down"},
    {"Command2", nullptr, "Checks the values and commits them; then Erupt runs them"},
    {"Command4", nullptr, "Closes the panel"},
    {"cmdErupt", nullptr, "Runs the chosen eruption, a layer a turn, until Halt"},
    {"cmdHalt", nullptr, "Stops the run at its next chance"},
};

constexpr const char* kLabelDescription = "Names the box beside it";
constexpr const char* kPanelDescription = "A group of controls";
constexpr const char* kSwatchName = "%1 colour %2";
constexpr const char* kSwatchOnlyName = "%1 colour";
constexpr const char* kSwatchDescription = "A colour of %1 deposits in the section";
constexpr const char* kSection = "Cross-section";
constexpr const char* kCoreWindow = "Drill core";
constexpr const char* kCoreWindowDescription = "The layers of the drilled column, top down";
constexpr const char* kCoreTable = "Drill core table";
constexpr const char* kCoreTableDescription =
    "One row a band from the surface down: layer, kind, top and thickness";
constexpr const char* kCoreStrip = "Strip log";
constexpr const char* kCoreStripDescription = "The bands of the core drawn to scale";

const Told* toldOf(const Control& c) {
  for (const Told& t : kTold)
    if (c.name() == t.control) return &t;
  return nullptr;
}

// The caption without its access-key marks.
QString plain(const std::string& caption) {
  QString text = qs(caption);
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text.simplified();
}

}  // namespace

const Control* fieldLabel(const Control& field) {
  if (!field.parent()) return nullptr;
  const Control* best = nullptr;
  for (const Control* c : field.parent()->children()) {
    if (c->kind() != Kind::Panel || !c->children().empty() || c->caption().empty()) continue;
    if (c->rect().left >= field.rect().left) continue;
    if (std::abs(c->rect().top - field.rect().top) > 60) continue;
    if (!best || c->rect().left > best->rect().left) best = c;
  }
  return best;
}

namespace {

// The legend's name panel a swatch stands beside, and whether it is its first or second colour.
const Control* legendNameOf(const Control& swatch, int& which) {
  const Control* best = nullptr;
  for (const Control* c : swatch.parent()->children()) {
    if (c->kind() != Kind::Panel || c->rect().left >= swatch.rect().left) continue;
    const int top = c->rect().top, bottom = top + c->rect().height;
    if (swatch.rect().top < top || swatch.rect().top >= bottom) continue;
    // The nearest to its left, and of those the lowest that begins above it: the panels overlap
    // by a few twips.
    if (!best || c->rect().left > best->rect().left ||
        (c->rect().left == best->rect().left && top > best->rect().top))
      best = c;
  }
  // A name panel one row high has one colour; a taller one two, a row each.
  if (best)
    which = best->rect().height <= 300 ? 0 : swatch.rect().top > best->rect().top + 60 ? 2 : 1;
  return best;
}

void tell(QWidget* w, const QString& name, const QString& description) {
  if (w->accessibleName() != name) w->setAccessibleName(name);
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

}  // namespace

void describeForAssistiveTools(const Control& c, QWidget* w) {
  if (!w || c.kind() == Kind::Window || c.kind() == Kind::Picture) return;
  const Told* told = toldOf(c);
  QString name = told && told->name ? QString::fromLatin1(told->name) : plain(c.caption());
  QString description = told ? QString::fromLatin1(told->description) : QString();
  switch (c.kind()) {
    case Kind::TextField:
    case Kind::ComboBox:
      if (!(told && told->name))
        if (const Control* label = fieldLabel(c)) name = plain(label->caption());
      break;
    case Kind::Swatch: {
      int which = 1;
      if (const Control* deposit = c.parent() ? legendNameOf(c, which) : nullptr) {
        name = which == 0
                   ? QString::fromLatin1(kSwatchOnlyName).arg(plain(deposit->caption()))
                   : QString::fromLatin1(kSwatchName).arg(plain(deposit->caption())).arg(which);
        description = QString::fromLatin1(kSwatchDescription).arg(plain(deposit->caption()));
      }
      break;
    }
    case Kind::Panel:
      if (description.isEmpty())
        description =
            QString::fromLatin1(c.children().empty() ? kLabelDescription : kPanelDescription);
      break;
    default:
      break;
  }
  if (name.isEmpty()) name = qs(c.name());
  if (description.isEmpty()) description = name;
  tell(w, name, description);
}

QString sectionAccessibleName() {
  return QString::fromLatin1(kSection);
}

void describeDrillCore(QWidget* window, QWidget* table, QWidget* strip) {
  tell(window, QString::fromLatin1(kCoreWindow), QString::fromLatin1(kCoreWindowDescription));
  tell(table, QString::fromLatin1(kCoreTable), QString::fromLatin1(kCoreTableDescription));
  tell(strip, QString::fromLatin1(kCoreStrip), QString::fromLatin1(kCoreStripDescription));
}

}  // namespace tovan
