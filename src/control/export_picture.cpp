/*
 * Paints the section or a time view into a file through one shared template, which checks the
 * size, picks an SVG or PNG surface by the name's ending and hands it to a paint callback. The
 * callbacks see only a Plot, so the same drawing code serves both formats. A failure travels back
 * as an optional Text, empty on success, and exportPicture turns it into a message box.
 */
#include "control/export_picture.h"

#include <algorithm>
#include <cctype>

#include "model/overlays.h"
#include "model/picture.h"
#include "model/program.h"
#include "platform/files.h"
#include "platform/svg_plot.h"

namespace tovan {
namespace {

bool endsWith(const std::string& path, const std::string& ending) {
  // The comparison below walks backwards over the full length of ending, so a shorter path would
  // be read past its start.
  if (path.size() < ending.size()) return false;
  return std::equal(ending.rbegin(), ending.rend(), path.rbegin(), [](char a, char b) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold for a
    // non-ASCII byte.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// What the canvas says went wrong, in the language shown already: a text shown as it is.
std::optional<Text> said(const std::optional<std::string>& failure) {
  if (failure) return Text(*failure);
  return std::nullopt;
}

// Paints a picture of `choice`'s size with `paint` into the file it names.
template <typename Paint>
std::optional<Text> writePictureWith(Program& program, const PictureChoice& choice, Paint paint) {
  if (choice.width < 1 || choice.width > kMaxPictureSide || choice.height < 1 ||
      choice.height > kMaxPictureSide)
    return phrase("Tovan", "a picture is 1 to %1 pixels wide and high, not %2 x %3")
        .arg(std::to_string(kMaxPictureSide))
        .arg(std::to_string(choice.width))
        .arg(std::to_string(choice.height));
  if (endsWith(choice.path, ".svg")) {
    SvgPlot svg(choice.width, choice.height);
    paint(svg);
    return replaceFileWith(choice.path, svg.document());
  }
  if (!endsWith(choice.path, ".png")) return phrase("Tovan", "the name must end in .png or .svg");
  // Only PNG needs the pictures service; an SVG has already been written and returned above, even
  // where the service is null.
  if (!program.sv.pictures) return phrase("Tovan", "this run cannot draw PNG pictures");
  const std::unique_ptr<PictureCanvas> canvas =
      program.sv.pictures->canvas(choice.width, choice.height);
  if (!canvas) return phrase("Tovan", "there is not enough memory for a picture of that size");
  paint(*canvas);
  return said(canvas->savePng(choice.path));
}

}  // namespace

std::optional<Text> writePicture(Program& program, const PictureChoice& choice) {
  return writePictureWith(program, choice, [&](Plot& plot) {
    // What the window shows: the exaggeration, with a scale that stays true, and the overlays.
    const int factor = exaggerationOf(program.form);
    SectionAids aids = aidsOf(program.form);
    if (factor == 1) {
      paintPicture(program.st, plot, choice.white, aids);
    } else {
      // A scale painted from the stretched copy would show stretched heights, so it is held back
      // here and drawn afterwards with the factor.
      const bool scale = aids.elevationScale;
      aids.elevationScale = false;
      paintPicture(*exaggeratedCopy(program.st, factor), plot, choice.white, aids);
      if (scale) drawTrueElevationScale(plot, factor, choice.white ? 0 : 15);
    }
    // The overlays get the unstretched state and the factor separately, even when the section came
    // from a stretched copy.
    paintOverlays(program.st, plot, program.form, factor);
    if (program.paintOverPicture) program.paintOverPicture(plot);
  });
}

std::optional<Text> writeTimeViewPicture(Program& program, const TimeView& view,
                                         const PictureChoice& choice) {
  return writePictureWith(program, choice,
                          [&](Plot& plot) { paintTimeViewPicture(view, plot, choice.white); });
}

void exportPicture(Program& program) {
  const std::optional<PictureChoice> choice =
      program.sv.files->exportPicture(TOVAN_TEXT("Tovan", "Export Picture"));
  // A cancelled dialog leaves the message line as it was.
  if (!choice) return;
  if (const auto failure = writePicture(program, *choice)) {
    program.message(
        phrase("Tovan", "Cannot export picture %1: %2.").arg(choice->path).arg(*failure));
    return;
  }
  program.form.messageLine.setText(phrase("Tovan", "Picture:  %1 Saved").arg(choice->path));
}

}  // namespace tovan
