// A started program shown in its real window (offscreen), drawing on a real surface: what the
// window's tests start from. A fixture adds what its test needs after WindowedProgram::SetUp().
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/view.h"
#include "fakes/fakes.h"
#include "platform/qt/qt_plot.h"

namespace tovan::test {

struct WindowedProgram : ::testing::Test {
  QtPlot plot;
  TestRig rig{&plot};
  Form& f = rig.form();
  SimState& st = rig.st();
  std::unique_ptr<View> view;
  void SetUp() override {
    view = std::make_unique<View>(rig.c(), plot);
    rig.start();
  }
};

}  // namespace tovan::test
