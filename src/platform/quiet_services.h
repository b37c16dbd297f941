// Services for a run that no one watches or hears: the live drawing goes nowhere, no sound is
// made, and a wait passes on a virtual clock without handling events.
#pragma once

#include <string>
#include <string_view>

#include "platform/plot.h"
#include "platform/services.h"
#include "platform/virtual_clock.h"

namespace tovan {

class NullPlot : public Plot {
 public:
  void setPersistent(bool) override {}
  void clear() override {}
  void setPenWidth(int) override {}
  void line(float, float, float, float, int) override {}
  void box(float, float, float, float, int) override {}
  void point(float, float, int) override {}
  void text(float, float, std::string_view, int) override {}
};

class NullSound : public SoundOutput {
 public:
  int outputDeviceCount() override { return 0; }
  void play(const std::string&, bool) override {}
  void stop() override {}
};

class QuietPump : public EventPump {
 public:
  explicit QuietPump(VirtualClock& clock) : clock_(clock) {}
  void processEvents() override {}
  void waitForEvents(double seconds) override { clock_.advance(seconds); }

 private:
  VirtualClock& clock_;
};

}  // namespace tovan
