// tovan-wavgen OUTDIR: writes the program's twelve wave files (16-bit PCM mono, 22050 Hz) into
// OUTDIR. Every sound is synthesised from fixed seeds, so each build writes the same bytes.
//
// The eruption and tectonic sounds repeat while their animation runs: the steady ones are made
// seamless (the tail is crossfaded into the head), the ones that are a single event (the fault's
// crack, the cooling hiss) start and end in silence, so the repeat never clicks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;
constexpr double kLoopFade = 0.25;  // seconds of tail crossfaded into the head of a loop

using Samples = std::vector<double>;

std::size_t count(double seconds) {
  return static_cast<std::size_t>(seconds * kRate + 0.5);
}
double timeOf(std::size_t i) {
  return static_cast<double>(i) / kRate;
}

// splitmix64, mapped to [0, 1) by our own lines: the same on every standard library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double white() { return 2 * uniform() - 1; }
  double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint64_t next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t s_;
};

class LowPass {
 public:
  explicit LowPass(double cutoffHz) { setCutoff(cutoffHz); }
  void setCutoff(double hz) { a_ = 1 - std::exp(-2 * kPi * hz / kRate); }
  double operator()(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_ = 0, y_ = 0;
};

// Band-pass biquad with unit gain at the centre.
class BandPass {
 public:
  BandPass(double centreHz, double q) {
    const double w = 2 * kPi * centreHz / kRate, alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    b0_ = alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, a1_, a2_, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void scaleToRms(Samples& s, double rms) {
  double sum = 0;
  for (double x : s) sum += x * x;
  if (sum == 0) return;
  const double k = rms / std::sqrt(sum / static_cast<double>(s.size()));
  for (double& x : s) x *= k;
}

// Rounds off the loudest peaks, so the body of a sound made of sharp pops is not lost under them:
// the peak is driven to `drive` into a tanh curve.
void softLimit(Samples& s, double drive) {
  double top = 0;
  for (double x : s) top = std::max(top, std::abs(x));
  if (top == 0) return;
  for (double& x : s) x = std::tanh(drive * x / top);
}

void mix(Samples& into, const Samples& part, double gain) {
  for (std::size_t i = 0; i < into.size() && i < part.size(); ++i) into[i] += gain * part[i];
}

// Low rumble: white noise through three low-pass stages, the sub-audible drift taken out.
Samples rumble(Rng& rng, std::size_t n, double cutoffHz) {
  Samples s(n);
  LowPass a(cutoffHz), b(cutoffHz), c(cutoffHz), drift(18);
  for (double& x : s) {
    const double y = c(b(a(rng.white())));
    x = y - drift(y);
  }
  scaleToRms(s, 1);
  return s;
}

// Hiss: white noise with everything below `fromHz` removed, softened above `toHz`.
Samples hiss(Rng& rng, std::size_t n, double fromHz, double toHz) {
  Samples s(n);
  LowPass low(fromHz), top(toHz);
  for (double& x : s) {
    const double w = top(rng.white());
    x = w - low(w);
  }
  scaleToRms(s, 1);
  return s;
}

Samples bandNoise(Rng& rng, std::size_t n, double centreHz, double q) {
  Samples s(n);
  BandPass bp(centreHz, q);
  for (double& x : s) x = bp(rng.white());
  scaleToRms(s, 1);
  return s;
}

// A bubble: a sine whose pitch rises as it decays.
void addBubble(Samples& s, double at, double hz, double rise, double tau, double amp) {
  const std::size_t start = count(at), len = count(10 * tau);
  double phase = 0;
  for (std::size_t i = 0; i < len && start + i < s.size(); ++i) {
    const double t = timeOf(i);
    phase += 2 * kPi * hz * (1 + rise * t) / kRate;
    const double env = (1 - std::exp(-t / 0.004)) * std::exp(-t / tau);
    s[start + i] += amp * env * std::sin(phase);
  }
}

// A pop or crack: a burst of noise with a sharp attack and an exponential decay.
void addBurst(Samples& s, Rng& rng, double at, double tau, double amp) {
  const std::size_t start = count(at), len = count(10 * tau);
  for (std::size_t i = 0; i < len && start + i < s.size(); ++i)
    s[start + i] += amp * std::exp(-timeOf(i) / tau) * rng.white();
}

// A thump: a low sine gliding from `fromHz` to `toHz` while it dies away.
void addThump(Samples& s, double at, double fromHz, double toHz, double tau, double amp) {
  const std::size_t start = count(at), len = count(10 * tau);
  double phase = 0;
  for (std::size_t i = 0; i < len && start + i < s.size(); ++i) {
    const double t = timeOf(i);
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / tau);
    phase += 2 * kPi * hz / kRate;
    const double env = (1 - std::exp(-t / 0.003)) * std::exp(-t / tau);
    s[start + i] += amp * env * std::sin(phase);
  }
}

// Pops at random times, `perSecond` on average (a Poisson stream), with louder ones rarer.
Samples crackle(Rng& rng, std::size_t n, double perSecond, double tauLo, double tauHi) {
  Samples s(n);
  for (double t = 0; t < timeOf(n);) {
    t += -std::log(1 - rng.uniform()) / perSecond;
    const double loud = rng.uniform();
    addBurst(s, rng, t, rng.between(tauLo, tauHi), 0.2 + 0.8 * loud * loud * loud);
  }
  return s;
}

void bandPass(Samples& s, double centreHz, double q) {
  BandPass bp(centreHz, q);
  for (double& x : s) x = bp(x);
}

// Turns a sound of `n` + fade samples into a loop of `n`: the tail after `n` fades into the head,
// so the last sample runs on into the first as it ran on into the tail.
Samples closeLoop(const Samples& s, std::size_t n) {
  const std::size_t fade = s.size() - n;
  Samples loop(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
  for (std::size_t i = 0; i < fade; ++i) {
    const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
    loop[i] = s[i] * std::sin(kPi / 2 * t) + s[n + i] * std::cos(kPi / 2 * t);
  }
  return loop;
}

// Fades the first and last `seconds` linearly, for the sounds that begin and end in silence.
void fadeEnds(Samples& s, double inSeconds, double outSeconds) {
  const std::size_t in = count(inSeconds), out = count(outSeconds), n = s.size();
  for (std::size_t i = 0; i < in && i < n; ++i) s[i] *= static_cast<double>(i) / in;
  for (std::size_t i = 0; i < out && i < n; ++i) s[n - 1 - i] *= static_cast<double>(i) / out;
}

// Chime: bell-like notes (a few partials, each dying away) struck one after another.
Samples chime(const std::vector<double>& notesHz) {
  Samples s(count(2.0));
  const double partials[][2] = {{1, 1}, {2, 0.35}, {3.01, 0.12}, {4.2, 0.05}};
  for (std::size_t k = 0; k < notesHz.size(); ++k) {
    const double at = 0.22 * static_cast<double>(k);
    const bool last = k + 1 == notesHz.size();
    const std::size_t start = count(at);
    for (std::size_t i = 0; start + i < s.size(); ++i) {
      const double t = timeOf(i);
      double v = 0;
      for (const auto& p : partials)
        v += p[1] * std::exp(-t * p[0] / (last ? 0.7 : 0.45)) *
             std::sin(2 * kPi * notesHz[k] * p[0] * t);
      s[start + i] += (1 - std::exp(-t / 0.006)) * v;
    }
  }
  fadeEnds(s, 0, 0.3);
  return s;
}

Samples opening() {
  return chime({523.25, 659.26, 783.99, 1046.50});
}
Samples closing() {
  return chime({1046.50, 783.99, 659.26, 523.25});
}

// Magma forcing its way up: a deep rumble with a slow groaning undertone.
Samples dikeIntrusion() {
  const std::size_t n = count(3.0), m = n + count(kLoopFade);
  Rng rng(101);
  Samples s = rumble(rng, m, 55);
  mix(s, rumble(rng, m, 160), 0.25);
  for (std::size_t i = 0; i < m; ++i) {
    const double t = timeOf(i);
    const double swell = 0.75 + 0.25 * std::sin(2 * kPi * t / 1.5);  // two swells per loop
    s[i] = swell * s[i] + 0.35 * swell * std::sin(2 * kPi * 41 * t) +
           0.15 * std::sin(2 * kPi * 62 * t);
  }
  return closeLoop(s, n);
}

// Steam hissing off the cooling dike, dying away, with a few contraction ticks.
Samples dikeCooling() {
  const std::size_t n = count(2.5);
  Rng rng(202);
  Samples s = hiss(rng, n, 2500, 8000);
  for (std::size_t i = 0; i < n; ++i) s[i] *= std::exp(-timeOf(i) / 0.9);
  Samples ticks(n);
  for (double t = 0.15; t < 2.0; t += rng.between(0.15, 0.45))
    addBurst(ticks, rng, t, 0.0015, std::exp(-t / 1.2));
  bandPass(ticks, 3000, 1.5);
  scaleToRms(ticks, 0.05);
  mix(s, ticks, 1);
  fadeEnds(s, 0.015, 0.4);
  return s;
}

// The ground breaking: a sharp crack and a few aftershocks, then a rumble that dies away.
Samples fault() {
  const std::size_t n = count(2.5);
  Rng rng(303);
  Samples crack(n);
  addBurst(crack, rng, 0.02, 0.010, 1.0);
  addBurst(crack, rng, 0.09, 0.008, 0.6);
  addBurst(crack, rng, 0.21, 0.006, 0.35);
  addBurst(crack, rng, 0.38, 0.005, 0.2);
  LowPass soften(5000);
  for (double& x : crack) x = soften(x);
  Samples s = rumble(rng, n, 70);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = timeOf(i);
    s[i] *= t < 0.02 ? 0 : (1 - std::exp(-(t - 0.02) / 0.04)) * std::exp(-(t - 0.02) / 0.7);
  }
  addThump(s, 0.02, 110, 45, 0.18, 2.5);
  mix(s, crack, 2.0);
  fadeEnds(s, 0, 0.3);
  return s;
}

// Basaltic lava: a deep rumble, gurgling as gas escapes, the cooling crust crackling faintly.
Samples lava() {
  const std::size_t n = count(3.0), m = n + count(kLoopFade);
  Rng rng(404);
  Samples s = rumble(rng, m, 90);
  Samples gurgle(m);
  for (double t = 0; t < timeOf(m); t += rng.between(0.08, 0.3))
    addBubble(gurgle, t, rng.between(140, 320), rng.between(1, 3), rng.between(0.03, 0.07),
              rng.between(0.4, 1.0));
  scaleToRms(gurgle, 0.6);
  mix(s, gurgle, 1);
  Samples crust = crackle(rng, m, 12, 0.0005, 0.0015);
  bandPass(crust, 2500, 1.0);
  scaleToRms(crust, 0.08);
  mix(s, crust, 1);
  return closeLoop(s, n);
}

// Silicic dome: thick lava, slow heavy bubbles that swell and burst now and then.
Samples dome() {
  const std::size_t n = count(3.0), m = n + count(kLoopFade);
  Rng rng(505);
  Samples s(m);
  for (double t = 0.05; t < timeOf(m); t += rng.between(0.35, 0.6))
    addBubble(s, t, rng.between(70, 110), rng.between(0.8, 1.6), rng.between(0.09, 0.14),
              rng.between(0.7, 1.0));
  LowPass thick(400);
  for (double& x : s) x = thick(x);
  scaleToRms(s, 1);
  mix(s, rumble(rng, m, 50), 0.3);
  return closeLoop(s, n);
}

// Strombolian bursts: a crackle of pops and spatter, a loud bang now and then, a low roar under.
Samples strombolian() {
  const std::size_t n = count(3.0), m = n + count(kLoopFade);
  Rng rng(606);
  Samples pops = crackle(rng, m, 30, 0.001, 0.004);
  bandPass(pops, 1800, 0.8);
  scaleToRms(pops, 1);
  Samples bangs(m);
  for (double at : {0.1, 1.15, 2.3}) {
    addBurst(bangs, rng, at, 0.03, 1.0);
    addThump(bangs, at, 120, 55, 0.09, 1.5);
  }
  LowPass dull(1200);
  for (double& x : bangs) x = dull(x);
  scaleToRms(bangs, 0.6);
  Samples s = rumble(rng, m, 80);
  for (double& x : s) x *= 0.2;
  mix(s, pops, 1);
  mix(s, bangs, 1);
  softLimit(s, 3);
  return closeLoop(s, n);
}

// A Plinian column: a steady jet roar, broad hiss over a deep rumble, fluttering.
Samples plinian() {
  const std::size_t n = count(3.0), m = n + count(kLoopFade);
  Rng rng(707);
  Samples s = hiss(rng, m, 800, 7000);
  Samples roar = bandNoise(rng, m, 350, 0.7);
  Samples deep = rumble(rng, m, 60);
  LowPass flutterFilter(3);
  for (std::size_t i = 0; i < m; ++i) {
    const double flutter = 1 + 6 * flutterFilter(rng.white());
    s[i] = flutter * (s[i] + 0.6 * roar[i]) + 0.5 * deep[i];
  }
  return closeLoop(s, n);
}

// A pyroclastic surge: a rushing hiss that swells and sweeps as the cloud races past.
Samples surge() {
  const std::size_t n = count(2.5), m = n + count(kLoopFade);
  Rng rng(808);
  Samples s(m);
  Samples low = hiss(rng, m, 600, 2000), high = hiss(rng, m, 2500, 9000);
  Samples deep = rumble(rng, m, 70);
  for (std::size_t i = 0; i < m; ++i) {
    const double t = timeOf(i);
    const double sweep = 0.5 + 0.5 * std::sin(2 * kPi * t / 1.25);  // two rushes per loop
    const double swell = 0.55 + 0.45 * std::sin(2 * kPi * t / 1.25 - 0.6);
    s[i] = swell * ((1 - sweep) * low[i] + sweep * high[i]) + 0.3 * deep[i];
  }
  return closeLoop(s, n);
}

// Erosion: a soft trickle of water and grit, many small high bubbles over a faint wash.
Samples erode() {
  const std::size_t n = count(3.0), m = n + count(kLoopFade);
  Rng rng(909);
  Samples s(m);
  for (double t = 0; t < timeOf(m); t += -std::log(1 - rng.uniform()) / 45)
    addBubble(s, t, rng.between(900, 2600), rng.between(4, 12), rng.between(0.006, 0.02),
              rng.between(0.2, 1.0));
  scaleToRms(s, 1);
  mix(s, bandNoise(rng, m, 1200, 0.8), 0.35);
  return closeLoop(s, n);
}

// Sector collapse: the flank sliding away, a roar whose colour drifts, rock grinding and tumbling.
Samples collapse() {
  const std::size_t n = count(3.0), m = n + count(kLoopFade);
  Rng rng(1010);
  Samples roar(m);
  LowPass a(400), b(400);
  for (std::size_t i = 0; i < m; ++i) {
    const double hz = 550 + 300 * std::sin(2 * kPi * timeOf(i) / 3.0);  // one slide per loop
    a.setCutoff(hz);
    b.setCutoff(hz);
    roar[i] = b(a(rng.white()));
  }
  scaleToRms(roar, 1);
  Samples s = rumble(rng, m, 60);
  for (double& x : s) x *= 0.9;
  mix(s, roar, 1);
  Samples grit = crackle(rng, m, 70, 0.001, 0.003);
  bandPass(grit, 1500, 1.0);
  scaleToRms(grit, 0.35);
  mix(s, grit, 1);
  for (double at : {0.4, 1.3, 2.1}) addThump(s, at, 90, 40, 0.12, 2.0);
  return closeLoop(s, n);
}

void putLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The sound, scaled so its peak stands at `peak` of full scale, as a RIFF/WAVE PCM file.
std::string waveFile(const Samples& s, double peak) {
  double top = 0;
  for (double x : s) top = std::max(top, std::abs(x));
  const double k = top > 0 ? peak * 32767 / top : 0;
  const auto dataBytes = static_cast<std::uint32_t>(2 * s.size());
  std::string out = "RIFF";
  putLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLe(out, 16, 4);         // format chunk size
  putLe(out, 1, 2);          // PCM
  putLe(out, 1, 2);          // mono
  putLe(out, kRate, 4);      // frames per second
  putLe(out, 2 * kRate, 4);  // bytes per second
  putLe(out, 2, 2);          // bytes per frame
  putLe(out, 16, 2);         // bits per sample
  out += "data";
  putLe(out, dataBytes, 4);
  for (double x : s) {
    const long v = std::clamp(std::lrint(x * k), -32767L, 32767L);
    putLe(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))),
          2);
  }
  return out;
}

struct Sound {
  const char* file;
  Samples (*make)();
  double peak;
};

const Sound kSounds[] = {
    {"opening.wav", opening, 0.8},
    {"closing.wav", closing, 0.8},
    {"dikeint.wav", dikeIntrusion, 0.85},
    {"dikecool.wav", dikeCooling, 0.7},
    {"fault.wav", fault, 0.9},
    {"lava.wav", lava, 0.85},
    {"dome.wav", dome, 0.85},
    {"stromb.wav", strombolian, 0.9},
    {"plinian.wav", plinian, 0.8},
    {"surge.wav", surge, 0.8},
    {"erode.wav", erode, 0.5},
    {"collapse.wav", collapse, 0.85},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tovan-wavgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const Sound& sound : kSounds) {
    const std::filesystem::path path = dir / sound.file;
    const std::string bytes = waveFile(sound.make(), sound.peak);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "tovan-wavgen: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
