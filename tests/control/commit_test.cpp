#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "control/parameters.h"
#include "fakes/fakes.h"

namespace tovan {
namespace {

struct Ok : test::StartedProgram {
  void SetUp() override {
    StartedProgram::SetUp();
    st.curPhase = 2;
  }
  std::string message() { return f.messageLine.text(); }
};

TEST_F(Ok, SuccessfulOkByKind) {
  struct Case {
    Control Form::*item;
    const char* str;
    EruptionKind kind;
    const char* message;
    const char* shown;
  } cases[] = {
      {&Form::mnuLava, "1.00", EruptionKind::BasalticLava, "Hawaiian (Basaltic) Lava Eruption",
       "1.00"},
      {&Form::mnuDome, "1.00", EruptionKind::SilicicDome, "Dome (Silicic) Lava Eruption", "1.00"},
      {&Form::mnuStrom, "3", EruptionKind::Strombolian, "Strombolian (Scoria) Eruption", "2.00"},
      {&Form::mnuStrom, "0.1", EruptionKind::Strombolian, "Strombolian (Scoria) Eruption", "0.20"},
      {&Form::mnuPlin, "1.5", EruptionKind::Plinian, "Plinian (Pumice) Eruption", "1.00"},
      {&Form::mnuPlin, "0.45", EruptionKind::Plinian, "Subplinian Eruption", "0.45"},
      {&Form::mnuPlin, "0.5", EruptionKind::Plinian, "Plinian (Pumice) Eruption", "0.50"},
      {&Form::mnuPfs, "0.7", EruptionKind::PyroclasticFlow, "Pyroclastic Flow/Surge Eruption",
       "0.70"},
      {&Form::mnuCol, "0.3", EruptionKind::SectorCollapse, "Sector Collapse Eruption", "0.3"},
  };
  for (const Case& c : cases) {
    f.txtStr.setText(c.str);
    choose(f.*(c.item));
    f.txtStr.setText(c.str);
    f.Command1.click();
    const std::string name = (f.*(c.item)).name() + " " + c.str;
    EXPECT_EQ(st.eruptKind, c.kind) << name;
    EXPECT_EQ(message(), c.message) << name;
    EXPECT_EQ(st.eruptStatus, c.message) << name;
    EXPECT_EQ(f.txtStr.text(), c.shown) << name;
    EXPECT_TRUE(f.cmdErupt.enabled() && f.cmdErupt.isDefault()) << name;
    EXPECT_FALSE(f.Command1.isDefault() || f.cmdHalt.enabled()) << name;
  }
}

TEST_F(Ok, StrengthAndParticleWriteBacks) {
  struct Case {
    const char *str, *part, *shownStr, *shownPart;
    float strength;
  } cases[] = {
      {"3", "25", "2.00", "50", 2.0f},       // the rewrite re-derives the count
      {"0.1", "25", "0.20", "20", 0.2f},     // 50 x 0.2 = 10, raised to 20
      {"0.5", "40", "0.50", "25", 0.5f},     // 0.5 becomes 0.50: the count follows
      {"0.50", "40", "0.50", "40", 0.5f},    // unchanged text: the typed count stands
      {"1.00", "80", "1.00", "50", 1.0f},    // capped
      {"1.00", "5", "1.00", "5", 1.0f},      // no lower limit here
      {"1.125", "30", "1.12", "50", 1.12f},  // half-way rounds to even on the stored value
  };
  choose(f.mnuStrom);
  for (const Case& c : cases) {
    f.txtStr.setText(c.str);
    f.txtPart.setText(c.part);
    f.Command1.click();
    EXPECT_EQ(f.txtStr.text(), c.shownStr) << c.str << " " << c.part;
    EXPECT_EQ(f.txtPart.text(), c.shownPart) << c.str << " " << c.part;
    EXPECT_FLOAT_EQ(st.strength, c.strength) << c.str << " " << c.part;
    EXPECT_EQ(std::to_string(st.nPart), c.shownPart);
  }
}

// Typing a strength re-derives the particle count by the kind's rule, limited to 20 to 50.
TEST_F(Ok, TypingAStrengthReDerivesTheParticleCount) {
  st.speedCal = 0.5f;
  struct Case {
    Control Form::*item;
    const char *typed, *count;
  } cases[] = {
      {&Form::mnuStrom, "0.6", "30"},  // 50 x 0.6
      {&Form::mnuStrom, "0.1", "20"},  // raised to 20
      {&Form::mnuStrom, "1.5", "50"},  // lowered to 50
      {&Form::mnuPfs, "0.2", "32"},    // 20 + 30 x 0.8 x 0.5
      {&Form::mnuPfs, "0.6", "26"},    // 20 + 30 x 0.4 x 0.5
      {&Form::mnuPlin, "0.9", "22"},   // 50 x 0.9 x 0.5 = 22.5, a tie to even
      {&Form::mnuPlin, "1.7", "42"},   // 42.5, to even
  };
  for (const Case& c : cases) {
    choose(f.*(c.item));
    f.txtStr.setText(c.typed);
    EXPECT_EQ(f.txtPart.text(), c.count) << (f.*(c.item)).name() << " " << c.typed;
    EXPECT_EQ(std::to_string(st.nPart), c.count);
  }
}

// Typing a strength sets the caldera box by the kind's threshold, and static eruptions never
// offer it.
TEST_F(Ok, TypingAStrengthOffersTheCalderaBoxByTheKindsThreshold) {
  struct Case {
    Control Form::*item;
    const char* typed;
    bool still, enabled;
  } cases[] = {
      {&Form::mnuStrom, "0.3", false, true}, {&Form::mnuStrom, "0.31", false, false},
      {&Form::mnuPlin, "0.5", false, true},  {&Form::mnuPlin, "0.49", false, false},
      {&Form::mnuPfs, "0.4", false, true},   {&Form::mnuPfs, "0.41", false, false},
      {&Form::mnuStrom, "0.3", true, false}, {&Form::mnuPlin, "0.5", true, false},
      {&Form::mnuPfs, "0.4", true, false},
  };
  for (const Case& c : cases) {
    f.mnuStatic.setChecked(c.still);
    choose(f.*(c.item));
    f.txtStr.setText("0.35");  // a start the typed value always changes
    f.txtStr.setText(c.typed);
    EXPECT_EQ(f.chkCaldDiat.enabled(), c.enabled)
        << (f.*(c.item)).name() << " " << c.typed << (c.still ? " static" : "");
  }
}

TEST_F(Ok, PyroclasticHeimLimitsKeepTheTypedStrength) {
  choose(f.mnuPfs);
  f.txtStr.setText("0.9");
  f.Command1.click();
  EXPECT_EQ(f.txtStr.text(), "0.80");
  EXPECT_FLOAT_EQ(st.heimCoef, 0.8f);
  EXPECT_FLOAT_EQ(st.strength, 0.9f);
  f.txtStr.setText("0.01");
  f.Command1.click();
  EXPECT_EQ(f.txtStr.text(), "0.05");
  EXPECT_FLOAT_EQ(st.heimCoef, 0.05f);
  EXPECT_FLOAT_EQ(st.strength, 0.01f);
}

TEST_F(Ok, VentAndScarpLocations) {
  struct Case {
    Control Form::*item;
    Control Form::*field;
    const char* value;
    const char* error;  // nullptr: accepted
    int column;
  } cases[] = {
      {&Form::mnuLava, &Form::txtLoc, "25.6", nullptr, 1280},
      {&Form::mnuLava, &Form::txtLoc, "0", nullptr, 0},
      {&Form::mnuLava, &Form::txtLoc, "25.61", "Please enter a valid vent location", 0},
      {&Form::mnuLava, &Form::txtLoc, "-0.1", "Please enter a valid vent location", 0},
      {&Form::mnuLava, &Form::txtLoc, "1e30", "Please enter a valid vent location", 0},
      {&Form::mnuCol, &Form::txtCtop, "0.5", "Please enter a valid scarp top location", 0},
      {&Form::mnuCol, &Form::txtCtop, "1", nullptr, 50},
      {&Form::mnuCol, &Form::txtCtop, "25.6", nullptr, 1280},
      {&Form::mnuCol, &Form::txtCbase, "26", "Please enter a valid scarp base location", 0},
  };
  for (const Case& c : cases) {
    test::TestRig fresh;
    fresh.start();
    fresh.st().curPhase = 1;
    Form& g = fresh.form();
    g.mnuPar.click();
    (g.*(c.item)).click();
    (g.*(c.field)).setText(c.value);
    g.Command1.click();
    if (c.error) {
      ASSERT_EQ(fresh.messages.texts.size(), 1u) << c.value;
      EXPECT_EQ(fresh.messages.texts[0], c.error);
      EXPECT_FALSE(g.cmdErupt.enabled());
      EXPECT_EQ(fresh.st().eruptKind, EruptionKind::None);
    } else {
      EXPECT_TRUE(fresh.messages.texts.empty()) << c.value;
      const int column = c.field == &Form::txtCbase ? fresh.st().scarpBaseX : fresh.st().ventX;
      EXPECT_EQ(column, c.column) << c.value;
    }
  }
}

// A refused OK names the field and leaves the whole record as it stood before the OK. A number
// beyond single precision is not taken into the record even while it is typed.
TEST_F(Ok, ARefusedOkChangesNothing) {
  using Field = Control Form::*;
  struct Case {
    Control Form::*item;
    std::vector<std::pair<Field, const char*>> typed;
    const char* message;
    bool keptOutWhileTyped;
  } cases[] = {
      {&Form::mnuStrom, {{&Form::txtPart, "0"}}, "Please enter a valid particle count", false},
      {&Form::mnuPlin, {{&Form::txtPart, "-5"}}, "Please enter a valid particle count", false},
      {&Form::mnuPfs, {{&Form::txtPart, "0.5"}}, "Please enter a valid particle count", false},
      {&Form::mnuStrom, {{&Form::txtPart, "4e38"}}, "Please enter a valid particle count", true},
      {&Form::mnuStrom, {{&Form::txtStr, "3.5e38"}}, "Please enter a valid strength", true},
      {&Form::mnuPlin, {{&Form::txtStr, "-1e300"}}, "Please enter a valid strength", true},
      {&Form::mnuPfs, {{&Form::txtStr, "1e39"}}, "Please enter a valid Heim coefficient", true},
      {&Form::mnuCol, {{&Form::txtStr, "1e300"}}, "Please enter a valid Heim coefficient", true},
      {&Form::mnuPlin, {{&Form::txtWind, "1e300"}}, "Please enter a valid wind velocity", true},
      {&Form::mnuPfs, {{&Form::txtWind, "-1e39"}}, "Please enter a valid wind velocity", true},
      {&Form::mnuLava, {{&Form::txtLoc, "1e308"}}, "Please enter a valid vent location", true},
      // Beyond even a double's range: still a number, still far too large.
      {&Form::mnuLava, {{&Form::txtLoc, "1e400"}}, "Please enter a valid vent location", true},
      {&Form::mnuPlin, {{&Form::txtStr, "-2e999"}}, "Please enter a valid strength", true},
      {&Form::mnuStrom, {{&Form::txtPart, "1e400"}}, "Please enter a valid particle count", true},
      {&Form::mnuDome, {{&Form::txtLoc, "30"}}, "Please enter a valid vent location", false},
      // The first wrong field in the panel's order is the one named.
      {&Form::mnuStrom,
       {{&Form::txtLoc, "-1"}, {&Form::txtStr, "1e39"}},
       "Please enter a valid vent location",
       false},
      {&Form::mnuPfs,
       {{&Form::txtWind, "1e39"}, {&Form::txtPart, "1e39"}},
       "Please enter a valid wind velocity",
       true},
      // The Heim field was read before the scarps were checked; no longer.
      {&Form::mnuCol,
       {{&Form::txtStr, "0.2"}, {&Form::txtCtop, "0.5"}},
       "Please enter a valid scarp top location",
       false},
      {&Form::mnuCol, {{&Form::txtCbase, "26"}}, "Please enter a valid scarp base location", false},
  };
  for (const Case& c : cases) {
    test::TestRig fresh;
    fresh.start();
    SimState& rec = fresh.st();
    rec.curPhase = 1;
    Form& g = fresh.form();
    g.mnuPar.click();
    (g.*(c.item)).click();
    const std::string name = (g.*(c.item)).name() + " " + c.typed.back().second;
    for (Field field : {&Form::txtLoc, &Form::txtWind, &Form::txtPart}) (g.*field).setText("9");
    g.txtCtop.setText("2.6");
    g.txtCbase.setText("4.4");
    g.Command1.click();  // a run was ready before the new values
    ASSERT_TRUE(g.cmdErupt.enabled()) << name;
    ASSERT_TRUE(fresh.messages.texts.empty()) << name;
    const auto beforeTyping = std::make_unique<SimState>(rec);
    for (const auto& [field, text] : c.typed) (g.*field).setText(text);
    if (c.keptOutWhileTyped) {
      EXPECT_TRUE(rec == *beforeTyping) << name;
    }
    const auto beforeOk = std::make_unique<SimState>(rec);
    const std::string line = g.messageLine.text();
    const bool ready = g.cmdErupt.enabled();  // a scarp edit leaves the committed run ready
    g.Command1.click();
    EXPECT_EQ(fresh.messages.texts, std::vector<std::string>{c.message}) << name;
    EXPECT_TRUE(rec == *beforeOk) << name;
    EXPECT_EQ(g.cmdErupt.enabled(), ready) << name;
    EXPECT_EQ(g.messageLine.text(), line) << name;
  }
}

// Large but finite numbers, and the smallest count, still pass as the panels always read them.
TEST_F(Ok, NumbersThatFitAreTakenAsBefore) {
  choose(f.mnuStrom);
  f.txtStr.setText("3e38");
  f.txtWind.setText("-3e38");
  f.txtPart.setText("1");
  f.Command1.click();
  EXPECT_TRUE(rig.messages.texts.empty());
  EXPECT_FLOAT_EQ(st.strength, 2.0f);
  EXPECT_FLOAT_EQ(st.windSpeed, -3e38f);
  EXPECT_EQ(st.nPart, 50);  // the rewritten strength re-derived the count
  f.txtPart.setText("0.6");
  f.Command1.click();
  EXPECT_TRUE(rig.messages.texts.empty());
  EXPECT_EQ(st.nPart, 1);
  EXPECT_TRUE(f.cmdErupt.enabled());
}

TEST_F(Ok, CalderaStyleAndTheCompositeCone) {
  choose(f.mnuPfs);
  f.txtStr.setText("0.3");
  f.chkCaldDiat.click();
  f.CaldStyle.setText("Caldera Style");
  f.Command1.click();
  EXPECT_EQ(f.CaldStyle.text(), "Valles Type");
  EXPECT_EQ(message(), "Caldera Ignimbrite Eruption (Valles Type)");

  // Mazama on flat ground: refused with a message, Valles instead.
  f.CaldStyle.setText("Mazama Type");
  f.Command1.click();
  EXPECT_EQ(rig.messages.texts.back(),
            "Composite cone structure not found for Mazama Type, using Valles Type");
  EXPECT_EQ(f.CaldStyle.text(), "Valles Type");

  // A cone 20 units above the ground 1 km to its left keeps Mazama, for Plinian too.
  struct Cone {
    const char* location;
    int vent, left, right;
  } cones[] = {{"12.8", 640, 590, 690}, {"0.4", 20, 1, 70}, {"25.4", 1270, 1220, 1280}};
  for (const Cone& c : cones) {
    st.surface.fill(0);
    st.surface[static_cast<size_t>(c.vent)] = 20;
    st.surface[static_cast<size_t>(c.right)] = 10;  // only one side needs the 15 units
    choose(f.mnuPlin);
    f.txtLoc.setText(c.location);
    f.txtStr.setText("0.8");
    f.chkCaldDiat.click();
    f.CaldStyle.setText("Mazama Type");
    const size_t before = rig.messages.texts.size();
    f.Command1.click();
    EXPECT_EQ(rig.messages.texts.size(), before) << c.location;
    EXPECT_EQ(message(), "Caldera Plinian Eruption (Mazama Type)") << c.location;
    // The comparison column decides: raise it and the cone is gone.
    st.surface[static_cast<size_t>(c.left)] = 10;
    f.txtStr.setText("0.9");
    f.Command1.click();
    EXPECT_EQ(f.CaldStyle.text(), "Valles Type") << c.location;
  }
}

// Exactly 15 units above the ground 1 km away on one side is already a cone.
TEST_F(Ok, ACompositeConeStandsFifteenUnitsAboveEitherSide) {
  struct Case {
    float left, right;  // the ground 50 columns to each side of a vent 20 high
    const char* style;
  } cases[] = {{5, 20, "Mazama Type"},
               {20, 5, "Mazama Type"},
               {5.5f, 5.5f, "Valles Type"},
               {5, 5, "Mazama Type"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " " << c.right);
    st.surface.fill(0);
    st.surface[640] = 20;
    st.surface[590] = c.left;
    st.surface[690] = c.right;
    choose(f.mnuPfs);
    f.txtLoc.setText("12.8");
    f.txtStr.setText("0.3");
    f.chkCaldDiat.click();
    f.CaldStyle.setText("Mazama Type");
    rig.messages.texts.clear();
    f.Command1.click();
    EXPECT_EQ(f.CaldStyle.text(), c.style);
    EXPECT_EQ(rig.messages.texts.empty(), c.style == std::string("Mazama Type"));
    EXPECT_EQ(message(), std::string("Caldera Ignimbrite Eruption (") + c.style + ")");
  }
}

// A diatreme halted while digging leaves its stage behind; a Plinian OK ends it.
TEST_F(Ok, APlinianOkEndsADiatremesStage) {
  st.caldStage = 1;
  choose(f.mnuPlin);
  f.Command1.click();
  ASSERT_TRUE(f.cmdErupt.enabled());
  EXPECT_EQ(st.caldStage, 0);
}

TEST_F(Ok, StaticEruptionNeverCommitsACaldera) {
  choose(f.mnuStrom);
  f.txtStr.setText("0.25");
  f.chkCaldDiat.click();
  ASSERT_TRUE(f.chkCaldDiat.checked());
  f.mnuStatic.setChecked(true);
  f.Command1.click();
  EXPECT_FALSE(f.chkCaldDiat.checked());
  EXPECT_EQ(message(), "Strombolian (Scoria) Eruption");

  f.mnuStatic.setChecked(false);
  f.chkCaldDiat.click();
  f.Command1.click();
  EXPECT_EQ(message(), "Diatreme Eruption");
}

TEST_F(Ok, TectonicOkTexts) {
  st.curPhase = 7;
  choose(f.mnuTec);
  f.opFault.click();
  f.Command2.click();
  EXPECT_EQ(message(), "Faulting Interval");
  EXPECT_EQ(f.activityPanel.text(), "Phase: 7  (Dormant)     ");
  EXPECT_EQ(st.eruptStatus, "Faulting Interval");
  EXPECT_TRUE(f.cmdErupt.enabled() && f.cmdErupt.isDefault());
  f.opErode.click();
  f.Command2.click();
  EXPECT_EQ(message(), "Erosion Interval");
  EXPECT_EQ(f.activityPanel.text(), "Phase: 7  (Dormant)  Cycle:   ");
}

// A fault's throw must fit its 16 bits once rounded; every other fault field is taken as typed.
TEST_F(Ok, TectonicOkRefusesAThrowBeyondSixteenBits) {
  choose(f.mnuTec);
  f.opFault.click();
  f.txtTloc.setText("1e30");
  f.txtDip.setText("1e30");
  struct Case {
    const char* magnitude;
    bool refused;
  } cases[] = {{"32767", false},  {"-32767", false}, {"32767.4", false}, {"no number", false},
               {"32767.5", true}, {"99999", true},   {"1e30", true},     {"-32768", true}};
  for (const Case& c : cases) {
    rig.messages.texts.clear();
    f.txtMag.setText(c.magnitude);
    f.messageLine.setText("");
    const auto before = std::make_unique<SimState>(st);
    f.Command2.click();
    if (c.refused) {
      EXPECT_EQ(rig.messages.texts,
                std::vector<std::string>{"Please enter a valid fault magnitude"})
          << c.magnitude;
      EXPECT_TRUE(st == *before) << c.magnitude;
      EXPECT_EQ(message(), "") << c.magnitude;
    } else {
      EXPECT_TRUE(rig.messages.texts.empty()) << c.magnitude;
      EXPECT_EQ(message(), "Faulting Interval") << c.magnitude;
    }
    EXPECT_EQ(f.cmdErupt.enabled(), !c.refused) << c.magnitude;
  }
  // Erosion does not read the fault's fields.
  f.opErode.click();
  f.Command2.click();
  EXPECT_EQ(message(), "Erosion Interval");
}

}  // namespace
}  // namespace tovan
