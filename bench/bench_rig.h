// The services a benchmark runs the program on: those of a headless run (no pacing, no sound, a
// virtual clock), drawing into a real image of the given pixel size.
#pragma once

#include <iostream>
#include <memory>

#include "batch/batch_services.h"
#include "model/program.h"
#include "platform/qt/qt_plot.h"

namespace tovan {

struct BenchRig {
  VirtualClock clock;
  BatchPump pump{clock};
  QtPlot plot;
  NullSound sound;
  MemorySettings settings;
  PrintedMessages messages{std::cerr};
  FixedDisplay display;
  BatchProcess process;
  AnsweredFiles files;
  std::unique_ptr<Program> program;

  BenchRig(int widthPx, int heightPx)
      : plot(widthPx, heightPx), program(std::make_unique<Program>(servicesOf(*this))) {}
};

}  // namespace tovan
