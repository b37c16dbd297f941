/*
 * Builds a Program on the fakes, or on a real plot given in place of the recording one, and runs
 * its start-up to the end with nobody at the mouse.
 */
#include "fakes/fakes.h"

#include <filesystem>

#include "shell/shell.h"

namespace tovan::test {

std::vector<RecordingPlot::Call> RecordingPlot::only(const std::string& op) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

bool FakeProcess::fileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

long long FakeProcess::fileLength(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? -1 : static_cast<long long>(size);
}

TestRig::TestRig(Plot* realPlot) {
  Services sv = servicesOf(*this);
  if (realPlot) sv.plot = realPlot;
  program = std::make_unique<Program>(sv);
  program->rng.seed(1);
  connectHandlers(*program);
}

void TestRig::start() {
  // Queued first, so that the click is waiting when startUp first yields; leftovers are cleared
  // before the test's own steps.
  pump.queue.push_back([this] { form().introLabel4.click(); });
  startUp(*program);
  pump.queue.clear();
}

}  // namespace tovan::test
