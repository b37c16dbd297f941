/*
 * Turns menu choices into simulation settings, check marks and status texts. Gravity and speed are
 * each a table whose rows tie a menu item to its value; the handler passes its row to the choose
 * function, which checks that item and clears the others. The reading aids are independent
 * switches, written to the settings at each toggle and read back by restoreReadingAids.
 */
#include "options/options.h"

#include "model/program.h"
#include "model/section.h"

namespace tovan {
namespace {

// `item` is a pointer to a member of Form, so the table can be constant and is applied to
// whichever form the program holds.
struct Gravity {
  Control Form::*item;
  double g;  // m/s²
  const char* status;
};

// The Moon's surface gravity is 1.62 m/s².
constexpr Gravity kGravities[] = {{&Form::mnuG8, 8 * 9.8, TOVAN_TEXT("Tovan", "8X Earth Gravity")},
                                  {&Form::mnuG4, 4 * 9.8, TOVAN_TEXT("Tovan", "4X Earth Gravity")},
                                  {&Form::mnuG2, 2 * 9.8, TOVAN_TEXT("Tovan", "2X Earth Gravity")},
                                  {&Form::mnuGearth, 9.8, TOVAN_TEXT("Tovan", "Earth Gravity")},
                                  {&Form::mnuGvenus, 8.77, TOVAN_TEXT("Tovan", "Venus Gravity")},
                                  {&Form::mnuGmars, 3.73, TOVAN_TEXT("Tovan", "Mars Gravity")},
                                  {&Form::mnuGmoon, 1.62, TOVAN_TEXT("Tovan", "Moon Gravity")}};

struct Speed {
  Control Form::*item;
  float factor;
  const char* status;
};

constexpr Speed kSpeeds[] = {{&Form::mnuFast, 3.0f, TOVAN_TEXT("Tovan", "Fast Speed")},
                             {&Form::mnuInter, 1.0f, TOVAN_TEXT("Tovan", "Normal Speed")},
                             {&Form::mnuSlow, 0.33f, TOVAN_TEXT("Tovan", "Slow Speed")}};

// `choice` has to be an element of kGravities itself, because the check mark is set by comparing
// addresses; a copy would leave every item unchecked.
void chooseGravity(Program& program, const Gravity& choice) {
  Form& f = program.form;
  // From m/s² to elevation units of 20 m: Earth's 9.8 becomes 0.49.
  program.st.gravity = static_cast<float>(choice.g / 20.0);
  for (const Gravity& g : kGravities) (f.*(g.item)).setChecked(&g == &choice);
  f.gravityPanel.setText(choice.status);
}

// Like chooseGravity, needs an element of its own table, kSpeeds.
void chooseSpeed(Program& program, const Speed& choice) {
  Form& f = program.form;
  program.st.speedFactor = choice.factor;
  for (const Speed& s : kSpeeds) (f.*(s.item)).setChecked(&s == &choice);
  if (choice.item == &Form::mnuFast) {
    // Fast runs silent: the sounds could not keep up.
    f.mnuSound.setChecked(false);
    // Leaving Fast enables the item again but does not bring its check mark back; the user turns
    // the sound on anew.
    f.mnuSound.setEnabled(false);
  } else {
    // Without a sound output there is nothing to turn on.
    f.mnuSound.setEnabled(program.sv.sound->outputDeviceCount() > 0);
  }
  f.speedPanel.setText(choice.status);
}

// The reading aids keep their check marks from one start to the next.
struct ReadingAid {
  Control Form::*item;
  const char* key;
};

constexpr ReadingAid kReadingAids[] = {{&Form::mnuElev, "ElevationScale"},
                                       {&Form::mnuBound, "LayerBoundaries"},
                                       {&Form::mnuPatterns, "Patterns"}};
constexpr const char* kAidsSection = "Options";

// Flips the mark first, since both the stored value and the repaint come after the new state.
void toggleReadingAid(Program& program, const ReadingAid& aid) {
  Control& item = program.form.*(aid.item);
  item.setChecked(!item.checked());
  program.sv.settings->write(program.st.settingsApp, kAidsSection, aid.key,
                             item.checked() ? "1" : "0");
  repaintSection(program);
}

}  // namespace

// Neither writes the settings nor repaints. A missing key clears the mark, whatever it was before.
void restoreReadingAids(Program& program) {
  for (const ReadingAid& aid : kReadingAids) {
    const auto stored = program.sv.settings->read(program.st.settingsApp, kAidsSection, aid.key);
    (program.form.*(aid.item)).setChecked(stored && *stored == "1");
  }
}

void connectOptionHandlers(Program& program) {
  Form& f = program.form;
  f.mnuSound.setHandler([&f] { f.mnuSound.setChecked(!f.mnuSound.checked()); });
  // Capturing `g` by reference is sound because the tables have static storage and outlive the
  // handlers; the loops over kSpeeds and kReadingAids rely on the same.
  for (const Gravity& g : kGravities)
    (f.*(g.item)).setHandler([&program, &g] { chooseGravity(program, g); });
  for (const Speed& s : kSpeeds)
    (f.*(s.item)).setHandler([&program, &s] { chooseSpeed(program, s); });
  // The legend takes the place of the Tectonic and Change panels, so both are hidden before it is
  // shown.
  f.mnuLedg.setHandler([&f] {
    f.Tectonic.setVisible(false);
    f.Change.setVisible(false);
    f.Legend.setVisible(true);
  });
  for (const ReadingAid& aid : kReadingAids)
    (f.*(aid.item)).setHandler([&program, &aid] { toggleReadingAid(program, aid); });
}

}  // namespace tovan
