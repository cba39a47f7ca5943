#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"

namespace engine {

/// What a desktop player sets beyond the profile's settings, kept in <settings folder>/options.json
/// (the controls are input.json's):
///
///   {"fieldOfView": 60, "cameraShake": 1, "fullscreen": false, "vsync": true, "subtitles": false}
///
/// A field left out keeps its default; a broken one is reported and keeps its default.
class DesktopOptions {
 public:
  static constexpr std::string_view kFileName = "options.json";
  static constexpr float kMinFieldOfView = 50, kMaxFieldOfView = 100;

  /// The play camera's vertical field of view, degrees.
  float fieldOfView = 60;
  /// How strongly the view shakes in a chase: 0 (not at all) to 1 (as designed).
  float cameraShake = 1;
  /// The window fills the screen (F11 switches it; the next start opens as it was left).
  bool fullscreen = false;
  /// Frames wait for the display's refresh.
  bool vsync = true;
  /// Voice lines are written at the bottom of the screen.
  bool subtitles = false;

  /// Raised after every change made through the setters below (the frontend applies it).
  Event<> changed;

  void SetFieldOfView(float degrees);
  void SetCameraShake(float strength);
  void SetFullscreen(bool on);
  void SetVsync(bool on);
  void SetSubtitles(bool on);

  /// The file these options are kept in, and whether a change saves itself there.
  void BindFile(std::filesystem::path file) { file_ = std::move(file); }
  const std::filesystem::path& file() const { return file_; }

  /// Reads `file` (a missing one is written with the defaults) and binds to it; a broken entry is
  /// reported in one Warning line and keeps its default. Never throws.
  void Load(const std::filesystem::path& file);
  /// Fields from the file's text; what is broken keeps its value and is described in `problems`.
  void Parse(std::string_view text, std::vector<std::string>& problems);
  std::string ToJson() const;
  /// Writes the bound file; false, with a Warning line, when that fails (or nothing is bound).
  bool Save() const;

 private:
  void Changed();
  std::filesystem::path file_;
};

}  // namespace engine
