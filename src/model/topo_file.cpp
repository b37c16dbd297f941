#include "model/topo_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <system_error>

#include "model/core.h"
#include "model/reset.h"
#include "model/section.h"
#include "platform/numbers.h"
#include "platform/program_folder.h"

namespace tovan {
namespace {

namespace fs = std::filesystem;

constexpr int kFullHeader = 2000;  // headers from here on are the full-resolution form
constexpr const char* kDefaultFile = "TOVAN2.TOP";
constexpr const char* kProtectedFile = "TOVAN.TOP";
// The largest full file is about 1.5 MB; anything far beyond that is not a topographic file.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// --- Reading ------------------------------------------------------------------------------

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool endsField(char c) {
  return c == ',' || isBlank(c) || c == '\r' || c == '\n';
}

// The file as a stream of fields: blanks and line ends before a field are skipped, a field ends
// at a comma, a blank or a line end, and one comma after a field (blanks around it allowed)
// separates it from the next.
class FieldStream {
 public:
  enum class Next { Field, Empty, End };

  explicit FieldStream(std::string_view text) : text_(text) {}

  Next next(std::string_view& field) {
    ++field_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (isBlank(c)) {
        ++pos_;
      } else if (c == '\n' || c == '\r') {
        ++pos_;
        if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        ++line_;
      } else {
        break;
      }
    }
    if (pos_ == text_.size()) {
      fieldLine_ = lastContentLine_;
      return Next::End;
    }
    fieldLine_ = lastContentLine_ = line_;
    if (text_[pos_] == ',') return Next::Empty;
    const size_t start = pos_;
    while (pos_ < text_.size() && !endsField(text_[pos_])) ++pos_;
    field = text_.substr(start, pos_ - start);
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    return Next::Field;
  }

  int field() const { return field_; }
  int line() const { return fieldLine_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int field_ = 0;
  int line_ = 1;
  int fieldLine_ = 1;
  int lastContentLine_ = 1;
};

// Sign, digits with an optional decimal point (".5" and "5." included), optional exponent with
// digits; nothing else. Rules out "nan", "inf", hex and trailing junk before any conversion.
bool isNumberText(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t expStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == expStart) return false;
  }
  return i == s.size();
}

// from_chars takes no "+" sign.
std::string_view withoutPlus(std::string_view s) {
  return s[0] == '+' ? s.substr(1) : s;
}

// A whole number held in a double, as digits.
std::string wholeText(double v) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

bool negativeExponent(std::string_view s) {
  const size_t e = s.find_first_of("eE");
  return e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
}

// What a field holds, named for the message.
struct FieldName {
  const char* name;
  int layer = 0;
  int column = 0;           // first column of a top
  bool twoColumns = false;  // a half-resolution top covers two columns

  std::string text() const {
    std::string s = name;
    if (layer > 0) s += " of layer " + std::to_string(layer);
    if (column > 0) {
      s += twoColumns
               ? " at columns " + std::to_string(column) + " and " + std::to_string(column + 1)
               : " at column " + std::to_string(column);
    }
    return s;
  }
};

class TopoReader {
 public:
  explicit TopoReader(std::string_view text) : fields_(text) {}

  const TopoError& error() const { return error_; }
  bool atEnd() {
    std::string_view f;
    return fields_.next(f) == FieldStream::Next::End;
  }

  // An integer field in lo..hi. Integral reals ("3.0", "3E2") count as whole numbers.
  bool integer(const FieldName& what, double lo, double hi, double& out) {
    std::string_view f;
    if (!nextField(what, f)) return false;
    double v = 0;
    const std::string_view digits = withoutPlus(f);
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (r.ec != std::errc()) {
      return fail(what.text() + " \"" + std::string(f) + "\"" +
                  (negativeExponent(f) ? " is not a whole number" : " is out of range"));
    }
    if (v != std::floor(v))
      return fail(what.text() + " \"" + std::string(f) + "\" is not a whole number");
    if (v < lo || v > hi) {
      return fail(what.text() + " is " + std::string(f) + ", outside " + wholeText(lo) + " to " +
                  wholeText(hi));
    }
    out = v;
    return true;
  }

  bool single(const FieldName& what, float& out) {
    std::string_view f;
    if (!nextField(what, f)) return false;
    const std::string_view digits = withoutPlus(f);
    const char* first = digits.data();
    const char* last = first + digits.size();
    float v = 0;
    auto r = std::from_chars(first, last, v);
    if (r.ec == std::errc::result_out_of_range) {
      // Either beyond the largest single, or below the smallest normal one, which still reads.
      double d = 0;
      const auto rd = std::from_chars(first, last, d);
      if (rd.ec == std::errc() && std::fabs(d) < 1.0) {
        v = static_cast<float>(d);
      } else if (rd.ec == std::errc::result_out_of_range && negativeExponent(f)) {
        v = 0;
      } else {
        return fail(what.text() + " \"" + std::string(f) + "\" is too large for a single");
      }
    } else if (r.ec != std::errc()) {
      return fail(what.text() + " \"" + std::string(f) + "\" is not a number");
    }
    out = v;
    return true;
  }

  bool fail(std::string what) {
    error_ = {std::move(what), fields_.field(), fields_.line()};
    return false;
  }

 private:
  bool nextField(const FieldName& what, std::string_view& f) {
    switch (fields_.next(f)) {
      case FieldStream::Next::End:
        return fail(fields_.field() == 1
                        ? std::string("the file holds no numbers")
                        : "the file ends where the " + what.text() + " should follow");
      case FieldStream::Next::Empty:
        return fail("the " + what.text() + " is an empty field");
      case FieldStream::Next::Field:
        break;
    }
    if (!isNumberText(f)) return fail(what.text() + " \"" + std::string(f) + "\" is not a number");
    return true;
  }

  FieldStream fields_;
  TopoError error_;
};

bool readLayer(TopoReader& in, SimState& st, int k, bool halfResolution) {
  const int scale = halfResolution ? 2 : 1;
  double vent = 0, color = 0;
  if (!in.integer({"vent column", k}, 0, kColumns / scale, vent)) return false;
  if (!in.single({"vent elevation", k}, st.ventElev[static_cast<size_t>(k)])) return false;
  if (!in.integer({"colour", k}, 0, 15, color)) return false;
  st.ventCol[static_cast<size_t>(k)] = static_cast<int16_t>(vent * scale);
  st.layerColor[static_cast<size_t>(k)] = static_cast<int16_t>(color);
  for (int x = 1; x <= kColumns; x += scale) {
    float v = 0;
    if (!in.single({"top", k, x, halfResolution}, v)) return false;
    st.layerTop(x, k) = v;
    if (halfResolution) st.layerTop(x + 1, k) = v;
  }
  return true;
}

bool readStack(TopoReader& in, SimState& st) {
  double header = 0, vent = 0;
  constexpr double kAny = 1e300;
  if (!in.integer({"header"}, -kAny, kAny, header)) return false;
  const bool halfResolution = header < kFullHeader;
  const double layers = halfResolution ? header : header - kFullHeader;
  if (layers < 0 || layers > kMaxLayers) {
    return in.fail("the header " + wholeText(header) + " gives " + wholeText(layers) +
                   " layers, outside 0 to " + std::to_string(kMaxLayers));
  }
  const int scale = halfResolution ? 2 : 1;
  if (!in.integer({"vent column"}, 1, kColumns / scale, vent)) return false;
  st.curPhase = static_cast<int16_t>(layers);
  st.ventX = static_cast<int16_t>(vent * scale);

  static constexpr const char* kToggles[] = {
      "pyroclastic flow colour toggle", "Strombolian colour toggle", "basaltic lava colour toggle",
      "dome colour toggle", "Plinian colour toggle"};
  int16_t* toggles[] = {&st.pfAlt, &st.stromAlt, &st.lavaAlt, &st.domeAlt, &st.plinAlt};
  for (size_t i = 0; i < 5; ++i) {
    double v = 0;
    if (!in.integer({kToggles[i]}, 0, 1, v)) return false;
    *toggles[i] = static_cast<int16_t>(v);
  }
  for (int k = 1; k <= st.curPhase; ++k)
    if (!readLayer(in, st, k, halfResolution)) return false;
  return true;
}

// --- The model and the window -------------------------------------------------------------

std::string fileNameOf(const std::string& chosen) {
  return fs::path(chosen).filename().string();
}

void setMainMenusEnabled(Core& core, bool enabled) {
  for (Control* menu : core.form.menus()) menu->setEnabled(enabled);
}

// The file in the current folder, unless it is missing or empty there: then the program's.
std::string locate(Core& core, const std::string& name) {
  Process& process = *core.sv.process;
  if (process.fileExists(name) && process.fileLength(name) > 0) return name;
  return inProgramFolder(process.programFolder(), name);
}

struct Loaded {
  std::unique_ptr<SimState> state;
  std::string message;  // when refused
};

Loaded load(Core& core, const std::string& name, const std::string& path) {
  const std::string refused = "Cannot read topographic file " + path + ": ";
  if (!core.sv.process->fileExists(path)) {
    return {nullptr, "Cannot read topographic file " + name +
                         ": there is no such file with data in the current folder or in the "
                         "program's folder " +
                         core.sv.process->programFolder() + "."};
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return {nullptr, refused + "the file cannot be opened."};
  std::string text;
  char chunk[1 << 16];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    text.append(chunk, static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxFileBytes) return {nullptr, refused + "the file is far too large."};
  }
  if (file.bad()) return {nullptr, refused + "the file cannot be read."};
  TopoParse parsed = parseTopo(text);
  if (!parsed.ok()) {
    const TopoError& e = parsed.error;
    return {nullptr, refused + e.what + " (reading stopped at field " + std::to_string(e.field) +
                         ", line " + std::to_string(e.line) + ")."};
  }
  return {std::move(parsed.state), {}};
}

// The file's layer stack replaces the model's; the surface is the top layer again.
void install(SimState& st, const SimState& file) {
  st.curPhase = file.curPhase;
  st.ventX = file.ventX;
  st.pfAlt = file.pfAlt;
  st.stromAlt = file.stromAlt;
  st.lavaAlt = file.lavaAlt;
  st.domeAlt = file.domeAlt;
  st.plinAlt = file.plinAlt;
  st.ventCol = file.ventCol;
  st.ventElev = file.ventElev;
  st.layerColor = file.layerColor;
  st.layerTop = file.layerTop;
  for (int x = 1; x <= kColumns; ++x)
    st.surface[static_cast<size_t>(x)] = st.layerTop(x, st.curPhase);
  st.ventKm = static_cast<float>(st.ventX) / 50.0f;
}

void finishRead(Core& core, const std::string& path) {
  Form& f = core.form;
  core.st.topoPath = path;
  for (Control* item : {&f.mnuTec, &f.mnuSave}) item->setEnabled(true);
  setMainMenusEnabled(core, true);
  f.fileNamePanel.setText(path);
  redrawSection(core);
}

}  // namespace

TopoParse parseTopo(std::string_view text) {
  TopoParse result;
  auto st = std::make_unique<SimState>();
  TopoReader in(text);
  if (readStack(in, *st)) {
    result.state = std::move(st);
    result.trailingFields = !in.atEnd();
  } else {
    result.error = in.error();
  }
  return result;
}

std::string writeTopo(const SimState& st) {
  const int layers = std::clamp<int>(st.curPhase, 0, kMaxLayers);
  std::string out;
  out.reserve(32 + static_cast<size_t>(layers) * 641 * 24);
  const auto line = [&out](std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
      if (!first) out += ',';
      out += field;
      first = false;
    }
    out += "\r\n";
  };
  using std::to_string;

  line({to_string(layers + kFullHeader), to_string(st.ventX)});
  line({to_string(st.pfAlt), to_string(st.stromAlt), to_string(st.lavaAlt), to_string(st.domeAlt),
        to_string(st.plinAlt)});
  for (int k = 1; k <= layers; ++k) {
    const size_t i = static_cast<size_t>(k);
    line({to_string(st.ventCol[i]), formatSingle(st.ventElev[i]), to_string(st.layerColor[i])});
    for (int x = 1; x < kColumns; x += 2)
      line({formatSingle(st.layerTop(x, k)), formatSingle(st.layerTop(x + 1, k))});
  }
  return out;
}

std::optional<std::string> replaceFileWith(const std::string& path, std::string_view text) {
  std::error_code ec;
  fs::path target(path);
  // Replace what a link points to, not the link.
  if (fs::is_symlink(target, ec)) {
    const fs::path real = fs::canonical(target, ec);
    if (!ec) target = real;
  }

  std::minstd_rand names(
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      static_cast<unsigned>(::getpid()));
  fs::path temp;
  std::FILE* out = nullptr;
  for (int attempt = 0; attempt < 100 && out == nullptr; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".tmp-%04x", static_cast<unsigned>(names() & 0xFFFF));
    temp = target;
    temp += suffix;
    out = std::fopen(temp.c_str(), "wbx");  // never reuses an existing file
    if (out == nullptr && errno != EEXIST) break;
  }
  if (out == nullptr) {
    return "cannot create the temporary file " + temp.string() + " (" +
           std::generic_category().message(errno) + ")";
  }

  int error = 0;
  const auto note = [&error](bool failed) {
    if (failed && error == 0) error = errno != 0 ? errno : EIO;
  };
  errno = 0;
  note(std::fwrite(text.data(), 1, text.size(), out) != text.size());
  note(std::fflush(out) != 0);
  if (error == 0) note(::fsync(::fileno(out)) != 0);  // on the disk before it replaces anything
  note(std::fclose(out) != 0);
  if (error != 0) {
    fs::remove(temp, ec);
    return "cannot write the temporary file " + temp.string() + " (" +
           std::generic_category().message(error) + ")";
  }

  // The replaced file keeps its permissions.
  const fs::file_status old = fs::status(target, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);

  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return "cannot replace " + target.string() + " (" + ec.message() + ")";
  }
  return std::nullopt;
}

void readTopoFile(Core& core) {
  SimState& st = core.st;
  if (st.topoPath.empty()) st.topoPath = kDefaultFile;
  core.form.messageLine.setText("Opening Topographic File:  " + st.topoPath);
  setMainMenusEnabled(core, false);
  core.yield();

  const std::string path = locate(core, st.topoPath);
  Loaded loaded = load(core, st.topoPath, path);
  if (!loaded.state) {
    // The model stays as it was; show it (after a reset, the empty section).
    setMainMenusEnabled(core, true);
    redrawSection(core);
    core.message(loaded.message);
    return;
  }
  install(st, *loaded.state);
  finishRead(core, path);
}

void saveTopoFile(Core& core) {
  const std::optional<std::string> chosen =
      core.sv.files->saveFile("Save Topographic File", "Topographic File (*.TOP)|*.TOP", "TOP");
  if (!chosen) return;
  const std::string name = fileNameOf(*chosen);
  if (name == kProtectedFile) {
    core.message("Cannot replace TOVAN default topographic file");
    return;
  }
  Control& messageLine = core.form.messageLine;
  const std::string before = messageLine.text();
  messageLine.setText("Saving Topographic File:  " + name);
  core.yield();

  const std::string text = writeTopo(core.st);
  std::optional<std::string> failure;
  // A file this program could not read back is not worth writing.
  if (const TopoParse check = parseTopo(text); !check.ok())
    failure = "the model holds what the file cannot keep: " + check.error.what;
  else if (check.trailingFields)
    failure = "the text written does not read back field for field";
  else
    failure = replaceFileWith(name, text);
  if (failure) {
    messageLine.setText(before);
    core.message("Cannot save topographic file " + name + ": " + *failure + ".");
    return;
  }
  core.st.topoPath = name;
  messageLine.setText("Topographic File:  " + name + " Saved");
}

void openTopoFile(Core& core) {
  const std::optional<std::string> chosen =
      core.sv.files->openFile("Open Data File", "Data Files (*.TOP)|*.TOP");
  if (!chosen) return;
  const std::string name = fileNameOf(*chosen);
  Control& messageLine = core.form.messageLine;
  const std::string before = messageLine.text();
  messageLine.setText("Opening Topographic File:  " + name);
  setMainMenusEnabled(core, false);
  core.yield();

  // Check the whole file before anything of the current model is given up.
  const std::string path = locate(core, name);
  Loaded loaded = load(core, name, path);
  if (!loaded.state) {
    messageLine.setText(before);
    setMainMenusEnabled(core, true);
    core.message(loaded.message);
    return;
  }
  core.st.openPending = 1;
  resetSimulation(core);
  setMainMenusEnabled(core, false);
  install(core.st, *loaded.state);
  finishRead(core, path);
  setMainMenusEnabled(core, true);
}

}  // namespace tovan
