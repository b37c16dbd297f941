#include "options/options.h"

#include "model/core.h"
#include "model/section.h"

namespace tovan {
namespace {

struct Gravity {
  Control Form::*item;
  double g;  // m/s²
  const char* status;
};

// The Moon's surface gravity is 1.62 m/s².
constexpr Gravity kGravities[] = {
    {&Form::mnuG8, 8 * 9.8, "8X Earth Gravity"}, {&Form::mnuG4, 4 * 9.8, "4X Earth Gravity"},
    {&Form::mnuG2, 2 * 9.8, "2X Earth Gravity"}, {&Form::mnuGearth, 9.8, "Earth Gravity"},
    {&Form::mnuGvenus, 8.77, "Venus Gravity"},   {&Form::mnuGmars, 3.73, "Mars Gravity"},
    {&Form::mnuGmoon, 1.62, "Moon Gravity"}};

struct Speed {
  Control Form::*item;
  float factor;
  const char* status;
};

constexpr Speed kSpeeds[] = {{&Form::mnuFast, 3.0f, "Fast Speed"},
                             {&Form::mnuInter, 1.0f, "Normal Speed"},
                             {&Form::mnuSlow, 0.33f, "Slow Speed"}};

void chooseGravity(Core& core, const Gravity& choice) {
  Form& f = core.form;
  core.st.gravity = static_cast<float>(choice.g / 20.0);
  for (const Gravity& g : kGravities) (f.*(g.item)).setChecked(&g == &choice);
  f.gravityPanel.setText(choice.status);
}

void chooseSpeed(Core& core, const Speed& choice) {
  Form& f = core.form;
  core.st.speedFactor = choice.factor;
  for (const Speed& s : kSpeeds) (f.*(s.item)).setChecked(&s == &choice);
  if (choice.item == &Form::mnuFast) {
    // Fast runs silent: the sounds could not keep up.
    f.mnuSound.setChecked(false);
    f.mnuSound.setEnabled(false);
  } else {
    // Without a sound output there is nothing to turn on.
    f.mnuSound.setEnabled(core.sv.sound->outputDeviceCount() > 0);
  }
  f.speedPanel.setText(choice.status);
}

// The reading aids keep their check marks from one start to the next.
struct ReadingAid {
  Control Form::*item;
  const char* key;
};

constexpr ReadingAid kReadingAids[] = {{&Form::mnuElev, "ElevationScale"},
                                       {&Form::mnuBound, "LayerBoundaries"}};
constexpr const char* kAidsSection = "Options";

void toggleReadingAid(Core& core, const ReadingAid& aid) {
  Control& item = core.form.*(aid.item);
  item.setChecked(!item.checked());
  core.sv.settings->write(core.st.settingsApp, kAidsSection, aid.key, item.checked() ? "1" : "0");
  repaintSection(core);
}

}  // namespace

void restoreReadingAids(Core& core) {
  for (const ReadingAid& aid : kReadingAids) {
    const auto stored = core.sv.settings->read(core.st.settingsApp, kAidsSection, aid.key);
    (core.form.*(aid.item)).setChecked(stored && *stored == "1");
  }
}

void connectOptionHandlers(Core& core) {
  Form& f = core.form;
  f.mnuSound.setHandler([&f] { f.mnuSound.setChecked(!f.mnuSound.checked()); });
  for (const Gravity& g : kGravities)
    (f.*(g.item)).setHandler([&core, &g] { chooseGravity(core, g); });
  for (const Speed& s : kSpeeds) (f.*(s.item)).setHandler([&core, &s] { chooseSpeed(core, s); });
  f.mnuLedg.setHandler([&f] {
    f.Tectonic.setVisible(false);
    f.Change.setVisible(false);
    f.Legend.setVisible(true);
  });
  for (const ReadingAid& aid : kReadingAids)
    (f.*(aid.item)).setHandler([&core, &aid] { toggleReadingAid(core, aid); });
}

}  // namespace tovan
