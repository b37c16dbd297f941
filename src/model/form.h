// The window model: every window, menu item, panel, field and button the program has, with the
// names, captions, positions (twips) and start states of the window's layout. Handlers are
// attached by the operations that own them; front ends observe every change through `observer`.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/kind_table.h"
#include "platform/controls.h"

namespace tovan {

struct Form {
  Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Called after every change of any control's state.
  Control::Observer observer;

  // A control by its name ("txtLoc", "StatusBar2.1", "About.Command1"), or null.
  Control* find(const std::string& name) const;
  const std::vector<Control*>& all() const { return all_; }
  // The top-level menus, in menu-bar order.
  std::vector<Control*> menus() {
    return {&mnuFile, &mnuEdit, &mnuView, &mnuPar, &mnuOpt, &mnuHist, &mnuExer, &mnuHelp};
  }

  // --- The main window -------------------------------------------------------------------
  Control Main{Kind::Window, "Main", "Tovan", nullptr, {0, 0, 9600, 7200}};

  Control mnuFile{Kind::Menu, "mnuFile", "&File", &Main};
  Control mnuNew{Kind::MenuItem, "mnuNew", "&New", &mnuFile};
  Control mnuOpen{Kind::MenuItem, "mnuOpen", "&Open", &mnuFile};
  // The shipped sample section, the file the "l" switch reads.
  Control mnuSample{Kind::MenuItem, "mnuSample", "Open Sa&mple", &mnuFile};
  Control mnuSave{Kind::MenuItem, "mnuSave", "&Save", &mnuFile};
  Control mnuExport{Kind::MenuItem, "mnuExport", "E&xport Picture...", &mnuFile};
  // Records the section as an animated GIF while the next runs play; checked while it records,
  // and chosen again it stops.
  Control mnuRecord{Kind::MenuItem, "mnuRecord", "Record &Animation...", &mnuFile};
  Control mnuPrint{Kind::Menu, "mnuPrint", "&Print", &mnuFile};
  Control mnuSetup{Kind::MenuItem, "mnuSetup", "&Setup", &mnuPrint};
  Control mnuPrintform{Kind::MenuItem, "mnuPrintform", "&Print", &mnuPrint};
  Control sep1{Kind::Separator, "sep1", "-", &mnuFile};
  Control mnuExit{Kind::MenuItem, "mnuExit", "&Exit", &mnuFile};

  // Undo and Redo step through the runs of Erupt, one run a step.
  Control mnuEdit{Kind::Menu, "mnuEdit", "&Edit", &Main};
  Control mnuUndo{Kind::MenuItem, "mnuUndo", "&Undo", &mnuEdit};
  Control mnuRedo{Kind::MenuItem, "mnuRedo", "&Redo", &mnuEdit};

  // Ways of looking at the section that never change it: its history, its time view, measures.
  Control mnuView{Kind::Menu, "mnuView", "&View", &Main};
  // The events of the history, in a window beside the section; choosing one shows the section
  // just after it.
  Control mnuHistory{Kind::MenuItem, "mnuHistory", "&History", &mnuView};
  // The history as a chronostratigraphic diagram on the section's distance axis.
  Control mnuTimeView{Kind::MenuItem, "mnuTimeView", "&Time View", &mnuView};
  Control sepV1{Kind::Separator, "sepV1", "-", &mnuView};
  // A tephra layer's thickness against the distance from its vent.
  Control mnuThin{Kind::MenuItem, "mnuThin", "Thinning &Chart", &mnuView};
  // Heights drawn stretched, so that thin layers show; the measures stay true. Remembered.
  Control mnuVex{Kind::Menu, "mnuVex", "Vertical E&xaggeration", &mnuView};
  Control mnuVex1{Kind::MenuItem, "mnuVex1", "&1\u00d7", &mnuVex};
  Control mnuVex2{Kind::MenuItem, "mnuVex2", "&2\u00d7", &mnuVex};
  Control mnuVex5{Kind::MenuItem, "mnuVex5", "&5\u00d7", &mnuVex};
  Control mnuVex10{Kind::MenuItem, "mnuVex10", "1&0\u00d7", &mnuVex};
  Control sepV2{Kind::Separator, "sepV2", "-", &mnuView};
  // The window's text from 100 % to 250 %, for a projector; remembered.
  Control mnuZoomIn{Kind::MenuItem, "mnuZoomIn", "Zoom &In", &mnuView};
  Control mnuZoomOut{Kind::MenuItem, "mnuZoomOut", "Zoom &Out", &mnuView};
  Control mnuZoomReset{Kind::MenuItem, "mnuZoomReset", "&Actual Size", &mnuView};

  Control mnuPar{Kind::Menu, "mnuPar", "&Parameters", &Main};
  // The kind items take their captions from the kind table.
  Control mnuLava{Kind::MenuItem, "mnuLava", kindRow(EruptionKind::BasalticLava).menuCaption,
                  &mnuPar};
  Control mnuDome{Kind::MenuItem, "mnuDome", kindRow(EruptionKind::SilicicDome).menuCaption,
                  &mnuPar};
  Control mnuStrom{Kind::MenuItem, "mnuStrom", kindRow(EruptionKind::Strombolian).menuCaption,
                   &mnuPar};
  Control mnuPlin{Kind::MenuItem, "mnuPlin", kindRow(EruptionKind::Plinian).menuCaption, &mnuPar};
  Control mnuPfs{Kind::MenuItem, "mnuPfs", kindRow(EruptionKind::PyroclasticFlow).menuCaption,
                 &mnuPar};
  Control mnuCol{Kind::MenuItem, "mnuCol", kindRow(EruptionKind::SectorCollapse).menuCaption,
                 &mnuPar};
  Control sep2{Kind::Separator, "sep2", "-", &mnuPar};
  Control mnuTec{Kind::MenuItem, "mnuTec", "&Tectonic", &mnuPar};
  Control sep7{Kind::Separator, "sep7", "-", &mnuPar};
  Control mnuAuto{Kind::MenuItem, "mnuAuto", "&Auto", &mnuPar};

  Control mnuOpt{Kind::Menu, "mnuOpt", "&Options", &Main};
  Control mnuSound{Kind::MenuItem, "mnuSound", "&Sound", &mnuOpt};
  Control mnuGrav{Kind::Menu, "mnuGrav", "&Gravity", &mnuOpt};
  Control mnuG8{Kind::MenuItem, "mnuG8", "&8 Earth", &mnuGrav};
  Control mnuG4{Kind::MenuItem, "mnuG4", "&4 Earth", &mnuGrav};
  Control mnuG2{Kind::MenuItem, "mnuG2", "&2 Earth", &mnuGrav};
  Control mnuGearth{Kind::MenuItem, "mnuGearth", "&Earth", &mnuGrav};
  Control mnuGvenus{Kind::MenuItem, "mnuGvenus", "&Venus", &mnuGrav};
  Control mnuGmars{Kind::MenuItem, "mnuGmars", "&Mars", &mnuGrav};
  Control mnuGmoon{Kind::MenuItem, "mnuGmoon", "Moo&n", &mnuGrav};
  Control mnuSpeed{Kind::Menu, "mnuSpeed", "S&peed", &mnuOpt};
  Control mnuFast{Kind::MenuItem, "mnuFast", "&Fast", &mnuSpeed};
  Control mnuInter{Kind::MenuItem, "mnuInter", "&Normal", &mnuSpeed};
  Control mnuSlow{Kind::MenuItem, "mnuSlow", "&Slow", &mnuSpeed};
  Control mnuStatic{Kind::MenuItem, "mnuStatic", "Stati&c Eruption", &mnuOpt};
  Control sep8{Kind::Separator, "sep8", "-", &mnuOpt};
  Control mnuLedg{Kind::MenuItem, "mnuLedg", "Show &Legend", &mnuOpt};
  // Aids to reading the section, drawn over it while checked; remembered in the settings.
  Control mnuElev{Kind::MenuItem, "mnuElev", "&Elevation Scale", &mnuOpt};
  Control mnuBound{Kind::MenuItem, "mnuBound", "Layer &Boundaries", &mnuOpt};
  // A texture over each deposit, so that the kinds part without their colours.
  Control mnuPatterns{Kind::MenuItem, "mnuPatterns", "P&atterns", &mnuOpt};
  // Drawn over the section while checked, never changing it.
  Control mnuOver{Kind::Menu, "mnuOver", "O&verlays", &mnuOpt};
  Control mnuEnergy{Kind::MenuItem, "mnuEnergy", "&Energy Line", &mnuOver};
  Control mnuRef{Kind::MenuItem, "mnuRef", "Screen &Refresh", &mnuOpt};
  // The language of every text the window shows; each item is its language's own name.
  Control mnuLang{Kind::Menu, "mnuLang", "&Language", &mnuOpt};
  Control mnuLangEn{Kind::MenuItem, "mnuLangEn", "English", &mnuLang};
  Control mnuLangEs{Kind::MenuItem, "mnuLangEs", "Español", &mnuLang};
  Control mnuLangFr{Kind::MenuItem, "mnuLangFr", "Français", &mnuLang};

  // The section's history: replayed, or re-run from a past event.
  Control mnuHist{Kind::Menu, "mnuHist", "Hi&story", &Main};
  // Plays every event's end state in turn, at the pace below; Halt stops it.
  Control mnuReplay{Kind::MenuItem, "mnuReplay", "&Replay", &mnuHist};
  Control mnuPace{Kind::Menu, "mnuPace", "Replay &Pace", &mnuHist};
  Control mnuPaceSlow{Kind::MenuItem, "mnuPaceSlow", "&Slow", &mnuPace};
  Control mnuPaceNormal{Kind::MenuItem, "mnuPaceNormal", "&Normal", &mnuPace};
  Control mnuPaceFast{Kind::MenuItem, "mnuPaceFast", "&Fast", &mnuPace};
  Control mnuPaceKey{Kind::MenuItem, "mnuPaceKey", "A &Key a Step", &mnuPace};
  // The chosen event's panel, filled with what it used: Erupt runs it again as changed.
  Control mnuRerun{Kind::MenuItem, "mnuRerun", "Re-run from &Here", &mnuHist};
  // Leaves a view of the past for the section now.
  Control mnuNow{Kind::MenuItem, "mnuNow", "Back to &Now", &mnuHist};
  // Exercises in reading the rocks, graded against the history that made them.
  Control mnuExer{Kind::Menu, "mnuExer", "E&xercise", &Main};
  Control mnuExNew{Kind::MenuItem, "mnuExNew", "&New Exercise...", &mnuExer};
  Control mnuExOpen{Kind::MenuItem, "mnuExOpen", "&Open Exercise...", &mnuExer};
  Control mnuExSave{Kind::MenuItem, "mnuExSave", "&Save Exercise...", &mnuExer};
  Control mnuExCheck{Kind::MenuItem, "mnuExCheck", "&Check", &mnuExer};
  Control mnuExShow{Kind::MenuItem, "mnuExShow", "Show &Answer", &mnuExer};
  Control mnuExKey{Kind::MenuItem, "mnuExKey", "&Print Answer Key...", &mnuExer};

  Control mnuHelp{Kind::Menu, "mnuHelp", "&Help", &Main};
  Control mnuHContents{Kind::MenuItem, "mnuHContents", "&Contents", &mnuHelp};
  Control mnuHOptions{Kind::MenuItem, "mnuHOptions", "&Options", &mnuHelp};
  Control mnuHParam{Kind::MenuItem, "mnuHParam", "&Parameters", &mnuHelp};
  Control sep6{Kind::Separator, "sep6", "-", &mnuHelp};
  Control mnuAbout{Kind::MenuItem, "mnuAbout", "&About Tovan...", &mnuHelp};

  Control StatusBar2{Kind::Panel, "StatusBar2", "", &Main, {0, 0, 9480, 300}};
  std::array<Control, 2> statusBar2{
      Control{Kind::StatusPanel, "StatusBar2.1", "", &StatusBar2, {0, 0, 6000, 300}},
      Control{Kind::StatusPanel, "StatusBar2.2", "", &StatusBar2, {6000, 0, 3480, 300}}};
  Control StatusBar1{Kind::Panel, "StatusBar1", "", &Main, {0, 6210, 9480, 300}};
  std::array<Control, 6> statusBar1{
      Control{Kind::StatusPanel, "StatusBar1.1", "", &StatusBar1, {0, 0, 1000, 300}},
      Control{Kind::StatusPanel, "StatusBar1.2", "", &StatusBar1, {1000, 0, 1000, 300}},
      Control{Kind::StatusPanel, "StatusBar1.3", "", &StatusBar1},
      Control{Kind::StatusPanel, "StatusBar1.4", "", &StatusBar1},
      Control{Kind::StatusPanel, "StatusBar1.5", "", &StatusBar1},
      Control{Kind::StatusPanel, "StatusBar1.6", "", &StatusBar1}};
  // The panels the program writes, by what they show.
  Control& messageLine = statusBar2[0];    // what to do next, the chosen eruption, file messages
  Control& activityPanel = statusBar2[1];  // "Dormant    ", phase and burst counters
  Control& fileNamePanel = statusBar1[2];
  Control& modePanel = statusBar1[3];  // "Manual Erupt" or "Auto Erupt"
  Control& speedPanel = statusBar1[4];
  Control& gravityPanel = statusBar1[5];

  Control Plot{Kind::Picture, "Plot", "", &Main, {0, 300, 9495, 4335}};

  // --- The eruption parameter panel -------------------------------------------------------
  Control Change{Kind::Panel, "Change", "Eruption Parameters", &Main, {120, 4680, 5895, 1455}};
  Control panErupt{Kind::Panel, "panErupt", "", &Change, {120, 285, 2175, 1125}};
  Control labLoc{Kind::Panel, "labLoc", "Location (km)", &panErupt, {120, 45, 1455, 255}};
  Control txtLoc{Kind::TextField, "txtLoc", "", &panErupt, {1560, 45, 495, 285}};
  Control labStr{Kind::Panel, "labStr", "Str. / Heim", &panErupt, {120, 300, 1455, 255}};
  Control txtStr{Kind::TextField, "txtStr", "", &panErupt, {1560, 300, 495, 285}};
  Control labWind{Kind::Panel, "labWind", "Wind Velocity", &panErupt, {120, 555, 1455, 255}};
  // Wider than the other fields and a pixel further left, so that it shows five digits.
  Control txtWind{Kind::TextField, "txtWind", "", &panErupt, {1545, 555, 600, 285}};
  Control labPart{Kind::Panel, "labPart", "Particles", &panErupt, {120, 795, 1455, 255}};
  Control txtPart{Kind::TextField, "txtPart", "", &panErupt, {1560, 795, 495, 285}};
  Control panTephra{Kind::Panel, "panTephra", "", &Change, {2520, 285, 1935, 1095}};
  Control chkDirected{
      Kind::CheckBox, "chkDirected", "Directed Blast", &panTephra, {120, 100, 1695, 255}};
  Control chkCaldDiat{
      Kind::CheckBox, "chkCaldDiat", "Caldera / Diat", &panTephra, {120, 380, 1695, 255}};
  Control CaldStyle{Kind::ComboBox, "CaldStyle", "", &panTephra, {120, 650, 1695, 315}};
  Control panCol{Kind::Panel, "panCol", "", &Change, {2520, 285, 1935, 615}};
  Control labCtop{Kind::Panel, "labCtop", "Scarp Top", &panCol, {120, 45, 1215, 255}};
  Control txtCtop{Kind::TextField, "txtCtop", "", &panCol, {1320, 50, 495, 285}};
  Control labCbase{Kind::Panel, "labCbase", "Scarp Base", &panCol, {120, 300, 1215, 255}};
  Control txtCbase{Kind::TextField, "txtCbase", "", &panCol, {1320, 300, 495, 285}};
  Control Command1{Kind::Button, "Command1", "OK", &Change, {4680, 240, 1095, 615}};
  Control Command3{Kind::Button, "Command3", "Close", &Change, {4680, 960, 1095, 375}};

  // --- The legend ------------------------------------------------------------------------
  Control Legend{Kind::Panel, "Legend", "Legend", &Main, {120, 4680, 5895, 1455}};
  // The captions spell the kinds as the menus and the help do: students read them. Row by row
  // and column by column they name the deposits of the kind table's legend.
  Control Panel3D7{
      Kind::Panel, "Panel3D7", legendDeposits()[0]->name, &Legend, {240, 360, 855, 495}};
  Control Panel3D8{
      Kind::Panel, "Panel3D8", legendDeposits()[1]->name, &Legend, {240, 840, 855, 495}};
  Control Panel3D14{
      Kind::Panel, "Panel3D14", legendDeposits()[2]->name, &Legend, {1920, 360, 1095, 495}};
  Control Panel3D15{
      Kind::Panel, "Panel3D15", legendDeposits()[3]->name, &Legend, {1920, 840, 1095, 495}};
  Control Panel3D20{
      Kind::Panel, "Panel3D20", legendDeposits()[4]->name, &Legend, {3840, 360, 1095, 495}};
  Control Panel3D21{
      Kind::Panel, "Panel3D21", legendDeposits()[5]->name, &Legend, {3840, 840, 1095, 255}};
  Control Panel3D22{
      Kind::Panel, "Panel3D22", legendDeposits()[6]->name, &Legend, {3840, 1080, 1095, 255}};
  std::array<Control, 12> swatches{
      Control{Kind::Swatch, "pan1", "", &Legend, {1080, 360, 735, 255}},
      Control{Kind::Swatch, "pan2", "", &Legend, {1080, 600, 735, 255}},
      Control{Kind::Swatch, "pan3", "", &Legend, {1080, 840, 735, 255}},
      Control{Kind::Swatch, "pan4", "", &Legend, {1080, 1080, 735, 255}},
      Control{Kind::Swatch, "pan5", "", &Legend, {3000, 360, 735, 255}},
      Control{Kind::Swatch, "pan6", "", &Legend, {3000, 600, 735, 255}},
      Control{Kind::Swatch, "pan7", "", &Legend, {3000, 840, 735, 255}},
      Control{Kind::Swatch, "pan8", "", &Legend, {3000, 1080, 735, 255}},
      Control{Kind::Swatch, "pan9", "", &Legend, {4920, 360, 735, 255}},
      Control{Kind::Swatch, "pan10", "", &Legend, {4920, 600, 735, 255}},
      Control{Kind::Swatch, "pan11", "", &Legend, {4920, 840, 735, 255}},
      Control{Kind::Swatch, "pan12", "", &Legend, {4920, 1080, 735, 255}}};

  // --- The tectonic parameter panel -------------------------------------------------------
  Control Tectonic{Kind::Panel, "Tectonic", "Tectonic Parameters", &Main, {120, 4680, 5895, 1455}};
  Control panTec{Kind::Panel, "panTec", "", &Tectonic, {240, 360, 1455, 900}};
  Control opFault{Kind::OptionButton, "opFault", "Faulting", &panTec, {120, 120, 1215, 255}};
  Control opErode{Kind::OptionButton, "opErode", "Erosion", &panTec, {120, 480, 1215, 255}};
  Control panFault{Kind::Panel, "panFault", "", &Tectonic, {2400, 120, 2175, 1215}};
  Control Panel3D9{Kind::Panel, "Panel3D9", "Location (km)", &panFault, {120, 45, 1335, 255}};
  Control txtTloc{Kind::TextField, "txtTloc", "", &panFault, {1440, 45, 615, 285}};
  Control Panel3D12{Kind::Panel, "Panel3D12", "Magnitude", &panFault, {120, 300, 1335, 255}};
  Control txtMag{Kind::TextField, "txtMag", "", &panFault, {1440, 300, 615, 285}};
  Control Panel3D13{Kind::Panel, "Panel3D13", "Dip (-5 to 5)", &panFault, {120, 555, 1335, 255}};
  Control txtDip{Kind::TextField, "txtDip", "", &panFault, {1440, 555, 615, 285}};
  Control Down{Kind::ComboBox, "Down", "", &panFault, {120, 840, 1935, 315}};
  Control Command2{Kind::Button, "Command2", "OK", &Tectonic, {4680, 120, 855, 615}};
  Control Command4{Kind::Button, "Command4", "Close", &Tectonic, {4680, 960, 855, 375}};

  Control cmdErupt{Kind::Button, "cmdErupt", "Erupt", &Main, {6120, 4680, 3255, 615}};
  Control cmdHalt{Kind::Button, "cmdHalt", "Halt", &Main, {6120, 5520, 3255, 615}};

  // --- The splash window ------------------------------------------------------------------
  Control Introduction{Kind::Window, "Introduction", "", nullptr, {0, 0, 6840, 4215}};
  Control introPanel3D1{
      Kind::Panel, "Introduction.Panel3D1", "", &Introduction, {0, 0, 6840, 4215}};
  Control introImage1{
      Kind::Picture, "Introduction.Image1", "", &introPanel3D1, {360, 360, 6135, 3495}};
  Control introPanel3D2{
      Kind::Panel, "Introduction.Panel3D2", "TOVAN", &introPanel3D1, {1920, 360, 2895, 870}};
  Control introLabel1{
      Kind::Panel, "Introduction.Label1", "by", &introPanel3D1, {3120, 1320, 600, 255}};
  Control introLabel2{
      Kind::Panel, "Introduction.Label2", "", &introPanel3D1, {1680, 1800, 3495, 255}};
  Control introLabel3{
      Kind::Panel, "Introduction.Label3", "", &introPanel3D1, {1680, 2040, 3495, 255}};
  // Centred on its layout position (2640, 2400).
  Control introLabel4{Kind::Panel,
                      "Introduction.Label4",
                      "(Click to continue)",
                      &introPanel3D1,
                      {2040, 2400, 2775, 255}};

  // --- The About box ----------------------------------------------------------------------
  // The outer size: a caption bar of 300 over the client area of 8400 x 4395.
  Control About{Kind::Window, "About", "", nullptr, {0, 0, 8400, 4695}};
  Control aboutSSFrame1{Kind::Panel, "About.SSFrame1", "", &About, {0, 0, 8415, 4350}};
  Control aboutSSPanel1{Kind::Panel, "About.SSPanel1", "", &aboutSSFrame1, {120, 240, 3615, 2205}};
  Control aboutImage1{Kind::Picture, "About.Image1", "", &aboutSSPanel1, {195, 180, 3225, 1875}};
  Control aboutSSPanel2{
      Kind::Panel, "About.SSPanel2", "TOVAN", &aboutSSPanel1, {480, 480, 2295, 735}};
  Control aboutSSPanel3{Kind::Panel, "About.SSPanel3", "", &aboutSSFrame1, {120, 2520, 3015, 1695}};
  Control aboutCommand1{
      Kind::Button, "About.Command1", "OK", &aboutSSFrame1, {3240, 2520, 495, 1695}};
  Control aboutSSFrame2{
      Kind::Panel, "About.SSFrame2", "DISCLAIMER:", &aboutSSFrame1, {3840, 120, 4455, 4095}};
  Control labDiscl{Kind::Panel, "About.labDiscl", "", &aboutSSFrame2, {120, 360, 4215, 3615}};

 private:
  void registerAll(Control& root);
  std::vector<Control*> all_;
  std::map<std::string, Control*> byName_;
};

}  // namespace tovan
