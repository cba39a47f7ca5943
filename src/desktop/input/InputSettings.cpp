/*
 * Turns the player's control bindings into JSON text and back, with built-in defaults underneath.
 * Load reads the file and hands its text to Parse, which lays whatever is valid over Defaults and
 * collects messages about what it rejects; Save writes the text ToJson builds. The three kinds of
 * binding share one reader and one writer, ReadSection and WriteSection, each driven by a Section
 * record that picks the list and its name converters. Actions are matched through two tables
 * indexed by the Action enum's value.
 */
#include "desktop/input/InputSettings.h"

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/FileReplace.h"
#include "platform/Log.h"

namespace engine {

namespace {

using json = nlohmann::json;
using Action = InputSettings::Action;

// Indexed by the Action enum's value, so the order must follow the enum; a name out of place would
// bind another action's inputs. The names are also the keys in the file, so a renamed one no
// longer matches files already saved.
constexpr std::array<std::string_view, InputSettings::kActionCount> kActionNames = {
    "forward", "back", "left", "right", "use", "throw", "crouch", "reveal", "jump", "pause", "hint", "tools", "status"};
// Same order as kActionNames: Action::Throw has the value 5, which picks "throw" there and "T"
// here.
constexpr std::array<std::string_view, InputSettings::kActionCount> kActionKeys = {
    "", "", "", "", "U", "T", "C", "R", "J", "Escape", "Hint", "Tools", "Status"};

struct MouseButtonName {
  std::string_view name;
  uint8_t button;
};
constexpr std::array<MouseButtonName, 5> kMouseButtons = {{{"Left", SDL_BUTTON_LEFT},
                                                           {"Middle", SDL_BUTTON_MIDDLE},
                                                           {"Right", SDL_BUTTON_RIGHT},
                                                           {"X1", SDL_BUTTON_X1},
                                                           {"X2", SDL_BUTTON_X2}}};

// SDL answers SDLK_UNKNOWN for a name it does not know; as nullopt it makes ReadSection report the
// name instead of binding it.
std::optional<int32_t> KeyFromName(const std::string& name) {
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key == SDLK_UNKNOWN) return std::nullopt;
  return key;
}
std::string NameOfKey(int32_t key) { return SDL_GetKeyName(key); }

// Case is ignored, so "right" and "RIGHT" both give SDL_BUTTON_RIGHT.
std::optional<uint8_t> MouseButtonFromName(const std::string& name) {
  for (const auto& m : kMouseButtons)
    if (SDL_strcasecmp(name.c_str(), std::string(m.name).c_str()) == 0) return m.button;
  return std::nullopt;
}
std::string NameOfMouseButton(uint8_t button) {
  for (const auto& m : kMouseButtons)
    if (m.button == button) return std::string(m.name);
  return "Button" + std::to_string(button);
}

std::optional<int> PadButtonFromName(const std::string& name) {
  const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
  if (b == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
  return static_cast<int>(b);
}
std::string NameOfPadButton(int button) {
  const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  // SDL gives null for a button it has no name for, and a std::string must not be built from null.
  return name ? name : "";
}

// The match is exact, unlike that of mouse buttons: "use" gives 4, "Use" gives nothing and is
// reported as an unknown action.
std::optional<size_t> ActionIndex(const std::string& name) {
  for (size_t i = 0; i < kActionNames.size(); ++i)
    if (kActionNames[i] == name) return i;
  return std::nullopt;
}

// One section of bindings ("keys", "mouseButtons", "gamepadButtons"): which list of a Binding it
// fills and how its names convert.
template <class T>
struct Section {
  const char* name;
  // A pointer to a member: applied to a Binding it picks this section's vector, which lets one
  // template serve three lists of different element types.
  std::vector<T> InputSettings::Binding::*list;
  std::optional<T> (*fromName)(const std::string&);
  std::string (*toName)(T);
  const char* what;  // for messages: "key name", …
};

const Section<int32_t> kKeys{"keys", &InputSettings::Binding::keys, KeyFromName, NameOfKey, "key name"};
const Section<uint8_t> kMouse{"mouseButtons", &InputSettings::Binding::mouseButtons, MouseButtonFromName,
                              NameOfMouseButton, "mouse button"};
const Section<int> kPad{"gamepadButtons", &InputSettings::Binding::gamepadButtons, PadButtonFromName,
                        NameOfPadButton, "gamepad button"};

// Reads one section; an action whose list is broken keeps its default list.
template <class T>
void ReadSection(const json& root, const Section<T>& section, InputSettings& out, std::vector<std::string>& problems) {
  const auto it = root.find(section.name);
  if (it == root.end()) return;
  if (!it->is_object()) {
    problems.push_back(std::string(section.name) + ": expected an object of action lists");
    return;
  }
  for (const auto& [actionName, value] : it->items()) {
    // The path that starts each message about this action, such as "keys.use".
    const std::string where = std::string(section.name) + "." + actionName;
    const std::optional<size_t> action = ActionIndex(actionName);
    if (!action) {
      problems.push_back(where + ": unknown action");
      continue;
    }
    // A single name reads as a list of one.
    const json list = value.is_string() ? json::array({value}) : value;
    if (!list.is_array()) {
      problems.push_back(where + ": expected a list of names");
      continue;
    }
    // Names gather here and reach the settings only once all of them converted, so ["E", "Nope"]
    // keeps the whole default list instead of binding E alone. An empty list skips the loop with
    // `ok` still true and so replaces the default with nothing.
    std::vector<T> parsed;
    bool ok = true;
    for (const json& entry : list) {
      if (!entry.is_string()) {
        problems.push_back(where + ": expected a name, got " + entry.dump());
        ok = false;
        break;
      }
      const std::optional<T> code = section.fromName(entry.get<std::string>());
      if (!code) {
        problems.push_back(where + ": unknown " + section.what + " '" + entry.get<std::string>() + "'");
        ok = false;
        break;
      }
      parsed.push_back(*code);
    }
    if (ok) out.bindings[*action].*section.list = std::move(parsed);
  }
}

// Builds the object ReadSection takes apart, with the action names as keys. The order within a
// list is kept, because the first entry is the one shown as the action's glyph.
template <class T>
json WriteSection(const InputSettings& settings, const Section<T>& section) {
  json out = json::object();
  for (size_t i = 0; i < InputSettings::kActionCount; ++i) {
    const std::vector<T>& list = settings.bindings[i].*section.list;
    if (list.empty()) continue;
    json names = json::array();
    for (T code : list) names.push_back(section.toName(code));
    out[std::string(kActionNames[i])] = std::move(names);
  }
  return out;
}

// A number field that must lie in [low, high) (or [low, high] when `closed`).
void ReadNumber(const json& root, const char* name, float low, float high, bool closed, float& out,
                std::vector<std::string>& problems) {
  // Each early return leaves `out` untouched, so it keeps the default that Parse put there.
  const auto it = root.find(name);
  if (it == root.end()) return;
  if (!it->is_number()) {
    problems.push_back(std::string(name) + ": expected a number, got " + it->dump());
    return;
  }
  const double v = it->get<double>();
  // With the dead zone's range [0, 1), 0.2 passes and 1 is refused; with the sensitivity's closed
  // range, 100 itself passes. The check is made on the double, before it is narrowed to float.
  const bool inRange = std::isfinite(v) && v >= low && (closed ? v <= high : v < high);
  if (!inRange) {
    std::ostringstream message;
    message << name << ": " << v << " is out of range";
    problems.push_back(message.str());
    return;
  }
  out = static_cast<float>(v);
}

}  // namespace

// The enum's value is used as the index without a bounds check, so `action` must be one of the
// enumerators.
std::string_view InputSettings::ActionName(Action action) { return kActionNames[static_cast<size_t>(action)]; }
std::string_view InputSettings::KeyOf(Action action) { return kActionKeys[static_cast<size_t>(action)]; }

InputSettings InputSettings::Defaults() {
  InputSettings s;
  // Replaces the action's whole key list. Lists not assigned below stay empty: Status has no
  // gamepad button, and Throw alone has a mouse button.
  auto keys = [&](Action a, std::initializer_list<SDL_Keycode> list) {
    s.binding(a).keys.assign(list.begin(), list.end());
  };
  auto pad = [&](Action a, SDL_GameControllerButton b) { s.binding(a).gamepadButtons = {b}; };
  keys(Action::Forward, {SDLK_w, SDLK_UP});
  keys(Action::Back, {SDLK_s, SDLK_DOWN});
  keys(Action::Left, {SDLK_a, SDLK_LEFT});
  keys(Action::Right, {SDLK_d, SDLK_RIGHT});
  keys(Action::Use, {SDLK_e});
  keys(Action::Throw, {SDLK_q});
  keys(Action::Crouch, {SDLK_c, SDLK_LCTRL, SDLK_RCTRL});
  keys(Action::Reveal, {SDLK_r});
  keys(Action::Jump, {SDLK_SPACE});
  keys(Action::Pause, {SDLK_ESCAPE});
  keys(Action::Hint, {SDLK_h});
  keys(Action::Tools, {SDLK_i});
  keys(Action::Status, {SDLK_TAB});
  s.binding(Action::Throw).mouseButtons = {SDL_BUTTON_RIGHT};
  pad(Action::Forward, SDL_CONTROLLER_BUTTON_DPAD_UP);
  pad(Action::Back, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  pad(Action::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  pad(Action::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  pad(Action::Use, SDL_CONTROLLER_BUTTON_X);
  pad(Action::Throw, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  pad(Action::Crouch, SDL_CONTROLLER_BUTTON_B);
  pad(Action::Reveal, SDL_CONTROLLER_BUTTON_Y);
  pad(Action::Jump, SDL_CONTROLLER_BUTTON_A);
  pad(Action::Pause, SDL_CONTROLLER_BUTTON_START);
  pad(Action::Hint, SDL_CONTROLLER_BUTTON_BACK);
  pad(Action::Tools, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  return s;
}

std::filesystem::path InputSettings::FileIn(const std::filesystem::path& dataDirectory) {
  return dataDirectory / kFileName;
}

InputSettings InputSettings::Parse(std::string_view text, std::vector<std::string>& problems) {
  // Starting from the defaults is what makes every fallback work: the steps below only overwrite
  // what they could read, and an early return hands back the defaults as they are.
  InputSettings s = Defaults();
  // The last argument turns exceptions off, so malformed text yields a discarded value to test for
  // instead of a throw.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    problems.push_back("not valid JSON");
    return s;
  }
  // Text such as [] is valid JSON but has no named fields to look up.
  if (!root.is_object()) {
    problems.push_back("expected a JSON object");
    return s;
  }
  ReadSection(root, kKeys, s, problems);
  ReadSection(root, kMouse, s, problems);
  ReadSection(root, kPad, s, problems);
  // The low bound of 1e-6 keeps the value positive: 0, which would stop the mouse from turning the
  // view, is refused, and so is a negative value, which would reverse it.
  ReadNumber(root, "mouseSensitivity", 1e-6f, 100, true, s.mouseSensitivity, problems);
  // The upper end is open because a dead zone of 1 would leave no stick travel outside it.
  ReadNumber(root, "gamepadDeadZone", 0, 1, false, s.gamepadDeadZone, problems);
  ReadNumber(root, "gamepadLookSpeed", 1e-6f, 100000, true, s.gamepadLookSpeed, problems);
  if (const auto it = root.find("invertY"); it != root.end()) {
    // Only a JSON true or false counts; 1 or "true" is reported and the default stays.
    if (it->is_boolean())
      s.invertY = it->get<bool>();
    else
      problems.push_back("invertY: expected true or false, got " + it->dump());
  }
  return s;
}

std::string InputSettings::ToJson() const {
  json root = json::object();
  root[kKeys.name] = WriteSection(*this, kKeys);
  root[kMouse.name] = WriteSection(*this, kMouse);
  root[kPad.name] = WriteSection(*this, kPad);
  root["mouseSensitivity"] = mouseSensitivity;
  root["invertY"] = invertY;
  root["gamepadDeadZone"] = gamepadDeadZone;
  root["gamepadLookSpeed"] = gamepadLookSpeed;
  return root.dump(2) + "\n";
}

bool InputSettings::Save(const std::filesystem::path& file) const {
  // ReplaceFile answers with the reason it failed, so an empty string means success.
  if (const std::string why = ReplaceFile(file, ToJson()); !why.empty()) {
    Log::Warning("input", file.string(), ": cannot write the input settings (", why, ")");
    return false;
  }
  return true;
}

InputSettings InputSettings::Load(const std::filesystem::path& file) {
  // The overload with an error code reports a failed lookup through `ec` instead of throwing.
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    InputSettings defaults = Defaults();
    // If the write fails, Save has already logged why, and the defaults still serve this session.
    if (defaults.Save(file)) Log::Info("input", file.string(), ": written with the default controls");
    return defaults;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened also ends up here, since the stream is then in a failed state
  // from the start.
  if (!in) {
    Log::Warning("input", file.string(), ": cannot be read; using the default controls");
    return Defaults();
  }
  std::vector<std::string> problems;
  InputSettings s = Parse(text.str(), problems);
  if (!problems.empty()) {
    std::string joined;
    // Joins the messages into one line: two problems become "first; second", with no separator
    // before the first.
    for (const std::string& p : problems) joined += (joined.empty() ? "" : "; ") + p;
    Log::Warning("input", file.string(), ": ", joined, " (the defaults are used for what is broken)");
  }
  return s;
}

}  // namespace engine
