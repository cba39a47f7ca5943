#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The player's desktop controls, kept in <data dir>/input.json:
///
///   {"keys": {"use": ["E"], "crouch": ["C", "Left Ctrl", "Right Ctrl"], …},
///    "mouseButtons": {"throw": ["Right"]},
///    "gamepadButtons": {"jump": ["a"], "pause": ["start"], …},
///    "mouseSensitivity": 0.15, "invertY": false, "gamepadDeadZone": 0.2, "gamepadLookSpeed": 180}
///
/// Keys are written by their SDL key names ("W", "Up", "Left Ctrl", "Space", "Escape"), mouse
/// buttons as "Left", "Middle", "Right", "X1", "X2", gamepad buttons by SDL's game controller names
/// ("a", "b", "x", "y", "rightshoulder", "start", "dpup", …). A section or an action left out of
/// the file keeps its default binding; an empty list unbinds it.
class InputSettings {
 public:
  enum class Action { Forward, Back, Left, Right, Use, Throw, Crouch, Reveal, Jump, Pause, Hint, Tools, Status };
  static constexpr size_t kActionCount = 13;
  static constexpr std::string_view kFileName = "input.json";

  struct Binding {
    std::vector<int32_t> keys;         // SDL_Keycode
    std::vector<uint8_t> mouseButtons;  // SDL_BUTTON_LEFT …
    std::vector<int> gamepadButtons;    // SDL_GameControllerButton
    friend bool operator==(const Binding&, const Binding&) = default;
  };

  std::array<Binding, kActionCount> bindings;
  /// Degrees of view turn per pixel of mouse movement (positive).
  float mouseSensitivity = 0.15f;
  /// Moving the mouse or the right stick up looks down.
  bool invertY = false;
  /// Stick deflection (0..1) read as rest.
  float gamepadDeadZone = 0.2f;
  /// Degrees per second the right stick turns the view at full tilt (positive).
  float gamepadLookSpeed = 180;

  /// The bindings above: WASD and arrows, E use, Q or the right button throw, C or Ctrl crouch,
  /// R reveal, Space jump, Escape pause, H hint, I tools, Tab status; gamepad d-pad moves, A jump,
  /// X use, B crouch, Y reveal, right shoulder throw, Start pause, Back hint, left shoulder tools.
  static InputSettings Defaults();

  Binding& binding(Action action) { return bindings[static_cast<size_t>(action)]; }
  const Binding& binding(Action action) const { return bindings[static_cast<size_t>(action)]; }
  /// The action's name in the file: "forward", "back", "left", "right", "use", "throw",
  /// "crouch", "reveal", "jump", "pause", "hint", "tools", "status".
  static std::string_view ActionName(Action action);
  /// The touch-controls key an action presses ("U", "T", "C", "R", "J", "Escape", "Hint", "Tools",
  /// "Status"); empty for the
  /// four movement actions, which steer the stick instead.
  static std::string_view KeyOf(Action action);

  /// The settings file in a data directory.
  static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory);
  /// Reads the settings file. A missing file is written with the defaults; a broken one (bad
  /// JSON, an unknown name, a wrong type or range) is reported in one Warning line naming the file
  /// and each problem, and whatever is broken keeps its default. Never throws.
  static InputSettings Load(const std::filesystem::path& file);
  /// Settings from the file's text; each part that is broken keeps its default and is described
  /// in `problems`.
  static InputSettings Parse(std::string_view text, std::vector<std::string>& problems);
  /// The file's text for these settings (names as Parse reads them).
  std::string ToJson() const;
  /// Writes the file (and its folder); false, with a Warning line, when that fails.
  bool Save(const std::filesystem::path& file) const;

  friend bool operator==(const InputSettings&, const InputSettings&) = default;
};

}  // namespace engine
