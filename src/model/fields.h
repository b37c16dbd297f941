// The window model's field helpers: a field's number as the panels read it, and the kind items of
// the Parameters menu with the rules that check one of them and that make the menu static.
#pragma once

#include <array>

namespace tovan {

class Control;
struct Form;

// A field's number in single precision, as the panels compare and store it.
float fieldValue(const Control& field);

// Whether a field's number fits single precision. One that does not (beyond about 3.4e38) would
// be infinite: no handler takes it into the record, and OK refuses it.
bool fitsSingle(const Control& field);

// The eight items of the Parameters menu that choose what Erupt runs; at most one is checked.
std::array<Control*, 8> kindItems(Form& form);

// Checks `item` and unchecks the other seven kind items.
void chooseOnly(Form& form, Control& item);

// The menu state of static eruptions: only the kinds that can erupt without a new layer.
void applyStaticMenuState(Form& form);

}  // namespace tovan
