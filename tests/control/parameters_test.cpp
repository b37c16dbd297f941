#include "control/parameters.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "model/fields.h"

namespace tovan {
namespace {

struct Params : test::StartedProgram {
  void withLayers(int n = 3) { st.curPhase = static_cast<int16_t>(n); }
  // Types text the way a person does, one character after another.
  void typeSlowly(Control& field, const std::string& text) {
    field.setText("");
    for (size_t i = 1; i <= text.size(); ++i) field.setText(text.substr(0, i));
  }
};

TEST_F(Params, EachKindShowsItsPanel) {
  struct Case {
    Control Form::*item;
    bool loc, str, wind, part, tephra, col;
    const char *strCaption, *panel, *prompt, *erupt;
  } cases[] = {
      {&Form::mnuLava, 1, 0, 0, 0, 0, 0, "Str. / Heim", "Lava Flow Parameters",
       "Choose Basaltic Lava Parameters", "Erupt"},
      {&Form::mnuDome, 1, 0, 0, 0, 0, 0, "Str. / Heim", "Dome Lava Parameters",
       "Choose Silicic Lava Parameters", "Erupt"},
      {&Form::mnuStrom, 1, 1, 1, 1, 1, 0, "Strength", "Strombolian Parameters",
       "Choose Strombolian Parameters", "Erupt"},
      {&Form::mnuPlin, 1, 1, 1, 1, 1, 0, "Strength", "Plinian Parameters",
       "Choose Plinian Parameters", "Erupt"},
      {&Form::mnuPfs, 1, 1, 1, 1, 1, 0, "Heim Coef.", "Pyroclastic Flow/Surge Parameters",
       "Select Erupt Parameters", "Erupt"},  // the message line keeps its text
      {&Form::mnuCol, 0, 1, 0, 0, 0, 1, "Heim Coef.", "Sector Collapse Parameters",
       "Choose Sector Collapse Parameters", "Collapse"},
  };
  for (const Case& c : cases) {
    test::TestRig fresh;
    fresh.start();
    Form& g = fresh.form();
    fresh.st().curPhase = 2;
    g.mnuPar.click();
    Control& item = g.*(c.item);
    item.click();
    const std::string name = item.name();
    for (Control* other : kindItems(g)) EXPECT_EQ(other->checked(), other == &item) << name;
    EXPECT_TRUE(g.Change.visible() && g.Change.enabled()) << name;
    EXPECT_FALSE(g.Legend.visible() || g.Tectonic.visible()) << name;
    EXPECT_EQ(g.txtLoc.visible(), c.loc) << name;
    EXPECT_EQ(g.labLoc.visible(), c.loc) << name;
    EXPECT_EQ(g.txtStr.visible(), c.str) << name;
    EXPECT_EQ(g.txtWind.visible(), c.wind) << name;
    EXPECT_EQ(g.labPart.visible(), c.part) << name;
    EXPECT_EQ(g.panTephra.visible(), c.tephra) << name;
    EXPECT_EQ(g.panTephra.enabled(), c.tephra) << name;
    EXPECT_EQ(g.panCol.visible(), c.col) << name;
    EXPECT_EQ(g.labStr.caption(), c.strCaption) << name;
    EXPECT_EQ(g.Change.caption(), c.panel) << name;
    EXPECT_EQ(g.messageLine.text(), c.prompt) << name;
    EXPECT_EQ(g.cmdErupt.caption(), c.erupt) << name;
    EXPECT_TRUE(g.Command1.enabled() && g.Command1.isDefault()) << name;
    EXPECT_TRUE(g.Command3.enabled()) << name;
    EXPECT_FALSE(g.cmdErupt.enabled() || g.cmdErupt.isDefault()) << name;
    EXPECT_FALSE(g.cmdHalt.enabled()) << name;
    EXPECT_EQ(g.modePanel.text(), "Manual Erupt") << name;
  }
}

TEST_F(Params, TephraDefaultsDependOnTheLayers) {
  choose(f.mnuStrom);  // no layers
  EXPECT_EQ(f.txtStr.text(), "1.00");
  EXPECT_FLOAT_EQ(st.strength, 1.0f);
  EXPECT_EQ(f.txtPart.text(), "50");
  EXPECT_EQ(f.chkCaldDiat.caption(), "Diatreme");
  EXPECT_FALSE(f.chkDirected.enabled());

  st.speedCal = 0.5f;
  choose(f.mnuPlin);
  EXPECT_EQ(f.txtPart.text(), "25");  // 50 x 1 x 0.5
  EXPECT_EQ(f.chkCaldDiat.caption(), "Caldera");
  EXPECT_TRUE(f.chkCaldDiat.enabled());

  // Pyroclastic flow with no layers: 0.4, the box allowed.
  choose(f.mnuPfs);
  EXPECT_EQ(f.txtStr.text(), "0.4");
  EXPECT_FLOAT_EQ(st.heimCoef, 0.4f);
  EXPECT_TRUE(f.chkCaldDiat.enabled());
  EXPECT_TRUE(f.chkDirected.enabled());

  // With layers a reading above 0.8 becomes 0.50 and the box is refused.
  withLayers();
  f.txtStr.setText("1.00");
  choose(f.mnuPfs);
  EXPECT_EQ(f.txtStr.text(), "0.50");
  EXPECT_FLOAT_EQ(st.heimCoef, 0.5f);
  EXPECT_FALSE(f.chkCaldDiat.enabled());

  // With layers Strombolian keeps whatever the field shows, a Heim value included.
  choose(f.mnuStrom);
  EXPECT_EQ(f.txtStr.text(), "0.50");
  EXPECT_FLOAT_EQ(st.strength, 0.5f);
  EXPECT_EQ(f.txtPart.text(), "25");
}

// Choosing a tephra kind derives the particle count from the field by the kind's rule.
TEST_F(Params, ChoosingATephraKindDerivesTheParticleCount) {
  withLayers();
  st.speedCal = 0.5f;  // keeps the counts inside 20 to 50
  struct Case {
    Control Form::*item;
    const char *field, *count;
  } cases[] = {
      {&Form::mnuStrom, "0.6", "30"},  // 50 x 0.6
      {&Form::mnuPlin, "0.9", "22"},   // 50 x 0.9 x 0.5 = 22.5, a tie to even
      {&Form::mnuPfs, "0.2", "32"},    // 20 + 30 x 0.8 x 0.5
      {&Form::mnuPfs, "0.7", "24"},    // 20 + 30 x 0.3 x 0.5 = 24.5
  };
  for (const Case& c : cases) {
    choose(f.mnuLava);
    f.txtStr.setText(c.field);
    choose(f.*(c.item));
    EXPECT_EQ(f.txtPart.text(), c.count) << (f.*(c.item)).name() << " " << c.field;
    EXPECT_EQ(std::to_string(st.nPart), c.count);
  }
}

TEST_F(Params, CalderaBoxThresholdsCompareSingles) {
  withLayers();
  struct Case {
    Control Form::*item;
    const char* value;
    bool enabled;
  } cases[] = {{&Form::mnuStrom, "0.3", true}, {&Form::mnuStrom, "0.31", false},
               {&Form::mnuPlin, "0.5", true},  {&Form::mnuPlin, "0.49", false},
               {&Form::mnuPfs, "0.4", true},   {&Form::mnuPfs, "0.41", false}};
  for (const Case& c : cases) {
    f.txtStr.setText(c.value);
    choose(f.*(c.item));
    EXPECT_EQ(f.chkCaldDiat.enabled(), c.enabled) << (f.*(c.item)).name() << " " << c.value;
    EXPECT_FALSE(f.chkCaldDiat.checked());
    EXPECT_FALSE(f.CaldStyle.visible());
  }
  f.mnuStatic.click();  // static eruptions: never a caldera or diatreme
  f.txtStr.setText("0.2");
  choose(f.mnuStrom);
  EXPECT_FALSE(f.chkCaldDiat.enabled());
  typeSlowly(f.txtStr, "0.2");
  EXPECT_FALSE(f.chkCaldDiat.enabled());
}

TEST_F(Params, TypingKeepsTheBoxWhileTheValuePasses) {
  withLayers();
  choose(f.mnuPlin);
  f.chkCaldDiat.click();
  EXPECT_TRUE(f.chkCaldDiat.checked());
  EXPECT_TRUE(f.CaldStyle.visible());
  f.txtStr.setText("0.8");  // still passes: the mark stays
  EXPECT_TRUE(f.chkCaldDiat.checked());
  f.txtStr.setText("0.4");  // fails: unchecked, which hides the style again
  EXPECT_FALSE(f.chkCaldDiat.checked());
  EXPECT_FALSE(f.chkCaldDiat.enabled());
  EXPECT_FALSE(f.CaldStyle.visible());
  EXPECT_EQ(f.txtPart.text(), "50");  // 50 x 0.4 x 100, limited
}

TEST_F(Params, SectorCollapseTakesTheFieldOnlyWhenItReplacesIt) {
  withLayers();
  st.heimCoef = 0.7f;
  f.txtStr.setText("0.35");
  choose(f.mnuCol);
  EXPECT_EQ(f.txtStr.text(), "0.35");
  EXPECT_FLOAT_EQ(st.heimCoef, 0.7f);
  choose(f.mnuLava);
  f.txtStr.setText("0.45");
  choose(f.mnuCol);
  EXPECT_EQ(f.txtStr.text(), "0.30");
  EXPECT_FLOAT_EQ(st.heimCoef, 0.3f);
}

// With layers, a value only above the kind's limit is replaced; the limit itself stays.
TEST_F(Params, AReadingIsReplacedOnlyAboveTheKindsLimit) {
  withLayers();
  struct Case {
    Control Form::*item;
    const char *typed, *shown;
  } cases[] = {{&Form::mnuPfs, "0.8", "0.8"},
               {&Form::mnuPfs, "0.81", "0.50"},
               {&Form::mnuCol, "0.4", "0.4"},
               {&Form::mnuCol, "0.41", "0.30"}};
  for (const Case& c : cases) {
    choose(f.mnuLava);
    f.txtStr.setText(c.typed);
    choose(f.*(c.item));
    EXPECT_EQ(f.txtStr.text(), c.shown) << (f.*(c.item)).name() << " " << c.typed;
  }
}

// The Heim warning of a sector collapse comes once an edit, for the value the edit leaves: when
// the edit is finished, or at OK for an edit still open; never for the texts typed on the way.
TEST_F(Params, HeimWarningOnceAnEdit) {
  withLayers();
  choose(f.mnuCol);
  f.txtCtop.setText("2.6");
  f.txtCbase.setText("4.4");
  const std::string warning = "If Heim Coef. too large, avalanche may unrealistic!";
  enum class End { Finish, Ok };
  struct Case {
    const char* typed;
    End end;
    std::vector<std::string> messages;
  } cases[] = {
      {"1e30", End::Finish, {warning}},
      {"0.55", End::Finish, {warning}},
      {"0.5", End::Ok, {warning}},
      {"0.45", End::Finish, {}},
      {"0.49", End::Ok, {}},
      {"1e300", End::Ok, {"Please enter a valid Heim coefficient"}},  // refused, not warned
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    rig.messages.texts.clear();
    typeSlowly(f.txtStr, c.typed);
    EXPECT_TRUE(rig.messages.texts.empty()) << "while typing";
    if (c.end == End::Finish) f.txtStr.finishEdit();
    f.Command1.click();
    f.txtStr.finishEdit();  // the focus leaves the field after OK: nothing new was typed
    EXPECT_EQ(rig.messages.texts, c.messages);
  }
  EXPECT_EQ(rig.messages.titles.front(), "Tovan 2.4 (32-Bit)");
  // Another kind has no warning, whatever its field shows.
  rig.messages.texts.clear();
  choose(f.mnuPlin);
  typeSlowly(f.txtStr, "0.9");
  f.txtStr.finishEdit();
  EXPECT_TRUE(rig.messages.texts.empty());
}

TEST_F(Params, FieldsDisableEruptAndFeedTheModel) {
  choose(f.mnuStrom);
  f.Command1.click();
  ASSERT_TRUE(f.cmdErupt.enabled());
  f.txtLoc.setText("3.3");
  EXPECT_FALSE(f.cmdErupt.enabled());
  EXPECT_FLOAT_EQ(st.ventKm, 3.3f);
  EXPECT_EQ(st.ventX, 165);
  f.txtLoc.setText("99999");  // saturates instead of overflowing
  EXPECT_EQ(st.ventX, 32767);
  f.txtPart.setText("1e9");
  EXPECT_EQ(st.nPart, 32767);
  f.txtWind.setText("-4.5 m/s");
  EXPECT_FLOAT_EQ(st.windSpeed, -4.5f);

  f.txtLoc.setText("12.8");
  f.Command1.click();
  ASSERT_TRUE(f.cmdErupt.enabled());
  f.chkDirected.setEnabled(true);
  f.chkDirected.click();
  f.Command1.click();
  f.chkDirected.click();  // a second click that restores the state still disables
  EXPECT_FALSE(f.cmdErupt.enabled());

  // Scarp fields and the style combo have no handling.
  f.Command1.click();
  f.txtCtop.setText("5");
  f.CaldStyle.setText("Mazama Type");
  EXPECT_TRUE(f.cmdErupt.enabled());
}

TEST_F(Params, DipDecidesTheDownSideBox) {
  withLayers();
  choose(f.mnuTec);
  f.opFault.click();
  struct Case {
    const char* dip;
    bool down;
  } cases[] = {{"0", true}, {"-1", false}, {"0.0", true}, {"2", false}, {"", true}, {"x", true}};
  for (const Case& c : cases) {
    f.txtDip.setText(c.dip);
    EXPECT_EQ(f.Down.visible(), c.down) << "'" << c.dip << "'";
  }
}

TEST_F(Params, TectonicChoiceAndItsOptionButtons) {
  withLayers();
  choose(f.mnuCol);
  choose(f.mnuTec);
  EXPECT_TRUE(f.Tectonic.visible());
  EXPECT_FALSE(f.Change.visible() || f.Legend.visible());
  EXPECT_EQ(f.messageLine.text(), "Choose Tectonic Parameters");
  EXPECT_FALSE(f.Command2.enabled());           // no option chosen yet
  EXPECT_EQ(f.cmdErupt.caption(), "Collapse");  // left as it was
  f.opErode.click();
  EXPECT_TRUE(f.Command2.enabled());
  EXPECT_EQ(f.cmdErupt.caption(), "Erode");
  EXPECT_FALSE(f.panFault.visible());
  f.opFault.click();
  EXPECT_TRUE(f.panFault.visible());
  EXPECT_EQ(f.cmdErupt.caption(), "Fault");
  EXPECT_FALSE(f.opErode.checked());
}

TEST_F(Params, EnablingRuleAndTheLayerLimit) {
  f.mnuCol.setEnabled(true);
  f.mnuTec.setEnabled(true);  // as a file read leaves them
  f.mnuPar.click();
  EXPECT_FALSE(f.mnuCol.enabled());
  EXPECT_FALSE(f.mnuTec.enabled());
  withLayers();
  f.mnuPar.click();
  EXPECT_TRUE(f.mnuCol.enabled() && f.mnuTec.enabled());
  st.curPhase = 100;
  f.mnuPar.click();
  EXPECT_TRUE(f.mnuStatic.checked());
  EXPECT_FALSE(f.mnuLava.enabled() || f.mnuDome.enabled() || f.mnuCol.enabled() ||
               f.mnuTec.enabled());
  EXPECT_TRUE(f.mnuStrom.enabled() && f.mnuPlin.enabled() && f.mnuPfs.enabled() &&
              f.mnuAuto.enabled());
  f.mnuStatic.click();  // unchecking enables every kind until the menu opens again
  EXPECT_TRUE(f.mnuLava.enabled());
  f.mnuPar.click();
  EXPECT_FALSE(f.mnuLava.enabled());
}

TEST_F(Params, StaticToggleAndCloseButtons) {
  withLayers();
  choose(f.mnuStrom);
  f.Command1.click();
  f.Command3.click();  // Close keeps the choice and Erupt
  EXPECT_TRUE(f.Legend.visible());
  EXPECT_FALSE(f.Change.visible());
  EXPECT_TRUE(f.mnuStrom.checked());
  EXPECT_TRUE(f.cmdErupt.enabled());

  f.mnuStatic.click();
  EXPECT_TRUE(f.mnuStatic.checked());
  for (Control* item : kindItems(f)) EXPECT_FALSE(item->checked()) << item->name();
  EXPECT_FALSE(f.mnuLava.enabled());
  EXPECT_FALSE(f.cmdErupt.enabled());
  f.mnuStatic.click();
  EXPECT_FALSE(f.mnuStatic.checked());
  for (Control* item : kindItems(f)) EXPECT_TRUE(item->enabled()) << item->name();

  choose(f.mnuTec);
  f.opErode.click();
  f.Command2.click();
  f.Command4.click();
  EXPECT_TRUE(f.Legend.visible());
  EXPECT_TRUE(f.cmdErupt.enabled());
}

}  // namespace
}  // namespace tovan

namespace tovan {
namespace {

// After OK, a person's edit disables Erupt: Enter then presses the panel's OK again.
TEST_F(Params, AnEditAfterOkGivesEnterBackToThePanelsOk) {
  withLayers();
  struct Case {
    Control Form::*kind;
    Control Form::*field;
    const char* text;  // nullptr: a click
    Control Form::*ok;
  } cases[] = {
      {&Form::mnuLava, &Form::txtLoc, "9", &Form::Command1},
      {&Form::mnuStrom, &Form::txtStr, "0.8", &Form::Command1},
      {&Form::mnuStrom, &Form::txtWind, "5", &Form::Command1},
      {&Form::mnuPfs, &Form::txtPart, "30", &Form::Command1},
      {&Form::mnuPfs, &Form::chkDirected, nullptr, &Form::Command1},
      {&Form::mnuTec, &Form::txtMag, "7", &Form::Command2},
      {&Form::mnuTec, &Form::opErode, nullptr, &Form::Command2},
  };
  for (const Case& c : cases) {
    choose(f.*(c.kind));
    if (c.kind == &Form::mnuTec) f.opFault.click();
    Control& ok = f.*(c.ok);
    ok.click();
    ASSERT_TRUE(f.cmdErupt.reachable() && f.cmdErupt.isDefault());
    Control& field = f.*(c.field);
    if (c.text)
      field.setText(c.text);
    else
      field.click();
    const std::string name = field.name();
    EXPECT_FALSE(f.cmdErupt.enabled() || f.cmdErupt.isDefault()) << name;
    EXPECT_TRUE(ok.isDefault() && ok.reachable()) << name;
    EXPECT_FALSE(f.Command1.isDefault() && f.Command2.isDefault()) << name;
  }
  // Code that writes a field no one can see leaves the default where it was.
  choose(f.mnuLava);
  f.Command1.click();
  f.txtWind.setText("3");
  EXPECT_TRUE(f.cmdErupt.isDefault());
  EXPECT_FALSE(f.Command1.isDefault());
}

}  // namespace
}  // namespace tovan
