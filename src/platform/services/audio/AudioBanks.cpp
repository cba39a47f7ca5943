/*
 * Turns JSON banks into event descriptions and works out which sound and pitch a set of parameter
 * values gives. LoadFile passes its text to LoadText, which refuses a document without an "events"
 * object and otherwise gives each event to a BankReader. The reader counts problems and drops just
 * the event that has an error, so one bad entry does not cost the rest. Events gather in events_
 * over several loads, and Find looks them up by path. Clamp and what builds on it rely on min not
 * being above max, which the reader checks.
 */
#include "platform/services/audio/AudioBanks.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// Reports problems of one file; an event with a problem is skipped.
struct BankReader {
  std::string_view source;
  std::filesystem::path baseDir;
  // Points at the counter of the AudioBanks being loaded, so const methods can still raise it.
  size_t* problems;

  // Counts ignored fields and absent sound files as well, so a raised count does not mean that an
  // event was dropped.
  void Warn(std::string_view event, std::string_view field, std::string_view problem) const {
    ++*problems;
    if (field.empty()) {
      Log::Warning("audio", source, ": ", event, " ", problem);
    } else {
      Log::Warning("audio", source, ": ", event, ": \"", field, "\" ", problem);
    }
  }

  std::optional<double> Number(const json& v, std::string_view event, std::string_view field) const {
    // NAN stands in for a value of another type, so the single test below refuses both. The float
    // limit matters because most callers narrow the result: 1e39 is a fine double but does not fit
    // a float.
    const double d = v.is_number() ? v.get<double>() : NAN;
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
      Warn(event, field, "must be a number");
      return std::nullopt;
    }
    return d;
  }

  std::optional<double> NonNegative(const json& v, std::string_view event, std::string_view field) const {
    auto n = Number(v, event, field);
    if (n && *n < 0) {
      Warn(event, field, "must not be negative");
      return std::nullopt;
    }
    return n;
  }

  // Fills p from its fields and checks min against max only after the loop, since the fields may
  // come in any order. An unknown field is skipped with a warning; a bad value returns false, and
  // the caller then drops the whole event.
  bool ReadParameter(const std::string& event, const std::string& name, const json& v,
                     AudioParameterDescription& p) const {
    const std::string field = "parameters." + name;
    if (!v.is_object()) {
      Warn(event, field, "must be an object");
      return false;
    }
    p.name = name;
    bool hasDefault = false;
    for (const auto& [key, value] : v.items()) {
      if (key == "min" || key == "max" || key == "default") {
        auto n = Number(value, event, field + "." + key);
        if (!n) return false;
        if (key == "min") p.min = static_cast<float>(*n);
        if (key == "max") p.max = static_cast<float>(*n);
        if (key == "default") {
          p.defaultValue = static_cast<float>(*n);
          hasDefault = true;
        }
      } else if (key == "selects") {
        const std::string kind = value.is_string() ? value.get<std::string>() : std::string();
        if (kind == "variant") {
          p.effect = AudioParameterEffect::Variant;
        } else if (kind == "pitch") {
          p.effect = AudioParameterEffect::Pitch;
        } else {
          Warn(event, field + ".selects", "must be \"variant\" or \"pitch\"");
          return false;
        }
      } else if (key == "pitch") {
        // The type and size tests come first, because indexing is only valid on an array that has
        // both elements.
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number() ||
            !(value[0].get<double>() > 0) || !(value[1].get<double>() > 0) ||
            !std::isfinite(value[0].get<double>()) || !std::isfinite(value[1].get<double>())) {
          Warn(event, field + ".pitch", "must be two positive numbers");
          return false;
        }
        p.pitchAtMin = value[0].get<float>();
        p.pitchAtMax = value[1].get<float>();
      } else {
        Warn(event, field + "." + key, "is not a parameter field (ignored)");
      }
    }
    if (p.min > p.max) {
      Warn(event, field, "has min above max");
      return false;
    }
    // Clamping waits until both limits are known and in order. With min 0 and max 5, a default of
    // 9 becomes 5, and a missing default becomes 0.
    p.defaultValue = hasDefault ? p.Clamp(p.defaultValue) : p.min;
    return true;
  }

  // Accepts a plain file name or an object with "file". The length starts as the event's own and
  // an object may replace it. hasValue tells ReadEvent whether the sound chose its value or needs
  // one from its position.
  bool ReadSound(const std::string& event, size_t index, const json& v, double eventLength,
                 AudioSoundVariant& s, bool& hasValue) const {
    const std::string field = "sounds[" + std::to_string(index) + "]";
    hasValue = false;
    s.length = eventLength;
    const json* file = &v;
    if (v.is_object()) {
      auto it = v.find("file");
      if (it == v.end()) {
        Warn(event, field, "has no \"file\"");
        return false;
      }
      file = &*it;
      for (const auto& [key, value] : v.items()) {
        if (key == "file") continue;
        if (key == "value") {
          auto n = Number(value, event, field + ".value");
          if (!n) return false;
          s.value = static_cast<float>(*n);
          hasValue = true;
        } else if (key == "length") {
          auto n = NonNegative(value, event, field + ".length");
          if (!n) return false;
          s.length = *n;
        } else {
          Warn(event, field + "." + key, "is not a sound field (ignored)");
        }
      }
    }
    if (!file->is_string() || file->get<std::string>().empty()) {
      Warn(event, field, "must be a file name or an object with one");
      return false;
    }
    const std::filesystem::path path(file->get<std::string>());
    // Relative names start at baseDir, and the path is tidied as text without asking the disk:
    // "sfx/../door.ogg" under "banks" becomes "banks/door.ogg".
    s.file = (path.is_absolute() ? path : (baseDir / path)).lexically_normal().string();
    // The event stays (it plays silent); a strict run counts the gap.
    std::error_code ec;
    // The error_code overload makes a failed lookup count as a missing file instead of throwing.
    if (!std::filesystem::is_regular_file(s.file, ec)) Warn(event, field, "names a sound file that is not there: " + s.file);
    return true;
  }

  // Returns null when the event must be dropped. An event without sounds is still valid, and
  // SelectSound then answers -1 for it.
  std::shared_ptr<AudioEventDescription> ReadEvent(const std::string& path, const json& v) const {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (path.rfind("event:/", 0) != 0) {
      Warn(path, "", "is not an event path (\"event:/...\"); skipped");
      return nullptr;
    }
    if (!v.is_object()) {
      Warn(path, "", "must be an object; skipped");
      return nullptr;
    }
    auto e = std::make_shared<AudioEventDescription>();
    e->path = path;
    double eventLength = 0;
    // Read ahead of the loop because sounds without a length of their own inherit it.
    if (auto it = v.find("length"); it != v.end()) {
      auto n = NonNegative(*it, path, "length");
      if (!n) return nullptr;
      eventLength = *n;
    }
    const json* sounds = nullptr;
    for (const auto& [key, value] : v.items()) {
      if (key == "bus") {
        if (!value.is_string() || value.get<std::string>().rfind("bus:/", 0) != 0) {
          Warn(path, key, "must be a bus path (\"bus:/...\")");
          return nullptr;
        }
        e->bus = value.get<std::string>();
      } else if (key == "volume") {
        auto n = NonNegative(value, path, key);
        if (!n) return nullptr;
        e->volume = static_cast<float>(*n);
      } else if (key == "loop") {
        if (!value.is_boolean()) {
          Warn(path, key, "must be true or false");
          return nullptr;
        }
        e->loop = value.get<bool>();
      } else if (key == "sound" || key == "sounds") {
        if (sounds) {
          Warn(path, key, "given twice (\"sound\" and \"sounds\")");
          return nullptr;
        }
        // Only remembered here: the values given to the sounds depend on the variant parameter,
        // which must be read first.
        sounds = &value;
      } else if (key == "parameters") {
        if (!value.is_object()) {
          Warn(path, key, "must be an object");
          return nullptr;
        }
        for (const auto& [name, pv] : value.items()) {
          AudioParameterDescription p;
          if (!ReadParameter(path, name, pv, p)) return nullptr;
          // Tested before the push, so VariantParameter sees only the earlier ones; SelectSound
          // can follow just one.
          if (p.effect == AudioParameterEffect::Variant && e->VariantParameter() >= 0) {
            Warn(path, "parameters." + name, "is a second variant parameter");
            return nullptr;
          }
          e->parameters.push_back(std::move(p));
        }
      } else if (key != "length") {
        Warn(path, key, "is not an event field (ignored)");
      }
    }
    if (sounds) {
      std::vector<json> list;
      if (sounds->is_array()) {
        list.assign(sounds->begin(), sounds->end());
      } else {
        // A single sound becomes a list of one, so both spellings share the loop below.
        list.push_back(*sounds);
      }
      const int variant = e->VariantParameter();
      const float base = variant >= 0 ? e->parameters[variant].min : 0.0f;
      for (size_t i = 0; i < list.size(); ++i) {
        AudioSoundVariant s;
        bool hasValue = false;
        if (!ReadSound(path, i, list[i], eventLength, s, hasValue)) return nullptr;
        // Sounds without a value count up from the variant's min by position. With min 1, three of
        // them get 1, 2 and 3; if the second states 10, they get 1, 10 and 3.
        if (!hasValue) s.value = base + static_cast<float>(i);
        e->sounds.push_back(std::move(s));
      }
    }
    return e;
  }
};

}  // namespace

float AudioParameterDescription::Clamp(float value) const {
  // NaN would pass through std::clamp unchanged, so a value that is not finite falls back to the
  // default.
  if (!std::isfinite(value)) return defaultValue;
  return std::clamp(value, min, max);
}

// Moves linearly from pitchAtMin to pitchAtMax. For a range of 0 to 10 and pitches 1 and 2, the
// value 5 gives t = 0.5 and a pitch of 1.5. An empty range gives pitchAtMin, which avoids dividing
// by zero.
float AudioParameterDescription::PitchOf(float value) const {
  if (effect != AudioParameterEffect::Pitch) return 1;
  const float span = max - min;
  const float t = span > 0 ? (Clamp(value) - min) / span : 0.0f;
  return pitchAtMin + (pitchAtMax - pitchAtMin) * t;
}

int AudioEventDescription::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AudioEventDescription::VariantParameter() const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].effect == AudioParameterEffect::Variant) return static_cast<int>(i);
  return -1;
}

// Expects values in the order of parameters and picks the sound whose value lies nearest. Without
// a variant parameter, or with too few values, the first sound is taken.
int AudioEventDescription::SelectSound(const std::vector<float>& values) const {
  if (sounds.empty()) return -1;
  const int p = VariantParameter();
  if (p < 0 || static_cast<size_t>(p) >= values.size()) return 0;
  const float v = parameters[p].Clamp(values[p]);
  int best = 0;
  // The strict comparison leaves a tie with the earlier sound: among 1, 2 and 3, both 2.4 and 2.5
  // pick the second.
  for (size_t i = 1; i < sounds.size(); ++i)
    if (std::fabs(sounds[i].value - v) < std::fabs(sounds[best].value - v)) best = static_cast<int>(i);
  return best;
}

bool AudioBanks::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("audio", "cannot read the banks file ", file.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The file's own folder becomes the base for relative sound names.
  return LoadText(text.str(), file.parent_path(), file.string());
}

// Returns false only when the document as a whole is unusable, and then nothing loaded earlier has
// changed. Problems inside it raise problems_ and still return true.
bool AudioBanks::LoadText(std::string_view text, const std::filesystem::path& baseDir, std::string_view source) {
  json doc;
  try {
    doc = json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    Log::Error("audio", source, ": not valid JSON: ", e.what());
    return false;
  }
  if (!doc.is_object()) {
    Log::Error("audio", source, ": a banks file is an object with \"events\"");
    return false;
  }
  auto events = doc.find("events");
  if (events == doc.end() || !events->is_object()) {
    Log::Error("audio", source, ": \"events\" must be an object of event paths");
    return false;
  }
  BankReader reader{source, baseDir, &problems_};
  if (auto buses = doc.find("buses"); buses != doc.end()) {
    if (!buses->is_array()) {
      ++problems_;
      Log::Warning("audio", source, ": \"buses\" must be a list of bus paths (ignored)");
    } else {
      for (const auto& b : *buses) {
        if (b.is_string() && b.get<std::string>().rfind("bus:/", 0) == 0) {
          buses_.push_back(b.get<std::string>());
        } else {
          ++problems_;
          Log::Warning("audio", source, ": buses: ", b.dump(), " is not a bus path (ignored)");
        }
      }
    }
  }
  for (const auto& [key, value] : doc.items())
    if (key != "events" && key != "buses") {
      ++problems_;
      Log::Warning("audio", source, ": \"", key, "\" is not a banks field (ignored)");
    }
  // An event replaces one of the same path from an earlier load, but a dropped event leaves the
  // earlier one in place.
  for (const auto& [path, value] : events->items())
    if (auto e = reader.ReadEvent(path, value)) events_[path] = std::move(e);
  return true;
}

// Null for an unknown path. The shared pointer keeps a description alive for its holder even after
// a later load replaces it.
std::shared_ptr<const AudioEventDescription> AudioBanks::Find(std::string_view path) const {
  auto it = events_.find(path);
  return it == events_.end() ? nullptr : it->second;
}

}  // namespace engine
