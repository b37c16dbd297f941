// Makes the help page "How real is it?": runs each seeded script of data/howreal through the
// batch runner, measures what it printed, and writes the page from its template with every
// @NAME@ replaced by the figure NAME. A figure the template names that no script gave, or a
// script that fails, stops the build, so the page cannot go stale.
//
//   tovan-howreal TEMPLATE SCRIPT_FOLDER OUTPUT
//
// From a script NAME.tvs come, where it printed what they need:
//   NAME_steepest, NAME_flank  the steepest |slope| printed, and the mean |slope| of those of
//                              5 degrees or more (the flanks, not the plain or the summit)
//   NAME_height, NAME_extent   the thickest point printed by thinning (m) and the farthest (km)
//   NAME_overall               the mean slope from that height to that extent (degrees)
//   NAME_down_half, NAME_down_r2, NAME_down_points, and the same for up: the first thinning
//   NAME_setK, NAME_hlK, NAME_reachK, NAME_endK, NAME_sourceK  the K-th energyline (from 1)
//   NAME_areaK                 the K-th collapseCut printed, as km² of section
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch.h"

namespace {

namespace fs = std::filesystem;
using Figures = std::map<std::string, std::string>;

std::string fixed(double v, int decimals) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(decimals);
  out << v;
  return out.str();
}

std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  if (!s.empty() && s.back() == ',') out.emplace_back();
  return out;
}

void measure(const std::string& name, const std::string& printed, Figures& figures) {
  double steepest = 0, flankSum = 0, height = 0, extent = 0;
  int flankCount = 0, thinnings = 0, energyLines = 0, areas = 0;
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);) {
    auto after = [&](const std::string& head) {
      return line.rfind(head, 0) == 0 ? line.substr(head.size()) : std::string();
    };
    if (const std::string v = after("slope: "); !v.empty()) {
      const double s = std::abs(std::stod(v));
      steepest = std::max(steepest, s);
      if (s >= 5) flankSum += s, ++flankCount;
    } else if (const std::string p = after("point: "); !p.empty()) {
      const auto f = split(p);
      extent = std::max(extent, std::stod(f[1]));
      height = std::max(height, std::stod(f[2]));
    } else if (const std::string t = after("thinning: "); !t.empty()) {
      if (++thinnings > 2) continue;
      const auto f = split(t);
      const std::string side = f[0] == "downwind" ? "down" : "up";
      figures[name + "_" + side + "_points"] = f[1];
      figures[name + "_" + side + "_half"] = f[2].empty() ? "none" : f[2];
      figures[name + "_" + side + "_r2"] = f[3].empty() ? "none" : f[3];
    } else if (const std::string e = after("energyline: "); !e.empty()) {
      const auto f = split(e);
      const std::string k = std::to_string(++energyLines);
      figures[name + "_source" + k] = f[1];
      figures[name + "_set" + k] = f[2];
      figures[name + "_reach" + k] = f[3];
      figures[name + "_end" + k] = f[4];
      figures[name + "_hl" + k] = f[5].empty() ? "none" : fixed(std::stod(f[5]), 2);
    } else if (const std::string c = after("collapseCut="); !c.empty()) {
      figures[name + "_area" + std::to_string(++areas)] = fixed(std::stod(c) * 400 / 1e6, 2);
    }
  }
  if (steepest > 0) figures[name + "_steepest"] = fixed(steepest, 0);
  if (flankCount > 0) figures[name + "_flank"] = fixed(flankSum / flankCount, 0);
  if (height > 0) {
    figures[name + "_height"] = fixed(height, 0);
    figures[name + "_extent"] = fixed(extent, 1);
    figures[name + "_overall"] =
        fixed(std::atan(height / (extent * 1000)) * 180 / 3.14159265358979, 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "use: tovan-howreal TEMPLATE SCRIPT_FOLDER OUTPUT\n";
    return 1;
  }
  Figures figures;
  for (const auto& entry : fs::directory_iterator(argv[2])) {
    if (entry.path().extension() != ".tvs") continue;
    std::ifstream script(entry.path());
    std::ostringstream out, err;
    tovan::BatchSession session(out, err, {}, entry.path().parent_path().string());
    if (session.run(script) != 0) {
      std::cerr << entry.path().string() << ": " << err.str();
      return 1;
    }
    measure(entry.path().stem().string(), out.str(), figures);
  }
  std::ifstream in(argv[1]);
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string result;
  const std::regex placeholder("@([a-z0-9_]+)@");
  auto last = page.cbegin();
  for (std::sregex_iterator it(page.begin(), page.end(), placeholder), end; it != end; ++it) {
    const std::string name = (*it)[1];
    const auto found = figures.find(name);
    if (found == figures.end()) {
      std::cerr << argv[1] << ": no script gives the figure '" << name << "'\n";
      return 1;
    }
    result.append(last, (*it)[0].first);
    result += found->second;
    last = (*it)[0].second;
  }
  result.append(last, page.cend());
  std::ofstream out(argv[3], std::ios::binary);
  out << result;
  return out ? 0 : 1;
}
