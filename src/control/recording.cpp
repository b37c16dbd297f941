#include "control/recording.h"

#include <cmath>
#include <memory>
#include <vector>

#include "model/program.h"
#include "model/section.h"
#include "platform/gif_writer.h"

namespace tovan {
namespace {

// The last picture of a recording stays this long, so the finished section can be seen.
constexpr double kFinalHoldSeconds = 1.0;

// What the window shows, drawn twice: on the window's surface and on the recording's. The
// recording's surface takes the live drawing as it comes; the persistent picture it paints for
// itself from the record once the window's is finished, at its own size.
class RecordingPlot : public Plot {
 public:
  RecordingPlot(Program& program, Plot& screen, FrameCanvas& canvas)
      : program_(program), screen_(screen), canvas_(canvas) {}

  void setPersistent(bool on) override {
    screen_.setPersistent(on);
    if (!on && persistentOn_) paintPersistent();
    if (!on) canvas_.setPersistent(false);
    persistentOn_ = on;
  }
  // The section as the window's persistent picture has it.
  void paintPersistent() {
    canvas_.setPersistent(true);
    paintSection(program_.st, canvas_, aidsOf(program_.form));
    canvas_.setPersistent(false);
  }
  void clear() override {
    screen_.clear();
    if (!persistentOn_) canvas_.clear();
  }
  void setPenWidth(int width) override {
    screen_.setPenWidth(width);
    canvas_.setPenWidth(width);
  }
  void line(float x1, float y1, float x2, float y2, int color) override {
    screen_.line(x1, y1, x2, y2, color);
    if (!persistentOn_) canvas_.line(x1, y1, x2, y2, color);
  }
  void box(float x1, float y1, float x2, float y2, int color) override {
    screen_.box(x1, y1, x2, y2, color);
    if (!persistentOn_) canvas_.box(x1, y1, x2, y2, color);
  }
  void point(float x, float y, int color) override {
    screen_.point(x, y, color);
    if (!persistentOn_) canvas_.point(x, y, color);
  }
  void text(float x, float y, std::string_view text, int color) override {
    screen_.text(x, y, text, color);
    if (!persistentOn_) canvas_.text(x, y, text, color);
  }
  // Pixel-exact drawing is in the window's pixels: it stays on the window's surface.
  int pixelWidth() const override { return screen_.pixelWidth(); }
  int pixelHeight() const override { return screen_.pixelHeight(); }
  void devicePixel(int column, int row, int color) override {
    screen_.devicePixel(column, row, color);
  }
  void fillRuns(int column0, int column1, const PixelRun* runs, size_t count) override {
    screen_.fillRuns(column0, column1, runs, count);
  }
  bool fillsRuns() const override { return screen_.fillsRuns(); }

 private:
  Program& program_;
  Plot& screen_;
  FrameCanvas& canvas_;
  bool persistentOn_ = false;
};

}  // namespace

struct AnimationRecording {
  AnimationRecording(Program& program, const RecordingChoice& c, std::unique_ptr<FrameCanvas> fc)
      : choice(c),
        canvas(std::move(fc)),
        screen(program.sv.plot),
        plot(program, *program.sv.plot, *canvas),
        gif(c.width, c.height) {}

  // The picture now is shown for `seconds` of the run: it becomes each frame whose time falls
  // in that span.
  void present(double seconds) {
    const long long before = frameAt(runTime);
    runTime += seconds;
    const long long due = frameAt(runTime) - before;
    if (due > 0) take(due);
  }
  // The frames that begin before time t: frame k begins at k / fps.
  long long frameAt(double t) const {
    // A hair of slack, so that sums of 1/60 s land on the frame they reach.
    return static_cast<long long>(std::ceil(t * choice.fps - 1e-6));
  }
  // Adds the picture now as the next `count` frames.
  void take(long long count) {
    canvas->frame(pixels);
    const auto cs = [this](long long n) {
      return static_cast<long long>(std::llround(static_cast<double>(n) * 100.0 / choice.fps));
    };
    gif.addFrame(pixels, static_cast<int>(cs(framesTaken + count) - cs(framesTaken)));
    framesTaken += count;
  }

  RecordingChoice choice;
  std::unique_ptr<FrameCanvas> canvas;
  Plot* screen;
  RecordingPlot plot;
  GifWriter gif;
  std::vector<uint8_t> pixels;
  double runTime = 0;
  long long framesTaken = 0;
  std::function<void(double)> framePresentedBefore;
};

std::optional<Text> recordingRefusal(const RecordingChoice& c) {
  if (c.path.empty()) return phrase("Tovan", "no file named");
  if (c.width < 1 || c.height < 1 || c.width > kMaxRecordingWidth || c.height > kMaxRecordingHeight)
    return phrase("Tovan", "the size is 1x1 to %1x%2 pixels")
        .arg(std::to_string(kMaxRecordingWidth))
        .arg(std::to_string(kMaxRecordingHeight));
  if (c.fps < kMinRecordingFps || c.fps > kMaxRecordingFps)
    return phrase("Tovan", "the frame rate is %1 to %2 frames a second")
        .arg(std::to_string(kMinRecordingFps))
        .arg(std::to_string(kMaxRecordingFps));
  return std::nullopt;
}

std::optional<Text> startRecording(Program& program, const RecordingChoice& choice) {
  if (program.recording) return phrase("Tovan", "a recording is in progress");
  if (auto refusal = recordingRefusal(choice)) return refusal;
  std::unique_ptr<FrameCanvas> canvas;
  if (program.sv.pictures) canvas = program.sv.pictures->frameCanvas(choice.width, choice.height);
  if (!canvas || canvas->pixelWidth() != choice.width || canvas->pixelHeight() != choice.height)
    return phrase("Tovan", "no surface to draw the frames on");
  auto rec = std::make_shared<AnimationRecording>(program, choice, std::move(canvas));
  rec->plot.paintPersistent();
  rec->framePresentedBefore = program.framePresented;
  AnimationRecording* r = rec.get();
  program.framePresented = [r](double seconds) {
    if (r->framePresentedBefore) r->framePresentedBefore(seconds);
    r->present(seconds);
  };
  program.sv.plot = &rec->plot;
  program.recording = std::move(rec);
  program.form.mnuRecord.setChecked(true);
  return std::nullopt;
}

bool isRecording(const Program& program) {
  return program.recording != nullptr;
}

int recordedFrames(const Program& program) {
  return program.recording ? program.recording->gif.frames() : 0;
}

std::optional<RecordingEnd> stopRecording(Program& program) {
  if (!program.recording) return std::nullopt;
  const std::shared_ptr<AnimationRecording> rec = std::move(program.recording);
  program.recording.reset();
  program.sv.plot = rec->screen;
  program.framePresented = rec->framePresentedBefore;
  program.form.mnuRecord.setChecked(false);
  // The section as the runs left it, held a moment.
  rec->take(std::max<long long>(1, std::llround(kFinalHoldSeconds * rec->choice.fps)));
  RecordingEnd end;
  end.path = rec->choice.path;
  end.frames = rec->gif.frames();
  end.error = rec->gif.save(rec->choice.path);
  return end;
}

void recordAnimationClicked(Program& program) {
  if (const auto end = stopRecording(program)) {
    if (end->error)
      program.message(phrase("Tovan", "The animation could not be written to %1: %2")
                          .arg(end->path)
                          .arg(*end->error));
    else
      program.form.messageLine.setText(phrase("Tovan", "Animation recorded: %1").arg(end->path));
    return;
  }
  const std::optional<RecordingChoice> choice =
      program.sv.files->recordAnimation(TOVAN_TEXT("Tovan", "Record Animation"));
  if (!choice) return;
  if (const auto failure = startRecording(program, *choice))
    program.message(phrase("Tovan", "The animation cannot be recorded: %1").arg(*failure));
}

}  // namespace tovan
