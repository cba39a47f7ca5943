#pragma once
#include <filesystem>

namespace engine {

/// The folder of files the game reads as they are (level videos): content/StreamingAssets.
class StreamingAssets {
 public:
  static std::filesystem::path Path();
  /// Moves it (a content folder given on the command line, tests). Main thread, at start-up.
  static void SetPath(std::filesystem::path path);
};

}  // namespace engine
