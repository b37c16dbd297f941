// The services a benchmark runs the program on: those of a headless run (no pacing, no sound, a
// virtual clock), drawing into a surface of the benchmark's choice.
#pragma once

#include <iostream>
#include <memory>

#include "batch/batch_services.h"
#include "model/program.h"
#include "platform/qt/qt_plot.h"

namespace tovan {

// `Surface` is the drawing surface, built from the rig's arguments.
template <class Surface>
struct ServiceRig {
  VirtualClock clock;
  BatchPump pump{clock};
  Surface plot;
  NullSound sound;
  MemorySettings settings;
  PrintedMessages messages{std::cerr};
  FixedDisplay display;
  BatchProcess process;
  AnsweredFiles files;
  std::unique_ptr<Program> program;

  template <class... SurfaceArgs>
  explicit ServiceRig(SurfaceArgs... args)
      : plot(args...), program(std::make_unique<Program>(servicesOf(*this))) {}
};

// A real image of the given pixel size.
using BenchRig = ServiceRig<QtPlot>;

}  // namespace tovan
