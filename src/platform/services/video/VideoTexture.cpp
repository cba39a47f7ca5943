/*
 * Stores the picture as a flat byte array, four bytes a pixel. Clear and Release bump the frame
 * counter themselves; Allocate does not, so whoever writes through its pointer must call
 * MarkUpdated.
 */
#include "platform/services/video/VideoTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamps first so the cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

uint8_t* VideoTexture::Allocate(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // The cast makes the product size_t, so large sizes do not overflow int.
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  return pixels_.data();
}

void VideoTexture::Clear(const Color& color) {
  if (pixels_.empty()) return;
  const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, pixels_.begin() + i);
  MarkUpdated();
}

void VideoTexture::Release() {
  pixels_.clear();
  pixels_.shrink_to_fit();
  width_ = height_ = 0;
  MarkUpdated();
}

uint32_t VideoTexture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return 0;
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  // Red goes in the highest byte: opaque red gives 0xFF0000FF.
  return static_cast<uint32_t>(pixels_[i]) << 24 | static_cast<uint32_t>(pixels_[i + 1]) << 16 |
         static_cast<uint32_t>(pixels_[i + 2]) << 8 | pixels_[i + 3];
}

}  // namespace engine
