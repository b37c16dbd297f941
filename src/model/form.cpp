/*
 * Brings the window model to its start state and indexes its controls by name. The constructor
 * first walks the three window trees, then sets the states, shortcuts and long texts that the
 * member declarations leave out. The list, the map and the observer pointer all refer to members
 * of this one form, so it must stay where it was built.
 */
#include "model/form.h"

namespace tovan {

Form::Form() {
  registerAll(Main);
  registerAll(Introduction);
  registerAll(About);

  // Start states of the layout that differ from enabled, visible and unchecked.
  Main.setVisible(false);
  Introduction.setVisible(false);
  About.setVisible(false);
  mnuSave.setEnabled(false);
  mnuUndo.setEnabled(false);
  mnuRedo.setEnabled(false);
  // The table names each item by member pointer, so it is applied to this form to reach the
  // control.
  for (const KindRow& row : kindRows())
    if (row.needsLayers) (this->*row.item).setEnabled(false);
  mnuTec.setEnabled(false);
  mnuSound.setChecked(true);
  mnuGearth.setChecked(true);
  mnuInter.setChecked(true);
  cmdHalt.setEnabled(false);
  // Neither tectonic option starts checked, so the fault fields stay hidden.
  panFault.setVisible(false);
  Plot.setColor(0);

  mnuNew.setShortcut(StandardKey::New);
  mnuOpen.setShortcut(StandardKey::Open);
  mnuSave.setShortcut(StandardKey::Save);
  mnuPrintform.setShortcut(StandardKey::Print);
  mnuExit.setShortcut(StandardKey::Quit);
  mnuHContents.setShortcut(StandardKey::HelpContents);
  mnuUndo.setShortcut(StandardKey::Undo);
  mnuRedo.setShortcut(StandardKey::Redo);
  mnuZoomIn.setShortcut(StandardKey::ZoomIn);
  mnuZoomOut.setShortcut(StandardKey::ZoomOut);
  mnuZoomReset.setShortcut(StandardKey::ZoomReset);

  introLabel2.setCaption("A volcano simulator for teaching");
  introLabel3.setCaption("by the Tovan developers");
  aboutSSPanel3.setCaption(
      "Tovan version 2.4\n\nA cross-section simulator of volcanic eruptions, "
      "deposits and tectonics for teaching.\n\nWritten by the Tovan developers.");
  labDiscl.setCaption(
      "\n     This program is provided as it is, without any warranty, express or implied. "
      "Its makers assume no liability for the accuracy, completeness or usefulness of the "
      "information it gives, and the results of its simulations are meant for teaching, "
      "not for the assessment of any real volcano. "
      "A mention of a commercial product or trade name implies no endorsement.");
}

// Goes depth first, a parent before its children. A repeated name would leave just the later
// control in the map, so About.Command1 needs its prefix beside Command1.
void Form::registerAll(Control& root) {
  root.setObserver(&observer);
  all_.push_back(&root);
  byName_[root.name()] = &root;
  for (Control* child : root.children()) registerAll(*child);
}

// Searches without operator[], which would insert a null entry for an unknown name.
Control* Form::find(const std::string& name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace tovan
