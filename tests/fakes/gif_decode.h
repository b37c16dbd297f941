// Reads an animated GIF back with giflib, for the tests of what the program records.
#pragma once

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tovan::test {

// A decoded animation: each frame's delay and rectangle, and the screen each leaves.
struct DecodedGif {
  int width = 0, height = 0;
  std::vector<uint32_t> palette;
  std::vector<int> delays;
  std::vector<GifImageDesc> rects;
  std::vector<std::vector<uint8_t>> screens;
  bool repeats = false;
};

inline DecodedGif decodeGif(const std::string& path) {
  DecodedGif d;
  int err = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &err);
  if (!gif || DGifSlurp(gif) != GIF_OK) {
    ADD_FAILURE() << "cannot decode " << path;
    if (gif) DGifCloseFile(gif, &err);
    return d;
  }
  d.width = gif->SWidth;
  d.height = gif->SHeight;
  for (int i = 0; gif->SColorMap && i < gif->SColorMap->ColorCount; ++i) {
    const GifColorType c = gif->SColorMap->Colors[i];
    d.palette.push_back(static_cast<uint32_t>(c.Red << 16 | c.Green << 8 | c.Blue));
  }
  std::vector<uint8_t> screen(static_cast<size_t>(d.width * d.height), 0);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& im = gif->SavedImages[i];
    GraphicsControlBlock gcb{};
    DGifSavedExtensionToGCB(gif, i, &gcb);
    d.delays.push_back(gcb.DelayTime);
    d.rects.push_back(im.ImageDesc);
    for (int r = 0; r < im.ImageDesc.Height; ++r)
      for (int c = 0; c < im.ImageDesc.Width; ++c)
        screen[static_cast<size_t>((im.ImageDesc.Top + r) * d.width + im.ImageDesc.Left + c)] =
            im.RasterBits[r * im.ImageDesc.Width + c];
    d.screens.push_back(screen);
  }
  // The repetition block comes before the first picture, so giflib files it with that one.
  if (gif->ImageCount > 0)
    for (int i = 0; i < gif->SavedImages[0].ExtensionBlockCount; ++i) {
      const ExtensionBlock& b = gif->SavedImages[0].ExtensionBlocks[i];
      if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
          std::string(reinterpret_cast<char*>(b.Bytes), 11) == "NETSCAPE2.0")
        d.repeats = true;
    }
  DGifCloseFile(gif, &err);
  return d;
}

}  // namespace tovan::test
