/*
 * Turns field text into numbers and sets the checks and enabled states of the Parameters menu,
 * taking the kinds from the kind table.
 */
#include "model/fields.h"

#include "model/form.h"
#include "model/kind_table.h"
#include "platform/numbers.h"

namespace tovan {

float fieldValue(const Control& field) {
  return static_cast<float>(fieldNumber(field.text()));
}

bool fitsSingle(const Control& field) {
  return !overflowsSingle(field.text());
}

std::array<Control*, 8> kindItems(Form& f) {
  // The table's six rows plus Tectonic and Auto fill the array exactly; a seventh kind stops the
  // build here instead of writing past its end.
  static_assert(kKindCount + 2 == 8);
  std::array<Control*, 8> items{};
  size_t i = 0;
  for (const KindRow& row : kindRows()) items[i++] = &(f.*row.item);
  items[i++] = &f.mnuTec;
  items[i] = &f.mnuAuto;
  return items;
}

void chooseOnly(Form& f, Control& chosen) {
  for (Control* item : kindItems(f)) item->setChecked(item == &chosen);
}

void applyStaticMenuState(Form& f) {
  for (const KindRow& row : kindRows()) (f.*row.item).setEnabled(row.runsStatic);
  f.mnuTec.setEnabled(false);
  f.mnuAuto.setEnabled(true);
  f.mnuStatic.setChecked(true);
}

}  // namespace tovan
