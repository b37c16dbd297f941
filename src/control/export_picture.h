// File > Export Picture: the section as a PNG or SVG file, of a size the user picks, on the
// screen's black or on white paper.
#pragma once

#include <optional>
#include <string>

#include "model/time_view.h"
#include "platform/services.h"
#include "platform/texts.h"

namespace tovan {

struct Program;

// The largest width and height of an exported picture, in pixels.
inline constexpr int kMaxPictureSide = 8192;

// Asks for the picture and writes it; a failure is reported in a message box, a success on the
// message line.
void exportPicture(Program& program);

// Writes the section as `choice` says; the kind of file follows the name's ending, ".png" or
// ".svg" in either case. Returns what went wrong, or nullopt.
std::optional<Text> writePicture(Program& program, const PictureChoice& choice);
// Writes the time view `view` the same way, on black or on white paper.
std::optional<Text> writeTimeViewPicture(Program& program, const TimeView& view,
                                         const PictureChoice& choice);

}  // namespace tovan
