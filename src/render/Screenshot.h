#pragma once
#include <filesystem>

namespace engine {

/// Saves the default framebuffer (width × height) as a PNG; false (and a log line) on failure.
bool SaveScreenshot(const std::filesystem::path& file, int width, int height);

}  // namespace engine
