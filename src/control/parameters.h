// The Parameters menu and the two parameter panels: choosing what Erupt runs, the field
// handling that keeps the model in step with typing, and the two OK buttons that commit.
#pragma once

namespace tovan {

struct Program;
class Control;
struct Form;
struct KindRow;
struct SimState;

// Attaches the handlers of the Parameters menu, the Static Eruption item, the panels' fields,
// boxes and buttons.
void connectParameterHandlers(Program& program);

// The Parameters menu's enabling rule, run each time the menu opens.
void parametersMenuOpening(Program& program);

// The particle-count rule: `count` limited to 20..50, rounded, stored in nPart and shown.
void applyParticleRule(Program& program, float count);
// A tephra kind's particle count from the value its strength field set in the record.
float particleCount(const KindRow& row, const SimState& st);
// Whether a tephra kind's strength field value allows its caldera / diatreme box.
bool calderaBoxAllowed(const KindRow& row, float value);

// After a person's edit of `field` has disabled Erupt: the OK of the field's panel becomes the
// default button again, so that Enter checks the new values.
void offerOk(Form& form, const Control& field);

void eruptionOk(Program& program);
void tectonicOk(Program& program);
void strengthChanged(Program& program);
// The end of an edit of the strength field: the Heim warning of a sector collapse, once an edit.
void strengthEditFinished(Program& program);

}  // namespace tovan
