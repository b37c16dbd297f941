/*
 * Gives widgets the names and descriptions that screen readers speak, in the chosen language. A
 * control's name comes from a table keyed by control name, or else from its caption, the label
 * beside it or the legend panel a swatch stands next to. Those neighbours are found by comparing
 * rectangles among the children of the same parent, so moving controls in the layout can change
 * what is spoken. Texts stay untranslated in the tables and are looked up at each call, so calling
 * again after a language change replaces the old wording. Everything reaches the widgets through
 * one helper that writes only what differs.
 */
#include "app/accessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>
#include <cstring>
#include <string>

#include "platform/controls.h"
#include "platform/qt/qt_services.h"

namespace tovan {
namespace {

// Names for controls that show no text of their own, and what each control is for.
struct Told {
  // Compared exactly, case included, with the control's name(); a renamed control silently loses
  // its row.
  const char* control;
  const char* name;  // null: the caption, or the label beside a field
  // Must not be null: it is translated without a check whenever the row matches.
  const char* description;
};

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves the literal as it is. Its context
// has to stay "Tovan", the one the lookup uses, or the translation is not found.
constexpr Told kTold[] = {
    {"StatusBar2.1", QT_TRANSLATE_NOOP("Tovan", "Message line"),
     QT_TRANSLATE_NOOP("Tovan", "What to do next, the chosen eruption and file messages")},
    {"StatusBar2.2", QT_TRANSLATE_NOOP("Tovan", "Activity"),
     QT_TRANSLATE_NOOP("Tovan", "What the program is doing: dormant, or the phase and burst")},
    {"StatusBar1.1", QT_TRANSLATE_NOOP("Tovan", "Date"),
     QT_TRANSLATE_NOOP("Tovan", "Today's date")},
    {"StatusBar1.2", QT_TRANSLATE_NOOP("Tovan", "Time"),
     QT_TRANSLATE_NOOP("Tovan", "The time of day")},
    {"StatusBar1.3", QT_TRANSLATE_NOOP("Tovan", "File"),
     QT_TRANSLATE_NOOP("Tovan", "The topographic file the section was read from or saved to")},
    {"StatusBar1.4", QT_TRANSLATE_NOOP("Tovan", "Mode"),
     QT_TRANSLATE_NOOP("Tovan", "Manual or automatic eruptions")},
    {"StatusBar1.5", QT_TRANSLATE_NOOP("Tovan", "Speed"),
     QT_TRANSLATE_NOOP("Tovan", "The animation speed")},
    {"StatusBar1.6", QT_TRANSLATE_NOOP("Tovan", "Gravity"),
     QT_TRANSLATE_NOOP("Tovan", "The gravity the eruptions feel")},
    {"Change", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "The values of the chosen eruption, checked and committed by OK")},
    {"panErupt", QT_TRANSLATE_NOOP("Tovan", "Eruption values"),
     QT_TRANSLATE_NOOP("Tovan", "Location, strength, wind and particles of the eruption")},
    {"panTephra", QT_TRANSLATE_NOOP("Tovan", "Tephra options"),
     QT_TRANSLATE_NOOP("Tovan", "Directed blast and caldera or diatreme choices")},
    {"panCol", QT_TRANSLATE_NOOP("Tovan", "Collapse scarp"),
     QT_TRANSLATE_NOOP("Tovan", "Where the scarp of a sector collapse begins and ends")},
    {"txtLoc", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "The vent's distance from the left edge of the section, in km")},
    {"txtStr", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "The eruption's strength, or the Heim coefficient of a collapse")},
    {"txtWind", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "The wind speed in metres a second; negative blows to the left")},
    {"txtPart", nullptr, QT_TRANSLATE_NOOP("Tovan", "How many particles each burst throws")},
    {"txtCtop", nullptr, QT_TRANSLATE_NOOP("Tovan", "The distance in km of the scarp's top")},
    {"txtCbase", nullptr, QT_TRANSLATE_NOOP("Tovan", "The distance in km of the scarp's base")},
    {"chkDirected", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "A blast directed sideways instead of straight up")},
    {"chkCaldDiat", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "Ends the eruption with a caldera collapse or a diatreme")},
    {"CaldStyle", QT_TRANSLATE_NOOP("Tovan", "Caldera style"),
     QT_TRANSLATE_NOOP("Tovan", "The kind of caldera or diatreme that ends the eruption")},
    {"Command1", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "Checks the values and commits them; then Erupt runs them")},
    {"Command3", nullptr, QT_TRANSLATE_NOOP("Tovan", "Closes the panel")},
    {"Legend", nullptr, QT_TRANSLATE_NOOP("Tovan", "The colours of the deposits in the section")},
    {"Tectonic", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "The values of a tectonic step, checked and committed by OK")},
    {"panTec", QT_TRANSLATE_NOOP("Tovan", "Tectonic process"),
     QT_TRANSLATE_NOOP("Tovan", "Faulting or erosion")},
    {"opFault", nullptr, QT_TRANSLATE_NOOP("Tovan", "A fault moves the layers")},
    {"opErode", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "Erosion wears the surface down and lays sediments")},
    {"panFault", QT_TRANSLATE_NOOP("Tovan", "Fault values"),
     QT_TRANSLATE_NOOP("Tovan", "Location, magnitude, dip and side of the fault")},
    {"txtTloc", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "The fault's distance from the left edge, in km")},
    {"txtMag", nullptr, QT_TRANSLATE_NOOP("Tovan", "How far the fault moves the ground")},
    {"txtDip", nullptr, QT_TRANSLATE_NOOP("Tovan", "The fault's slant, from -5 to 5")},
    {"Down", QT_TRANSLATE_NOOP("Tovan", "Side that drops"),
     QT_TRANSLATE_NOOP("Tovan", "Which side of the fault goes down")},
    {"Command2", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "Checks the values and commits them; then Erupt runs them")},
    {"Command4", nullptr, QT_TRANSLATE_NOOP("Tovan", "Closes the panel")},
    {"cmdErupt", nullptr,
     QT_TRANSLATE_NOOP("Tovan", "Runs the chosen eruption, a layer a turn, until Halt")},
    {"cmdHalt", nullptr, QT_TRANSLATE_NOOP("Tovan", "Stops the run at its next chance")},
};

constexpr const char* kLabelDescription = QT_TRANSLATE_NOOP("Tovan", "Names the box beside it");
constexpr const char* kPanelDescription = QT_TRANSLATE_NOOP("Tovan", "A group of controls");
// %1 takes the deposit's caption and %2 the colour's number, 1 or 2. Translations may reorder the
// markers but need both.
constexpr const char* kSwatchName = QT_TRANSLATE_NOOP("Tovan", "%1 colour %2");
constexpr const char* kSwatchOnlyName = QT_TRANSLATE_NOOP("Tovan", "%1 colour");
constexpr const char* kSwatchDescription =
    QT_TRANSLATE_NOOP("Tovan", "A colour of %1 deposits in the section");
constexpr const char* kSection = QT_TRANSLATE_NOOP("Tovan", "Cross-section");
constexpr const char* kCoreWindow = QT_TRANSLATE_NOOP("Tovan", "Drill core");
constexpr const char* kCoreWindowDescription =
    QT_TRANSLATE_NOOP("Tovan", "The layers of the drilled column, top down");
constexpr const char* kCoreTable = QT_TRANSLATE_NOOP("Tovan", "Drill core table");
constexpr const char* kCoreTableDescription = QT_TRANSLATE_NOOP(
    "Tovan", "One row a band from the surface down: layer, kind, top and thickness");
constexpr const char* kCoreStrip = QT_TRANSLATE_NOOP("Tovan", "Strip log");
constexpr const char* kCoreStripDescription =
    QT_TRANSLATE_NOOP("Tovan", "The bands of the core drawn to scale");

const Told* toldOf(const Control& c) {
  // A plain search in which the first matching row wins; a control without a row gives null, and
  // callers then fall back to its caption.
  for (const Told& t : kTold)
    if (c.name() == t.control) return &t;
  return nullptr;
}

// A text of the table above in the chosen language.
QString said(const char* text) {
  // Without a translation Qt returns the source text, so the English wording is the fallback.
  return QCoreApplication::translate("Tovan", text);
}

// The caption in the chosen language, without its access-key marks.
QString plain(const std::string& caption) {
  // The lookup comes before the marks are stripped, so the catalogue's source text must contain
  // the same ampersands as the caption.
  QString text = said(caption.c_str());
  // A doubled ampersand stands for a real one, so it is parked as \x01 before the single marks are
  // removed. "Ash && &Lava" becomes "Ash & Lava"; removing first would lose both kinds.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  // Trims the ends and turns line breaks and runs of spaces into single spaces.
  return text.simplified();
}

}  // namespace

// Finds the caption panel that labels a field: of the siblings starting to its left at about the
// same height, the one starting furthest right. Null if the field has no parent or nothing
// qualifies.
const Control* fieldLabel(const Control& field) {
  if (!field.parent()) return nullptr;
  const Control* best = nullptr;
  for (const Control* c : field.parent()->children()) {
    // A label is a panel with a caption and no children; a panel with children is a group, not a
    // label.
    if (c->kind() != Kind::Panel || !c->children().empty() || c->caption().empty()) continue;
    if (c->rect().left >= field.rect().left) continue;
    // For a field with its top at 500, labels with tops from 440 to 560 count as being on its row.
    if (std::abs(c->rect().top - field.rect().top) > 60) continue;
    if (!best || c->rect().left > best->rect().left) best = c;
  }
  return best;
}

namespace {

// The legend's name panel a swatch stands beside, and whether it is its first or second colour.
const Control* legendNameOf(const Control& swatch, int& which) {
  // The swatch must have a parent, which the caller checks first.
  const Control* best = nullptr;
  for (const Control* c : swatch.parent()->children()) {
    if (c->kind() != Kind::Panel || c->rect().left >= swatch.rect().left) continue;
    const int top = c->rect().top, bottom = top + c->rect().height;
    // The swatch's top must fall within the panel's height, the lower edge excluded, so a swatch
    // starting exactly there belongs to the next panel.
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
  // For a panel at top 300 and 600 high, a swatch at 330 gives 1 and one at 600 gives 2; a panel
  // 300 high or less gives 0. With no panel found, the caller's value is left alone.
  return best;
}

void tell(QWidget* w, const QString& name, const QString& description) {
  // Setting a name notifies assistive tools even if the text is the same, so unchanged texts are
  // skipped.
  if (w->accessibleName() != name) w->setAccessibleName(name);
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

}  // namespace

// Starts from the table row or caption, refines that by the kind of control, then fills whatever
// is still empty. It can be called repeatedly on the same widget.
void describeForAssistiveTools(const Control& c, QWidget* w) {
  if (!w || c.kind() == Kind::Window || c.kind() == Kind::Picture) return;
  const Told* told = toldOf(c);
  QString name = told && told->name ? said(told->name) : plain(c.caption());
  QString description = told ? said(told->description) : QString();
  switch (c.kind()) {
    case Kind::TextField:
    case Kind::ComboBox:
      // A name from the table outranks the neighbouring label; with neither, the field's own
      // caption stands.
      if (!(told && told->name))
        if (const Control* label = fieldLabel(c)) name = plain(label->caption());
      break;
    case Kind::Swatch: {
      int which = 1;
      // A swatch without a parent or a matching panel keeps the name and description worked out
      // above.
      if (const Control* deposit = c.parent() ? legendNameOf(c, which) : nullptr) {
        name = which == 0 ? said(kSwatchOnlyName).arg(plain(deposit->caption()))
                          : said(kSwatchName).arg(plain(deposit->caption())).arg(which);
        description = said(kSwatchDescription).arg(plain(deposit->caption()));
      }
      break;
    }
    case Kind::Panel:
      // A description from the table wins; otherwise a childless panel is described as a label and
      // one with children as a group.
      if (description.isEmpty())
        description = said(c.children().empty() ? kLabelDescription : kPanelDescription);
      break;
    default:
      break;
  }
  // As a last resort the control's internal name is spoken, untranslated, rather than nothing.
  if (name.isEmpty()) name = qs(c.name());
  // Has to follow the name's fallback, so that the description copies the final name.
  if (description.isEmpty()) description = name;
  tell(w, name, description);
}

QString sectionAccessibleName() {
  return said(kSection);
}

// All three widgets must exist, since they are used without a null check.
void describeDrillCore(QWidget* window, QWidget* table, QWidget* strip) {
  tell(window, said(kCoreWindow), said(kCoreWindowDescription));
  tell(table, said(kCoreTable), said(kCoreTableDescription));
  tell(strip, said(kCoreStrip), said(kCoreStripDescription));
}

}  // namespace tovan
