/*
 * Holds the desktop options and keeps them in step with a JSON file. Load binds the path and hands
 * the text to Parse, which overwrites the public fields one by one and leaves a broken one as it
 * was. The setters store a value and then go through Changed, which saves to the bound file and
 * raises the event. Load and Parse write the fields directly and raise nothing, so code that needs
 * loaded values reads them after Load.
 */
#include "platform/settings/DesktopOptions.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/FileReplace.h"
#include "platform/Log.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Checks the value as a double and writes `out` only when it passes. Out of range is refused here,
// not clamped as in the setters: 120 for fieldOfView in the file leaves the default 60, while
// SetFieldOfView(120) stores 100.
void ReadNumber(const json& root, const char* name, float low, float high, float& out,
                std::vector<std::string>& problems) {
  const auto it = root.find(name);
  if (it == root.end()) return;
  if (!it->is_number()) {
    problems.push_back(std::string(name) + ": expected a number, got " + it->dump());
    return;
  }
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < low || v > high) {
    std::ostringstream message;
    message << name << ": " << v << " is out of range (" << low << " to " << high << ")";
    problems.push_back(message.str());
    return;
  }
  out = static_cast<float>(v);
}

void ReadBool(const json& root, const char* name, bool& out, std::vector<std::string>& problems) {
  const auto it = root.find(name);
  if (it == root.end()) return;
  if (it->is_boolean())
    out = it->get<bool>();
  else
    problems.push_back(std::string(name) + ": expected true or false, got " + it->dump());
}

}  // namespace

void DesktopOptions::SetFieldOfView(float degrees) {
  // std::clamp hands NaN back unchanged, so it has to be stopped before it reaches the field and
  // the file.
  if (!std::isfinite(degrees)) return;
  fieldOfView = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
  Changed();
}

void DesktopOptions::SetCameraShake(float strength) {
  if (!std::isfinite(strength)) return;
  cameraShake = std::clamp(strength, 0.0f, 1.0f);
  Changed();
}

void DesktopOptions::SetFullscreen(bool on) {
  fullscreen = on;
  Changed();
}

void DesktopOptions::SetVsync(bool on) {
  vsync = on;
  Changed();
}

void DesktopOptions::SetSubtitles(bool on) {
  subtitles = on;
  Changed();
}

void DesktopOptions::Changed() {
  // Saved before the event, so handlers run with the file already written; a failed save still
  // raises it.
  if (!file_.empty()) Save();
  changed.Raise();
}

void DesktopOptions::Parse(std::string_view text, std::vector<std::string>& problems) {
  // The last argument turns parse exceptions off; bad text gives a discarded value instead.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    problems.push_back("not valid JSON");
    return;
  }
  // Text such as [1] is valid JSON, but find() on it would report each field as absent and the
  // mistake would pass silently.
  if (!root.is_object()) {
    problems.push_back("expected a JSON object");
    return;
  }
  ReadNumber(root, "fieldOfView", kMinFieldOfView, kMaxFieldOfView, fieldOfView, problems);
  ReadNumber(root, "cameraShake", 0, 1, cameraShake, problems);
  ReadBool(root, "fullscreen", fullscreen, problems);
  ReadBool(root, "vsync", vsync, problems);
  ReadBool(root, "subtitles", subtitles, problems);
}

std::string DesktopOptions::ToJson() const {
  json root = {{"fieldOfView", fieldOfView}, {"cameraShake", cameraShake}, {"fullscreen", fullscreen},
               {"vsync", vsync}, {"subtitles", subtitles}};
  return root.dump(2) + "\n";
}

bool DesktopOptions::Save() const {
  if (file_.empty()) return false;
  if (const std::string why = ReplaceFile(file_, ToJson()); !why.empty()) {
    Log::Warning("options", file_.string(), ": cannot write the options (", why, ")");
    return false;
  }
  return true;
}

void DesktopOptions::Load(const std::filesystem::path& file) {
  // Bound first, because Save below writes to file_ and gives up while it is empty.
  file_ = file;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (Save()) Log::Info("options", file.string(), ": written with the default options");
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file passes this test: copying nothing sets the fail bit on `text`, not on `in`.
  // Parse then reports it as not valid JSON.
  if (!in) {
    Log::Warning("options", file.string(), ": cannot be read; using the default options");
    return;
  }
  std::vector<std::string> problems;
  Parse(text.str(), problems);
  if (!problems.empty()) {
    std::string joined;
    for (const std::string& p : problems) joined += (joined.empty() ? "" : "; ") + p;
    Log::Warning("options", file.string(), ": ", joined, " (the defaults are used for what is broken)");
  }
}

}  // namespace engine
