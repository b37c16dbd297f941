// What each kind's row makes the handlers do, kind by kind, where the texts and their order are
// the program's own: the OK's messages and fields in the order a watching script sees them, and
// the message line after a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fakes.h"

namespace tovan {
namespace {

// The changes of the message line, the strength and the particle fields, in order.
struct Watch {
  Form& f;
  std::vector<std::string> seen;
  std::string message, strength, particles;
  explicit Watch(Form& form)
      : f(form),
        message(form.messageLine.text()),
        strength(form.txtStr.text()),
        particles(form.txtPart.text()) {
    f.observer = [this](Control& c) {
      note(c, f.messageLine, message, "message");
      note(c, f.txtStr, strength, "txtStr");
      note(c, f.txtPart, particles, "txtPart");
    };
  }
  ~Watch() { f.observer = nullptr; }
  void note(const Control& c, const Control& field, std::string& last, const char* name) {
    if (&c != &field || c.text() == last) return;
    last = c.text();
    seen.push_back(std::string(name) + " " + last);
  }
};

TEST(KindRows, EachTephraKindsOkChangesItsFieldsAndMessageInItsOwnOrder) {
  struct Case {
    Control Form::*item;
    const char* strength;  // typed before OK, then 80 particles
    std::vector<std::string> seen;
  } cases[] = {
      // A strength OK limits: the limited value, the particles it gives, and the message where
      // the kind names it.
      {&Form::mnuStrom,
       "3",
       {"txtStr 2.00", "txtPart 50", "message Strombolian (Scoria) Eruption"}},
      {&Form::mnuPlin, "1.5", {"txtStr 1.00", "txtPart 50", "message Plinian (Pumice) Eruption"}},
      {&Form::mnuPfs,
       "0.9",
       {"message Pyroclastic Flow/Surge Eruption", "txtStr 0.80", "txtPart 50"}},
      // A strength already in range and as OK shows it: only the particles are capped.
      {&Form::mnuStrom, "1.00", {"txtPart 50", "message Strombolian (Scoria) Eruption"}},
      {&Form::mnuPlin, "1.00", {"message Plinian (Pumice) Eruption", "txtPart 50"}},
      {&Form::mnuPfs, "0.40", {"message Pyroclastic Flow/Surge Eruption", "txtPart 50"}},
  };
  for (const Case& c : cases) {
    test::TestRig rig;
    rig.start();
    rig.st().speedCal = 100;
    Form& f = rig.form();
    test::chooseKind(f, f.*c.item);
    f.txtStr.setText(c.strength);
    f.txtPart.setText("80");
    Watch watch(f);
    f.Command1.click();
    EXPECT_EQ(watch.seen, c.seen) << f.Change.caption() << " " << c.strength;
    EXPECT_TRUE(f.cmdErupt.enabled());
  }
}

TEST(KindRows, EachEruptionsRunEndsOfferingToContinueWithItsKind) {
  struct Case {
    Control Form::*item;
    const char* label;
  } cases[] = {
      {&Form::mnuLava, "Lava Eruption"},
      {&Form::mnuDome, "Dome Eruption"},
      {&Form::mnuStrom, "Strombolian Eruption"},
      {&Form::mnuPlin, "Plinian Eruption"},
      {&Form::mnuPfs, "Pyroclastic Surge/Flow Eruption"},
  };
  for (const Case& c : cases) {
    test::TestRig rig;
    rig.start();
    rig.st().speedCal = 100;
    Form& f = rig.form();
    test::chooseKind(f, f.*c.item);
    f.Command1.click();
    test::eruptFor(rig, 1);
    EXPECT_EQ(f.messageLine.text(), std::string("Select Parameters or Continue with ") + c.label);
  }
}

}  // namespace
}  // namespace tovan
