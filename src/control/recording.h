// File > Record Animation: the section as an animated GIF while the next runs play. A frame is
// taken wherever the window presents one (each display frame of a flight or a column, each
// pacing wait of a dike, a lava advance or an erosion cycle, each sweep of an avalanche), drawn
// as the window draws it live, particles included, and the GIF's clock is the run's: n frames a
// second of the run's own time, however fast the machine runs it.
#pragma once

#include <optional>
#include <string>

#include "platform/services.h"
#include "platform/texts.h"

namespace tovan {

struct Program;

// What a recording is refused for ("the frame rate is 5 to 30 frames a second"), or nullopt.
std::optional<Text> recordingRefusal(const RecordingChoice& choice);

// Starts recording into choice.path; what went wrong, or nullopt. A recording in progress is
// refused, not replaced.
std::optional<Text> startRecording(Program& program, const RecordingChoice& choice);
bool isRecording(const Program& program);
// Frames taken so far by the recording in progress, 0 when none.
int recordedFrames(const Program& program);

struct RecordingEnd {
  std::string path;
  int frames = 0;
  std::optional<Text> error;  // why the file could not be written
};
// Ends the recording in progress and writes its file; nullopt when none was in progress.
std::optional<RecordingEnd> stopRecording(Program& program);

// The handler of File > Record Animation: asks for the file, size and rate and starts recording;
// while recording, stops and writes the file. The item is checked while a recording runs.
void recordAnimationClicked(Program& program);

}  // namespace tovan
