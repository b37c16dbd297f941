// The services the program leans on, as small interfaces. The Qt front end implements them on Qt;
// the tests and the batch front end bring their own. Every service may fail or be missing; the
// callers go on (a default value, silence, a quiet end).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/plot.h"

namespace tovan {

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Processes pending window events once: queued clicks, menu choices and repaints run inside.
  // Cheap when nothing is pending.
  virtual void processEvents() = 0;
  // Like processEvents, but when nothing is pending waits up to `seconds` for something to
  // arrive. For the loops that only wait for the user (the splash, the About box).
  virtual void waitForEvents(double seconds) = 0;

  // Frame pacing of the particle animations, one simulated time step a display frame.
  // startFrames marks the animation's first step; the n-th waitForFrame after it returns at
  // frame n (n x 1/60 s from the mark, so no drift builds up), handling events while it waits.
  // A step that is already late processes events once and goes on. Without a display (the batch
  // front end, the tests) there is nothing to wait for: events are processed once.
  virtual void startFrames() {}
  virtual void waitForFrame() { processEvents(); }
};

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual int outputDeviceCount() = 0;
  // Plays a wave file asynchronously, once or repeating; ends what played before. A missing or
  // unreadable file is silence.
  virtual void play(const std::string& path, bool loop) = 0;
  virtual void stop() = 0;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::string> read(const std::string& app, const std::string& section,
                                          const std::string& key) = 0;
  virtual void write(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
};

// The answers to the question whether changed work is to be saved first.
enum class SaveAnswer { Save, Discard, Cancel };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A modal box with one OK button; returns once the user has closed it.
  virtual void show(const std::string& title, const std::string& text) = 0;
  // A modal question with the buttons Save, Discard and Cancel; a box closed otherwise is Cancel.
  virtual SaveAnswer askSave(const std::string& title, const std::string& text) = 0;
};

// The screen the main window lives on, in twips.
class Display {
 public:
  virtual ~Display() = default;
  virtual int screenWidth() = 0;
  virtual int screenHeight() = 0;
};

class Process {
 public:
  virtual ~Process() = default;
  // What follows the program's name on the command line, leading blanks removed.
  virtual std::string argumentText() = 0;
  // The folder that holds the sounds, help and sample files.
  virtual std::string programFolder() = 0;
  virtual bool fileExists(const std::string& path) = 0;
  virtual long long fileLength(const std::string& path) = 0;
  // Ends the program at once; no further window events run.
  virtual void exit() = 0;
};

}  // namespace tovan

namespace tovan {

// A picture of the section as File > Export Picture writes it: the file (".png" or ".svg"), its
// size in pixels, and white paper in place of the screen's black background.
struct PictureChoice {
  std::string path;
  int width = 1280;
  int height = 690;
  bool white = false;
};

// An animation of the section as File > Record Animation writes it: the GIF file, its size in
// pixels (up to 1280 x 690) and its frames a second (5 to 30).
constexpr int kMaxRecordingWidth = 1280;
constexpr int kMaxRecordingHeight = 690;
constexpr int kMinRecordingFps = 5;
constexpr int kMaxRecordingFps = 30;
struct RecordingChoice {
  std::string path;
  int width = 640;
  int height = 345;
  int fps = 10;
};

// The common file dialogs. The path the user chose comes back as chosen (the File menu makes its
// folder the current folder); nullopt means the user cancelled.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // `filter` is a description and a pattern joined by "|", as "Data Files (*.TOP)|*.TOP".
  virtual std::optional<std::string> openFile(const std::string& title,
                                              const std::string& filter) = 0;
  // Asks before replacing an existing file; adds `defaultExtension` to a name without one.
  virtual std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                              const std::string& defaultExtension) = 0;
  // Asks for the file, the size and the background of a picture; nullopt means cancel.
  virtual std::optional<PictureChoice> exportPicture(const std::string& title) = 0;
  // Asks for the file, the size and the frame rate of a recording; nullopt means cancel.
  virtual std::optional<RecordingChoice> recordAnimation(const std::string&) {
    return std::nullopt;
  }
};

}  // namespace tovan

namespace tovan {

// The help viewer: one help file, opened at a keyword.
class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void open(const std::string& helpFile, const std::string& keyword) = 0;
  // Closes the viewer, if open.
  virtual void quit() = 0;
};

}  // namespace tovan

namespace tovan {

// The printer: page set-up and one page with the window's image.
class Printer {
 public:
  virtual ~Printer() = default;
  // The platform's page set-up dialog (printer, paper, orientation); a cancel returns quietly.
  virtual void setup() = 0;
  // Prints the window's client area on one page; reports a failure itself.
  virtual void printWindow() = 0;
};

}  // namespace tovan

namespace tovan {

// A drawing surface off the screen that can be written as a PNG file.
class PictureCanvas : public Plot {
 public:
  // Writes what was drawn, replacing `path` only once the new file is whole. Returns what went
  // wrong, or nullopt.
  virtual std::optional<std::string> savePng(const std::string& path) = 0;
};

// A drawing surface off the screen that keeps a persistent picture and live drawing over it, as
// the window's does, and hands out what it shows as palette indices: the frames of a recording.
class FrameCanvas : public Plot {
 public:
  // What the surface shows now, pixelWidth() x pixelHeight() indices row by row from the top
  // left; a colour off the palette (smoothed text) becomes the nearest palette colour.
  virtual void frame(std::vector<uint8_t>& indices) const = 0;
};

// Raster pictures of the section, for File > Export Picture.
class Pictures {
 public:
  virtual ~Pictures() = default;
  // A black canvas of the given size in pixels, the user scale stretched over it.
  virtual std::unique_ptr<PictureCanvas> canvas(int width, int height) = 0;
  // A black surface for the frames of a recording; null where there is none.
  virtual std::unique_ptr<FrameCanvas> frameCanvas(int, int) { return nullptr; }
};

}  // namespace tovan
