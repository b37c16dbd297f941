#include "control/export_picture.h"

#include <algorithm>
#include <cctype>

#include "model/core.h"
#include "model/picture.h"
#include "platform/files.h"
#include "platform/svg_plot.h"

namespace tovan {
namespace {

bool endsWith(const std::string& path, const std::string& ending) {
  if (path.size() < ending.size()) return false;
  return std::equal(ending.rbegin(), ending.rend(), path.rbegin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

std::optional<std::string> writePicture(Core& core, const PictureChoice& choice) {
  if (choice.width < 1 || choice.width > kMaxPictureSide || choice.height < 1 ||
      choice.height > kMaxPictureSide)
    return "a picture is 1 to " + std::to_string(kMaxPictureSide) + " pixels wide and high, not " +
           std::to_string(choice.width) + " x " + std::to_string(choice.height);
  if (endsWith(choice.path, ".svg")) {
    SvgPlot svg(choice.width, choice.height);
    paintPicture(core.st, svg, choice.white, aidsOf(core.form));
    return replaceFileWith(choice.path, svg.document());
  }
  if (!endsWith(choice.path, ".png")) return std::string("the name must end in .png or .svg");
  if (!core.sv.pictures) return std::string("this run cannot draw PNG pictures");
  const std::unique_ptr<PictureCanvas> canvas =
      core.sv.pictures->canvas(choice.width, choice.height);
  if (!canvas) return std::string("there is not enough memory for a picture of that size");
  paintPicture(core.st, *canvas, choice.white, aidsOf(core.form));
  return canvas->savePng(choice.path);
}

void exportPicture(Core& core) {
  const std::optional<PictureChoice> choice = core.sv.files->exportPicture("Export Picture");
  if (!choice) return;
  if (const auto failure = writePicture(core, *choice)) {
    core.message("Cannot export picture " + choice->path + ": " + *failure + ".");
    return;
  }
  core.form.messageLine.setText("Picture:  " + choice->path + " Saved");
}

}  // namespace tovan
