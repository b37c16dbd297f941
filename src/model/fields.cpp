#include "model/fields.h"

#include "model/form.h"
#include "platform/numbers.h"

namespace tovan {

float fieldValue(const Control& field) {
  return static_cast<float>(fieldNumber(field.text()));
}

bool fitsSingle(const Control& field) {
  return !overflowsSingle(field.text());
}

std::array<Control*, 8> kindItems(Form& f) {
  return {&f.mnuLava, &f.mnuDome, &f.mnuStrom, &f.mnuPlin,
          &f.mnuPfs,  &f.mnuCol,  &f.mnuTec,   &f.mnuAuto};
}

void chooseOnly(Form& f, Control& chosen) {
  for (Control* item : kindItems(f)) item->setChecked(item == &chosen);
}

void applyStaticMenuState(Form& f) {
  for (Control* item : {&f.mnuLava, &f.mnuDome, &f.mnuTec, &f.mnuCol}) item->setEnabled(false);
  for (Control* item : {&f.mnuStrom, &f.mnuPlin, &f.mnuPfs, &f.mnuAuto}) item->setEnabled(true);
  f.mnuStatic.setChecked(true);
}

}  // namespace tovan
