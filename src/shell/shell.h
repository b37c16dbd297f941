// The application shell: start-up, the resize rule, the exit sequence and the About box, as plain
// operations on the window model. The front end calls them from its window events.
#pragma once

namespace tovan {

struct Program;

// Attaches every handler of the window model to the operation that owns it.
void connectHandlers(Program& program);

// The main window's load: splash, geometry, legend, calibration, sound, the splash wait, and the
// first reset.
void startUp(Program& program);

// The Sound item as a start sets it: on when there is a sound output, off with the "s" switch;
// without that switch the opening sound starts.
void soundAtStartUp(Program& program);

// Runs on every size change of the main window (the model's Main rect and window state).
void resizeRule(Program& program);

// Exit, from the menu or the window's close (`fromUnload`); ends the program.
void exitProgram(Program& program, bool fromUnload);
// The exit a person asks for: unsaved changes are offered for saving first, and a cancel (or a
// save that did not happen) keeps the program running.
void requestExit(Program& program, bool fromUnload);

// Gives the main window its caption and, with the About item checked, shows the About box.
void aboutSetup(Program& program);

// Converts seconds of the calibration to the factor that scales particle counts. The elapsed time
// is floored at one millisecond, so a timer that did not move gives 168 rather than infinity.
float calibrationFactor(double elapsedSeconds);

// Reference outer size of the main window and its minimum, twips.
constexpr int kMainWidth = 9600;
constexpr int kMainHeight = 7200;

}  // namespace tovan
