/*
 * Reads the default framebuffer back into memory, turns its rows over, makes every pixel opaque
 * and writes the result as a PNG. The GL context must be current on the calling thread.
 */
#include "render/Screenshot.h"

#include <algorithm>
#include <vector>

#include <stb/stb_image_write.h>

#include "platform/Log.h"
#include "render/GlApi.h"

namespace engine {

bool SaveScreenshot(const std::filesystem::path& file, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  // Rows are packed without padding, so each takes exactly width * 4 bytes, the stride used below.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom-up; PNG rows top-down.
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> flipped(pixels.size());
  for (int y = 0; y < height; ++y)
    std::copy_n(&pixels[static_cast<size_t>(height - 1 - y) * stride], stride, &flipped[static_cast<size_t>(y) * stride]);
  // Byte 3 is the first pixel's alpha and every fourth byte after it another.
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  std::error_code ec;
  // This overload does not throw; a folder that cannot be made surfaces as a failed write below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, flipped.data(), static_cast<int>(stride))) {
    Log::Error("render", "cannot write the screenshot ", file.string());
    return false;
  }
  Log::Info("render", "screenshot saved to ", file.string());
  return true;
}

}  // namespace engine
