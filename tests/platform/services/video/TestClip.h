#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::video_testing {

/// A short clip of one colour, encoded at test time with the FFmpeg libraries.
struct SolidClip {
  const char* encoder;    // "mpeg4", "ffv1"
  const char* container;  // "mp4", "matroska"
  int width = 32, height = 24;
  int frames = 10;
  int fps = 25;
  uint8_t r = 200, g = 40, b = 90;
};

/// False, with `error` set, when the clip could not be written.
bool WriteSolidClip(const std::filesystem::path& file, const SolidClip& clip, std::string& error);

}  // namespace engine::video_testing
