/*
 * Encodes pictures of palette indices into an animated GIF in memory, which reaches the disk only
 * in save. Each picture waits in pending_ until a different one or the save arrives, so that equal
 * neighbours merge into one longer frame. shown_ holds the picture last encoded, and only the
 * rectangle that differs from it is written. The first encoding error is kept and makes save fail
 * before it touches the target file.
 */
#include "platform/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "platform/plot.h"

namespace tovan {
namespace {

// GIF delays are 16-bit counts of centiseconds: a longer still is written as several frames.
constexpr long kMaxDelayCs = 65535;

// giflib's output callback: UserData is the string given to EGifOpen. Returning less than count
// would tell giflib that the write failed.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int count) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count));
  return count;
}

}  // namespace

// gif holds a pointer to bytes, so the Encoder has to stay in place until gif is closed.
struct GifWriter::Encoder {
  std::string bytes;
  GifFileType* gif = nullptr;
  std::optional<std::string> error;

  void check(int result, const char* what) {
    // Later calls may fail just because an earlier one did, so only the first error is kept.
    if (result == GIF_ERROR && !error)
      error =
          std::string(what) + ": " + GifErrorString(gif ? gif->Error : D_GIF_ERR_NOT_ENOUGH_MEM);
  }
};

// GIF stores its dimensions in 16 bits, hence the clamp. Frames have to match the clamped size, or
// addFrame drops them.
GifWriter::GifWriter(int width, int height)
    : width_(std::clamp(width, 1, 65535)), height_(std::clamp(height, 1, 65535)) {
  encoder_ = new Encoder;
  int err = 0;
  encoder_->gif = EGifOpen(&encoder_->bytes, appendBytes, &err);
  if (!encoder_->gif) {
    encoder_->error = std::string("cannot start the GIF: ") + GifErrorString(err);
    return;
  }
  GifFileType* gif = encoder_->gif;
  EGifSetGifVersion(gif, true);  // GIF89a: delays and repetition
  GifColorType colours[16];
  for (int i = 0; i < 16; ++i) {
    const uint32_t rgb = paletteRgb(i);
    // The casts keep the low byte of each shift: 0xFF8000 gives 255, 128, 0.
    colours[i] = {static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                  static_cast<GifByteType>(rgb)};
  }
  ColorMapObject* map = GifMakeMapObject(16, colours);
  encoder_->check(EGifPutScreenDesc(gif, width_, height_, 4, 0, map), "screen");
  // giflib made its own copy of the map for the screen, so this one is released here.
  GifFreeMapObject(map);
  // The application block that makes viewers repeat the animation forever.
  const GifByteType app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  const GifByteType loop[] = {1, 0, 0};
  encoder_->check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "repetition");
  encoder_->check(EGifPutExtensionBlock(gif, sizeof app, app), "repetition");
  encoder_->check(EGifPutExtensionBlock(gif, sizeof loop, loop), "repetition");
  encoder_->check(EGifPutExtensionTrailer(gif), "repetition");
  // Pending pixels are masked to 0..15, so 0xFF differs from them all and the first frame is
  // written whole.
  shown_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xFF);
}

GifWriter::~GifWriter() {
  // Closing still appends to bytes, so it comes before the delete. After a save encoder_ is null
  // and nothing is left to do.
  if (encoder_ && encoder_->gif) EGifCloseFile(encoder_->gif, nullptr);
  delete encoder_;
}

void GifWriter::addFrame(const std::vector<uint8_t>& indices, int centiseconds) {
  const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (!encoder_ || indices.size() != n) return;
  const long cs = std::max(centiseconds, 1);
  // Only the low four bits count, so 0x13 equals 3. The same picture for 5 and then 7 centiseconds
  // becomes one frame of 12.
  if (!pending_.empty() && std::equal(indices.begin(), indices.end(), pending_.begin(),
                                      [](uint8_t a, uint8_t b) { return (a & 15) == (b & 15); })) {
    pendingCs_ += cs;
    return;
  }
  // The waiting picture has to be encoded before its buffer is overwritten.
  flushPending();
  pending_.resize(n);
  std::transform(indices.begin(), indices.end(), pending_.begin(),
                 [](uint8_t v) { return static_cast<uint8_t>(v & 15); });
  pendingCs_ = cs;
}

void GifWriter::flushPending() {
  // Callers have checked encoder_ already. When the GIF could not be started nothing is encoded,
  // and save reports the error kept from the constructor.
  if (pending_.empty() || !encoder_->gif) return;
  GifFileType* gif = encoder_->gif;
  // Only the rectangle that differs from the screen the frames before left.
  int left = width_, right = -1, top = height_, bottom = -1;
  // The bounds start inside out, so the first difference sets all four. Differences at row 2,
  // column 3 and row 5, column 1 give columns 1 to 3 and rows 2 to 5.
  for (int r = 0; r < height_; ++r) {
    const size_t row = static_cast<size_t>(r) * static_cast<size_t>(width_);
    for (int c = 0; c < width_; ++c)
      if (pending_[row + static_cast<size_t>(c)] != shown_[row + static_cast<size_t>(c)]) {
        left = std::min(left, c);
        right = std::max(right, c);
        top = std::min(top, r);
        bottom = std::max(bottom, r);
      }
  }
  if (right < 0) left = right = top = bottom = 0;  // the same picture held longer: one pixel
  long cs = pendingCs_;
  do {
    GraphicsControlBlock gcb{};
    // Each frame has to stay on the screen, since the next one writes only what differs from it.
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    // A still of 150000 centiseconds becomes frames of 65535, 65535 and 18930.
    gcb.DelayTime = static_cast<int>(std::min(cs, kMaxDelayCs));
    cs -= gcb.DelayTime;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    encoder_->check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof ext, ext), "frame");
    encoder_->check(
        EGifPutImageDesc(gif, left, top, right - left + 1, bottom - top + 1, false, nullptr),
        "frame");
    for (int r = top; r <= bottom; ++r) {
      GifPixelType* line = pending_.data() + static_cast<size_t>(r) * static_cast<size_t>(width_) +
                           static_cast<size_t>(left);
      encoder_->check(EGifPutLine(gif, line, right - left + 1), "frame");
    }
    ++written_;
    // A still longer than one delay goes on in frames of one unchanged pixel.
    left = right = top = bottom = 0;
  } while (cs > 0);
  // The picture just written becomes the reference for the next one; the emptied pending_ marks
  // that nothing is waiting.
  shown_.swap(pending_);
  pending_.clear();
  pendingCs_ = 0;
}

// Works once, whether it succeeds or fails: the encoder is gone afterwards, so later frames are
// ignored and a second save returns "no GIF".
std::optional<Text> GifWriter::save(const std::string& path) {
  if (!encoder_) return Text("no GIF");
  flushPending();
  int err = 0;
  // Closing writes the end of the GIF into bytes, so it has to come before the file is replaced.
  if (encoder_->gif && EGifCloseFile(encoder_->gif, &err) == GIF_ERROR && !encoder_->error)
    encoder_->error = std::string("cannot finish the GIF: ") + GifErrorString(err);
  encoder_->gif = nullptr;
  // The encoder's own words stay as it gives them.
  std::optional<Text> failure;
  if (encoder_->error) failure = Text(*encoder_->error);
  if (!failure) failure = replaceFileWith(path, encoder_->bytes);
  delete encoder_;
  encoder_ = nullptr;
  return failure;
}

}  // namespace tovan
