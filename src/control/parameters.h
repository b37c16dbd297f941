// The Parameters menu and the two parameter panels: choosing what Erupt runs, the field
// handling that keeps the model in step with typing, and the two OK buttons that commit.
#pragma once

#include <array>

namespace tovan {

struct Core;
class Control;
struct Form;

// Attaches the handlers of the Parameters menu, the Static Eruption item, the panels' fields,
// boxes and buttons.
void connectParameterHandlers(Core& core);

// The eight items of the Parameters menu that choose what Erupt runs; at most one is checked.
std::array<Control*, 8> kindItems(Form& form);

// Checks `item` and unchecks the other seven kind items.
void chooseOnly(Form& form, Control& item);

// The menu state of static eruptions: only the kinds that can erupt without a new layer.
void applyStaticMenuState(Form& form);

// The Parameters menu's enabling rule, run each time the menu opens.
void parametersMenuOpening(Core& core);

// A field's number in single precision, as the panels compare and store it.
float fieldValue(const Control& field);

// Whether a field's number fits single precision. One that does not (beyond about 3.4e38) would
// be infinite: no handler takes it into the record, and OK refuses it.
bool fitsSingle(const Control& field);

// The particle-count rule: `count` limited to 20..50, rounded, stored in nPart and shown.
void applyParticleRule(Core& core, float count);

// After a person's edit of `field` has disabled Erupt: the OK of the field's panel becomes the
// default button again, so that Enter checks the new values.
void offerOk(Form& form, const Control& field);

void eruptionOk(Core& core);
void tectonicOk(Core& core);
void strengthChanged(Core& core);
// The end of an edit of the strength field: the Heim warning of a sector collapse, once an edit.
void strengthEditFinished(Core& core);

}  // namespace tovan
