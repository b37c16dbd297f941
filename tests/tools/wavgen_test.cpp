// The wave files tovan-wavgen writes: well-formed, of the right length, audible, unclipped, the
// repeating ones seamless, and the same bytes as the build put beside the program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Colour { Any, Deep, Hiss };

struct Expected {
  const char* file;
  bool loops;  // the program repeats it while an animation runs
  Colour colour;
};

const Expected kFiles[] = {
    {"opening.wav", false, Colour::Any}, {"closing.wav", false, Colour::Any},
    {"dikeint.wav", true, Colour::Deep}, {"dikecool.wav", true, Colour::Hiss},
    {"fault.wav", true, Colour::Deep},   {"lava.wav", true, Colour::Deep},
    {"dome.wav", true, Colour::Deep},    {"stromb.wav", true, Colour::Any},
    {"plinian.wav", true, Colour::Hiss}, {"surge.wav", true, Colour::Hiss},
    {"erode.wav", true, Colour::Any},    {"collapse.wav", true, Colour::Any},
};

fs::path binDir() {
  const char* dir = std::getenv("TOVAN_BIN_DIR");
  return dir ? fs::path(dir) : fs::path();
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

int runTool(const std::string& args) {
  const std::string command = (binDir() / "tovan-wavgen").string() + " " + args + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The samples of a 16-bit PCM mono 22050 Hz RIFF/WAVE file; fails the test on any other layout
// or on chunk sizes that disagree with the file.
std::vector<int> readPcm(const std::string& b) {
  std::vector<int> pcm;
  EXPECT_GE(b.size(), 44u);
  if (b.size() < 44) return pcm;
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(le(b, 4, 4), b.size() - 8);
  EXPECT_EQ(b.substr(8, 4), "WAVE");
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const std::uint32_t size = le(b, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      EXPECT_GE(size, 16u);
      EXPECT_EQ(le(b, body, 2), 1u) << "PCM";
      EXPECT_EQ(le(b, body + 2, 2), 1u) << "mono";
      EXPECT_EQ(le(b, body + 4, 4), 22050u);
      EXPECT_EQ(le(b, body + 8, 4), 44100u) << "bytes per second";
      EXPECT_EQ(le(b, body + 12, 2), 2u) << "bytes per frame";
      EXPECT_EQ(le(b, body + 14, 2), 16u) << "bits";
      haveFormat = true;
    } else if (id == "data") {
      EXPECT_TRUE(haveFormat) << "data before fmt";
      EXPECT_EQ(size, b.size() - body) << "data chunk runs to the end of the file";
      EXPECT_EQ(size % 2, 0u);
      for (std::size_t i = body; i + 1 < b.size(); i += 2)
        pcm.push_back(static_cast<std::int16_t>(le(b, i, 2)));
      return pcm;
    }
    at = body + size + size % 2;
  }
  ADD_FAILURE() << "no data chunk";
  return pcm;
}

class WavGen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char name[] = "/tmp/tovan-wavgen-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    out_ = name;
    ASSERT_EQ(runTool(out_.string()), 0);
  }
  static void TearDownTestSuite() { fs::remove_all(out_); }
  static fs::path out_;
};
fs::path WavGen::out_;

TEST_F(WavGen, EachFileIsAShortAudibleUnclippedWave) {
  for (const Expected& e : kFiles) {
    SCOPED_TRACE(e.file);
    const std::vector<int> s = readPcm(readBytes(out_ / e.file));
    ASSERT_GT(s.size(), 1u);
    const double seconds = static_cast<double>(s.size()) / 22050;
    EXPECT_GE(seconds, 0.5);
    EXPECT_LE(seconds, 3.0);

    double energy = 0, stepEnergy = 0;
    int crossings = 0, atLimit = 0, longestAtLimit = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      energy += double(s[i]) * s[i];
      atLimit = std::abs(s[i]) >= 32767 ? atLimit + 1 : 0;
      longestAtLimit = std::max(longestAtLimit, atLimit);
      if (i == 0) continue;
      stepEnergy += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
      if ((s[i] < 0) != (s[i - 1] < 0)) ++crossings;
    }
    const double rms = std::sqrt(energy / s.size()) / 32768;
    EXPECT_GT(rms, 0.03) << "barely audible";
    EXPECT_LT(longestAtLimit, 2) << "clipped";

    // Zero crossings per second / 2: a rough pitch that tells a rumble from a hiss.
    const double roughHz = crossings / seconds / 2;
    if (e.colour == Colour::Deep) {
      EXPECT_LT(roughHz, 600);
    } else if (e.colour == Colour::Hiss) {
      EXPECT_GT(roughHz, 2500);
    }

    // On a repeat the last sample runs into the first: that step must be no larger than the
    // steps inside the sound, or the loop clicks.
    if (e.loops) {
      const double stepRms = std::sqrt(stepEnergy / (s.size() - 1));
      EXPECT_LE(std::abs(s.back() - s.front()), 4 * stepRms + 2)
          << "last " << s.back() << ", first " << s.front();
    }
  }
}

TEST_F(WavGen, BuildPutsTheSameFilesBesideTheProgram) {
  ASSERT_FALSE(binDir().empty()) << "TOVAN_BIN_DIR is not set";
  for (const Expected& e : kFiles) {
    SCOPED_TRACE(e.file);
    ASSERT_TRUE(fs::is_regular_file(binDir() / e.file));
    EXPECT_TRUE(readBytes(binDir() / e.file) == readBytes(out_ / e.file)) << "not reproducible";
  }
}

TEST_F(WavGen, FailsWithoutAWritableFolder) {
  EXPECT_NE(runTool(""), 0);
  // A folder inside a file cannot be made, even by root.
  EXPECT_NE(runTool((out_ / "opening.wav" / "sub").string()), 0);
}

}  // namespace
