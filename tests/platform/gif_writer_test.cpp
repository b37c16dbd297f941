// The GIF writer: frames that repeat lengthen the one before, a frame keeps only the rectangle it
// changes, and the file decodes with giflib to the pictures and the palette that went in.
#include "platform/gif_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fakes/gif_decode.h"
#include "platform/plot.h"

namespace tovan {
namespace {

namespace fs = std::filesystem;

struct GifFiles : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("tovan-gif-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

std::vector<uint8_t> picture(int w, int h, uint8_t background) {
  return std::vector<uint8_t>(static_cast<size_t>(w * h), background);
}

TEST_F(GifFiles, RepeatsLengthenAFrameAndChangesKeepTheirRectangle) {
  constexpr int w = 7, h = 5;
  const auto a = picture(w, h, 1);
  auto b = a;
  b[2 * w + 3] = 14;  // one pixel at column 3, row 2
  b[3 * w + 5] = 15;  // and one at column 5, row 3
  GifWriter gif(w, h);
  gif.addFrame(a, 4);
  gif.addFrame(a, 4);
  gif.addFrame(b, 3);
  gif.addFrame(a, 5);
  EXPECT_EQ(gif.frames(), 3);
  const std::string path = (dir / "a.gif").string();
  ASSERT_EQ(gif.save(path), std::nullopt);

  const test::DecodedGif d = test::decodeGif(path);
  EXPECT_EQ(d.width, w);
  EXPECT_EQ(d.height, h);
  EXPECT_TRUE(d.repeats);
  ASSERT_EQ(d.palette.size(), 16u);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(d.palette[static_cast<size_t>(i)], kPalette[static_cast<size_t>(i)]);
  EXPECT_EQ(d.delays, (std::vector<int>{8, 3, 5}));
  ASSERT_EQ(d.screens.size(), 3u);
  EXPECT_EQ(d.screens[0], a);
  EXPECT_EQ(d.screens[1], b);
  EXPECT_EQ(d.screens[2], a);
  // The second frame is the changed rectangle alone: columns 3 to 5, rows 2 to 3.
  EXPECT_EQ(d.rects[1].Left, 3);
  EXPECT_EQ(d.rects[1].Top, 2);
  EXPECT_EQ(d.rects[1].Width, 3);
  EXPECT_EQ(d.rects[1].Height, 2);
}

TEST_F(GifFiles, AStillLongerThanADelayGoesOnInFramesThatChangeNothing) {
  GifWriter gif(3, 2);
  const auto a = picture(3, 2, 12);
  gif.addFrame(a, 40000);
  gif.addFrame(a, 40000);
  const std::string path = (dir / "long.gif").string();
  ASSERT_EQ(gif.save(path), std::nullopt);
  const test::DecodedGif d = test::decodeGif(path);
  EXPECT_EQ(d.delays, (std::vector<int>{65535, 14465}));
  ASSERT_EQ(d.screens.size(), 2u);
  EXPECT_EQ(d.screens[1], a);
}

TEST_F(GifFiles, AFileThatCannotBeWrittenIsSaidSoAndNothingIsLeft) {
  GifWriter gif(2, 2);
  gif.addFrame(picture(2, 2, 0), 10);
  const fs::path folder = dir / "taken";
  fs::create_directories(folder);
  EXPECT_NE(gif.save(folder.string()), std::nullopt);
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
}  // namespace tovan
