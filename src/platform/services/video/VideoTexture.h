#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace engine {

/// The picture a video player draws into: tightly packed RGBA rows, top row first. The renderer
/// uploads it when frameCounter() has moved since its last upload.
class VideoTexture {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  /// Bumped by every change of the pixels.
  uint64_t frameCounter() const { return frameCounter_; }
  bool empty() const { return pixels_.empty(); }

  /// Sizes the buffer (contents undefined after a change of size) and returns its first byte.
  uint8_t* Allocate(int width, int height);
  /// Marks a change written through Allocate's pointer.
  void MarkUpdated() { ++frameCounter_; }
  /// Fills it with one colour (nothing when it has no size yet).
  void Clear(const Color& color);
  /// Frees the pixels; the next frame allocates them again.
  void Release();
  /// The pixel at (x, y) as RGBA bytes; zeros outside.
  uint32_t PixelAt(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  uint64_t frameCounter_ = 0;
};

}  // namespace engine
