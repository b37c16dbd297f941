/*
 * Handles two display choices that end in a repaint of the section: the energy line, a plain
 * switch, and the vertical exaggeration, one factor out of a table.
 */
#include "options/view_options.h"

#include <string>

#include "model/overlays.h"
#include "model/program.h"
#include "model/section.h"

namespace tovan {
namespace {

constexpr const char* kSection = "Options";
constexpr const char* kExaggerationKey = "VerticalExaggeration";

// Checks the one item whose factor matches; a factor missing from the table would leave them all
// unchecked.
void chooseExaggeration(Program& program, int factor) {
  for (const ExaggerationItem& item : kExaggerationItems)
    (program.form.*(item.item)).setChecked(item.factor == factor);
  program.sv.settings->write(program.st.settingsApp, kSection, kExaggerationKey,
                             std::to_string(factor));
  repaintSection(program);
}

}  // namespace

void connectViewOptionHandlers(Program& program) {
  Form& f = program.form;
  f.mnuEnergy.setHandler([&program] {
    // This mark is not written to the settings, unlike the exaggeration.
    Control& item = program.form.mnuEnergy;
    item.setChecked(!item.checked());
    repaintSection(program);
  });
  for (const ExaggerationItem& item : kExaggerationItems)
    (f.*(item.item)).setHandler([&program, &item] { chooseExaggeration(program, item.factor); });
}

void restoreExaggeration(Program& program) {
  const auto stored = program.sv.settings->read(program.st.settingsApp, kSection, kExaggerationKey);
  // Stays 1 unless the stored text equals a factor's digits exactly: "5" is taken, "5.0" is not.
  int factor = 1;
  for (const ExaggerationItem& item : kExaggerationItems)
    if (stored && *stored == std::to_string(item.factor)) factor = item.factor;
  for (const ExaggerationItem& item : kExaggerationItems)
    (program.form.*(item.item)).setChecked(item.factor == factor);
}

}  // namespace tovan
