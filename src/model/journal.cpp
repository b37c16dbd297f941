/*
 * Builds the events of the run history and keeps them in a numbered list. recordOptions copies the
 * panel, the menu options, the committed inputs and the generator's state into an event, and
 * recordFields adds the named fields its kind shows. Without a kind row, recordFields goes by the
 * event's `kind`, which must be set before the call. Events enter through append, which numbers
 * them, and takeFrom and putBack move the tail out and in again.
 */
#include "model/journal.h"

#include <cctype>

#include "model/form.h"
#include "model/kind_table.h"
#include "model/sim_state.h"

namespace tovan {
namespace {

// A control's text as one lower-case word: "Mazama Type" is "mazama", "Left" is "left".
std::string firstWordLower(const std::string& text) {
  // Leading spaces are skipped and the first space after a letter ends the word; empty or
  // all-space text gives an empty word.
  std::string word;
  for (char c : text) {
    if (c == ' ') {
      if (word.empty()) continue;
      break;
    }
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char.
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return word;
}

std::string withoutAccessKey(const char* caption) {
  std::string name;
  // Each "&" is dropped wherever it stands, so "&Basaltic Lava" becomes "Basaltic Lava".
  for (const char* p = caption; *p; ++p)
    if (*p != '&') name += *p;
  return name;
}

// A pointer to member needs no Form to exist, so the tables can be constants and serve whichever
// form is passed in.
struct Choice {
  Control Form::*item;
  const char* name;
};
constexpr Choice kSpeeds[] = {
    {&Form::mnuSlow, "slow"}, {&Form::mnuInter, "normal"}, {&Form::mnuFast, "fast"}};
constexpr Choice kGravities[] = {{&Form::mnuG8, "8earth"},    {&Form::mnuG4, "4earth"},
                                 {&Form::mnuG2, "2earth"},    {&Form::mnuGearth, "earth"},
                                 {&Form::mnuGvenus, "venus"}, {&Form::mnuGmars, "mars"},
                                 {&Form::mnuGmoon, "moon"}};

template <std::size_t N>
std::string checkedName(const Form& f, const Choice (&choices)[N]) {
  // The first checked item in table order wins.
  for (const Choice& c : choices)
    if ((f.*c.item).checked()) return c.name;
  return "none";
}

}  // namespace

JournalEvent& Journal::append(JournalEvent e) {
  // Replaces whatever number the event carried: after three events the next is 4. The returned
  // reference holds only until the list next grows or is cut.
  e.number = static_cast<int>(events_.size()) + 1;
  events_.push_back(std::move(e));
  return events_.back();
}

std::vector<JournalEvent> Journal::takeFrom(std::size_t from) {
  // Also keeps the iterator below from passing the end.
  if (from >= events_.size()) return {};
  std::vector<JournalEvent> tail(events_.begin() + static_cast<std::ptrdiff_t>(from),
                                 events_.end());
  // Cut only after the tail has been copied out.
  events_.resize(from);
  return tail;
}

void Journal::putBack(std::vector<JournalEvent> tail) {
  // Going through append renumbers them: events 5 and 6 taken from a list of six return as 5 and
  // 6.
  for (JournalEvent& e : tail) append(std::move(e));
}

JournalEvent openedEvent(const std::string& name) {
  JournalEvent e;
  e.kind = "Opened " + name;
  return e;
}

Text eventKindText(const std::string& kind) {
  // The prefix, space included, must match what openedEvent writes. "Opened crater" yields the
  // pattern with "crater" as its argument.
  constexpr std::string_view opened = "Opened ";
  if (kind.starts_with(opened)) return phrase("Tovan", "Opened %1").arg(kind.substr(opened.size()));
  return Text(kTovan, kind);
}

std::string menuName(const KindRow& row) {
  return withoutAccessKey(row.menuCaption);
}

const std::vector<std::string>& paramNames() {
  // Built once, on the first call, so the returned reference stays valid. A name that recordFields
  // adds belongs here too.
  static const std::vector<std::string> names{
      "vent",     "strength", "heim",     "wind",      "particles", "caldera", "diatreme",
      "directed", "style",    "scarptop", "scarpbase", "throw",     "dip",     "down"};
  return names;
}

std::vector<Control*> panelControls(Form& f) {
  return {&f.txtLoc,      &f.txtStr,    &f.txtWind, &f.txtPart,  &f.chkDirected,
          &f.chkCaldDiat, &f.CaldStyle, &f.txtCtop, &f.txtCbase, &f.opFault,
          &f.opErode,     &f.txtTloc,   &f.txtMag,  &f.txtDip,   &f.Down};
}

std::vector<const Control*> panelControls(const Form& f) {
  std::vector<const Control*> list;
  // The cast only lets both overloads share one list; the controls are not written to.
  for (Control* c : panelControls(const_cast<Form&>(f))) list.push_back(c);
  return list;
}

void recordOptions(JournalEvent& e, const Form& f, const SimState& st, const Random& rng) {
  e.panel.clear();
  for (const Control* c : panelControls(f)) {
    // Boxes and option buttons are kept by their state, since their text would not tell whether
    // they are on.
    const bool box = c->kind() == Kind::CheckBox || c->kind() == Kind::OptionButton;
    e.panel.push_back({c->name(), box ? (c->checked() ? "1" : "0") : c->text()});
  }
  e.speed = checkedName(f, kSpeeds);
  e.speedFactor = st.speedFactor;
  e.gravity = checkedName(f, kGravities);
  e.gravityValue = st.gravity;
  e.staticEruption = f.mnuStatic.checked();
  e.speedCal = st.speedCal;
  e.rng = rng.state();
  // Filled by position, so this order must follow the members of JournalInputs.
  e.inputs = {st.ventX,
              st.ventKm,
              st.strength,
              st.heimCoef,
              st.windSpeed,
              st.nPart,
              st.scarpBaseX,
              st.caldStage,
              static_cast<int>(st.eruptKind),
              static_cast<int>(st.lastKind)};
}

void recordFields(JournalEvent& e, const Form& f, const KindRow* row) {
  e.params.clear();
  auto add = [&e](const char* name, std::string value) {
    e.params.push_back({name, std::move(value)});
  };
  if (!row) {
    // Any other kind without a row, such as erosion, keeps an empty list.
    if (e.kind != "Faulting") return;
    add("vent", f.txtTloc.text());
    add("throw", f.txtMag.text());
    add("dip", f.txtDip.text());
    add("down", firstWordLower(f.Down.text()));
    return;
  }
  // Both quantities are typed in the same field, txtStr; which record member the row points to
  // decides the name.
  const bool heim = row->strength.value == &SimState::heimCoef;
  if (row->rows != PanelRows::Scarps) add("vent", f.txtLoc.text());
  if (row->strength.value) add(heim ? "heim" : "strength", f.txtStr.text());
  if (row->rows == PanelRows::Tephra) {
    add("wind", f.txtWind.text());
    add("particles", f.txtPart.text());
    // The caption is tested for null first, as a std::string cannot be made from a null pointer.
    // Any first word other than "diatreme" is stored as "caldera".
    if (row->box.caption)
      add(firstWordLower(row->box.caption) == "diatreme" ? "diatreme" : "caldera",
          f.chkCaldDiat.checked() ? "1" : "0");
    if (row->directedBlast) add("directed", f.chkDirected.checked() ? "1" : "0");
    if (row->box.styles) add("style", firstWordLower(f.CaldStyle.text()));
  }
  // Scarps have no "vent" entry; these two fields place them instead.
  if (row->rows == PanelRows::Scarps) {
    add("scarptop", f.txtCtop.text());
    add("scarpbase", f.txtCbase.text());
  }
}

}  // namespace tovan
