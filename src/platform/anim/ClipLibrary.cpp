/*
 * Turns the JSON text of a clip library into clips, then caches them per world and looks them up
 * by name. Load maps a name to a path, asks the world's assets for that path and otherwise hands
 * the file's text to Parse, which descends through ReadClip, ReadTrack and ReadKeyValue. A
 * rejected clip, track or key is dropped at its own level while its siblings are still read.
 * Warnings on the way down go through a Context that counts into the library's own problems_, and
 * Load turns a nonzero count into one ContentIssues entry.
 */
#include "platform/anim/ClipLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/content/ContentIssues.h"
#include "platform/content/ContentRoot.h"
#include "platform/anim/AnimationClip.h"

namespace engine {

using nlohmann::json;

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The sizes must be compared first: std::equal takes its length from `a` alone and would read
  // past the end of a shorter `b`.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char can hold for
           // non-ASCII bytes, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// `out` may be overwritten even when this returns false, so callers pass a value they discard on
// failure.
bool ReadTime(const json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return std::isfinite(out) && out >= 0;
}

// Reads 1 to 4 numbers (a single number is one) into `out`; returns how many, 0 when not numbers.
int ReadLanes(const json& j, Vec4& out) {
  if (j.is_number()) {
    const float f = j.get<float>();
    // Tested after narrowing to float, so a number that is finite as a double but became infinite
    // as a float is refused too.
    if (!std::isfinite(f)) return 0;
    out = Vec4(f, 0, 0, 0);
    return 1;
  }
  if (!j.is_array() || j.empty() || j.size() > 4) return 0;
  // Filled in a local so that a bad element halfway through leaves `out` untouched; lanes beyond
  // the list's size stay 0.
  Vec4 v(0.0f);
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return 0;
    v[static_cast<int>(i)] = j[i].get<float>();
    if (!std::isfinite(v[static_cast<int>(i)])) return 0;
  }
  out = v;
  return static_cast<int>(j.size());
}

// Carries what a warning needs to name its place. `problems` points at the library's counter, so
// even the const Warn can add to it, and `source` is a view that must outlive the context.
struct Context {
  std::string_view source;
  std::string clip;
  size_t* problems;
  void Warn(std::string_view where, std::string_view what) const {
    ++*problems;
    Log::Warning("anim", source, ": clip '", clip, "'", where, ": ", what);
  }
};

// Sets the track's property and the number of lanes its keys have. Built-in names match in any
// letter case and are tried first; anything else has to look like Component.field.
bool ReadProperty(const std::string& name, AnimationTrack& track) {
  static constexpr std::pair<std::string_view, TrackProperty> kNames[] = {
      {"localPosition", TrackProperty::LocalPosition},
      {"localRotation", TrackProperty::LocalRotation},
      {"localEulerAngles", TrackProperty::LocalEulerAngles},
      {"localScale", TrackProperty::LocalScale},
      {"active", TrackProperty::Active}};
  for (const auto& [n, p] : kNames)
    if (EqualsIgnoreCase(name, n)) {
      track.property = p;
      track.width = p == TrackProperty::Active ? 1 : 3;
      return true;
    }
  // Splits at the first dot, so "Image.color.x" gives component "Image" and field "color.x". A
  // name with no dot, or with nothing before or after it, is refused.
  const size_t dot = name.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return false;
  track.property = TrackProperty::Field;
  track.component = name.substr(0, dot);
  track.field = name.substr(dot + 1);
  track.width = 0;  // set by the first key
  return true;
}

// One key's value for the track's property; false (with `error`) when it does not fit.
bool ReadKeyValue(const json& j, AnimationTrack& track, AnimationKey& key, std::string& error) {
  switch (track.property) {
    case TrackProperty::Active:
      if (j.is_boolean()) {
        key.value = Vec4(j.get<bool>() ? 1.0f : 0.0f, 0, 0, 0);
        return true;
      }
      error = "expected true or false";
      return false;
    case TrackProperty::LocalRotation: {
      const int n = ReadLanes(j, key.value);
      if (n == 3) {
        // Both forms end up in key.rotation, so whoever reads the key need not know which one the
        // file used.
        key.rotation = QuatFromEuler(Vec3(key.value));
        return true;
      }
      // A quaternion of four zeros has no direction to normalize and is refused. The file order is
      // x, y, z, w, while the constructor takes w first.
      if (n == 4 && glm::length(key.value) > 0) {
        key.rotation = glm::normalize(Quat(key.value.w, key.value.x, key.value.y, key.value.z));
        return true;
      }
      error = "expected Euler angles [x, y, z] or a quaternion [x, y, z, w]";
      return false;
    }
    case TrackProperty::Field: {
      const int n = ReadLanes(j, key.value);
      if (n == 0) {
        error = "expected a number or a list of 2 to 4 numbers";
        return false;
      }
      // The first value that reads fixes the width, in file order, because sorting by time comes
      // later. With keys [0, 1] and [1, [1, 0, 0]] the width becomes 1 and the second key is
      // dropped.
      if (track.width == 0) track.width = n;
      if (n != track.width) {
        error = "expected " + std::to_string(track.width) + " numbers like the first key";
        return false;
      }
      return true;
    }
    default:
      if (ReadLanes(j, key.value) == 3) return true;
      error = "expected [x, y, z]";
      return false;
  }
}

bool ReadTrack(const json& j, const Context& ctx, size_t index, AnimationTrack& track) {
  // Starts with a space because Warn puts it straight after the quoted clip name, as in: clip
  // 'DoorOpen' track 0 key 2.
  const std::string where = " track " + std::to_string(index);
  if (!j.is_object()) {
    ctx.Warn(where, "expected an object");
    return false;
  }
  if (auto it = j.find("path"); it != j.end()) {
    if (!it->is_string()) {
      ctx.Warn(where, "\"path\" is not a string");
      return false;
    }
    track.path = it->get<std::string>();
  }
  auto property = j.find("property");
  if (property == j.end() || !property->is_string() || !ReadProperty(property->get<std::string>(), track)) {
    ctx.Warn(where,
             "\"property\" must be localPosition, localRotation, localEulerAngles, localScale, "
             "active or Component.field");
    return false;
  }
  auto keys = j.find("keys");
  if (keys == j.end() || !keys->is_array()) {
    ctx.Warn(where, "\"keys\" must be a list of [time, value]");
    return false;
  }
  for (size_t k = 0; k < keys->size(); ++k) {
    const json& entry = (*keys)[k];
    const std::string keyWhere = where + " key " + std::to_string(k);
    AnimationKey key;
    if (!entry.is_array() || entry.size() != 2 || !ReadTime(entry[0], key.time)) {
      ctx.Warn(keyWhere, "expected [time (seconds, not negative), value]");
      // A bad key costs only itself; the track survives as long as one key is usable.
      continue;
    }
    std::string error;
    if (!ReadKeyValue(entry[1], track, key, error)) {
      ctx.Warn(keyWhere, error);
      continue;
    }
    track.keys.push_back(key);
  }
  // ReadClip calls keys.back() on every track it keeps, so an empty one must not get through.
  if (track.keys.empty()) {
    ctx.Warn(where, "has no usable key");
    return false;
  }
  // Sorting puts the latest key at the back, where ReadClip looks for the track's end. Being
  // stable, it keeps keys with equal times in file order.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  return true;
}

std::shared_ptr<AnimationClip> ReadClip(const json& j, std::string_view source, size_t index, size_t& problems) {
  // Until the name is known, warnings identify the clip by its position, such as '#0'.
  Context ctx{source, "#" + std::to_string(index), &problems};
  if (!j.is_object()) {
    ctx.Warn("", "expected an object");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
    ctx.Warn("", "needs a \"name\"");
    return nullptr;
  }
  clip->name = name->get<std::string>();
  ctx.clip = clip->name;

  if (auto wrap = j.find("wrap"); wrap != j.end()) {
    bool known = false;
    if (wrap->is_string())
      for (const auto& e : EnumValues<WrapMode>())
        if (EqualsIgnoreCase(wrap->get<std::string>(), e.name)) {
          clip->wrap = e.value;
          known = true;
        }
    // An unknown or non-string mode counts as a problem but keeps the clip, whose wrap stays at
    // its default.
    if (!known) ctx.Warn("", "\"wrap\" must be Once, Loop or ClampForever; playing it once");
  }

  if (auto tracks = j.find("tracks"); tracks != j.end()) {
    if (!tracks->is_array()) {
      ctx.Warn("", "\"tracks\" is not a list");
    } else {
      for (size_t t = 0; t < tracks->size(); ++t) {
        // A fresh track each round, so the fields a failed ReadTrack had already set vanish with
        // it.
        AnimationTrack track;
        if (ReadTrack((*tracks)[t], ctx, t, track)) clip->tracks.push_back(std::move(track));
      }
    }
  }

  if (auto events = j.find("events"); events != j.end()) {
    if (!events->is_array()) {
      ctx.Warn("", "\"events\" is not a list");
    } else {
      for (size_t e = 0; e < events->size(); ++e) {
        const json& entry = (*events)[e];
        AnimationEvent event;
        if (!entry.is_array() || entry.size() != 2 || !ReadTime(entry[0], event.time) || !entry[1].is_string() ||
            entry[1].get<std::string>().empty()) {
          ctx.Warn(" event " + std::to_string(e), "expected [time (seconds, not negative), \"Operation\"]");
          continue;
        }
        event.operation = entry[1].get<std::string>();
        clip->events.push_back(std::move(event));
      }
      std::stable_sort(clip->events.begin(), clip->events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
  }

  // The default length is the latest key or event time: tracks ending at 1.0 and 0.8 with an event
  // at 1.5 give 1.5, and a clip with neither gives 0.
  double last = 0;
  for (const AnimationTrack& track : clip->tracks) last = std::max(last, track.keys.back().time);
  for (const AnimationEvent& event : clip->events) last = std::max(last, event.time);
  clip->length = last;
  if (auto length = j.find("length"); length != j.end()) {
    // Read into a local because ReadTime may store a negative number before refusing it;
    // clip->length then keeps the derived value.
    double l = 0;
    if (ReadTime(*length, l))
      clip->length = l;
    else
      ctx.Warn("", "\"length\" must be a number of seconds, not negative; using the last key");
  }
  // Has to follow the length step. The derived length covers every event, so only a length written
  // in the file can leave one beyond the end.
  for (const AnimationEvent& event : clip->events)
    if (event.time > clip->length)
      ctx.Warn("", "event '" + event.operation + "' lies after the clip's end and never fires");
  return clip;
}

}  // namespace

// Returns a library even for unusable text, so callers check problems() rather than null.
std::shared_ptr<ClipLibrary> ClipLibrary::Parse(std::string_view text, std::string_view source, bool clipsRequired) {
  auto library = std::make_shared<ClipLibrary>();
  // The final false turns off exceptions; malformed text comes back as a discarded value instead.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    ++library->problems_;
    Log::Warning("anim", source, ": not a JSON object");
    return library;
  }
  auto clips = doc.find("clips");
  if (clips == doc.end()) {
    if (clipsRequired) {
      ++library->problems_;
      Log::Warning("anim", source, ": no \"clips\" list");
    }
    return library;
  }
  if (!clips->is_array()) {
    ++library->problems_;
    Log::Warning("anim", source, ": \"clips\" is not a list");
    return library;
  }
  for (size_t i = 0; i < clips->size(); ++i) {
    auto clip = ReadClip((*clips)[i], source, i, library->problems_);
    if (!clip) continue;
    // Within one file the first clip of a name wins, unlike Add, where the newcomer replaces the
    // old one.
    if (library->Find(clip->name)) {
      ++library->problems_;
      Log::Warning("anim", source, ": a second clip named '", clip->name, "' is left out");
      continue;
    }
    library->clips_.push_back(std::move(clip));
  }
  return library;
}

// With the default suffix "house/Doors" becomes <root>/clips/house/Doors.json. The ".json" test is
// case-sensitive, and its size check keeps the subtraction from wrapping on short names.
std::filesystem::path ClipLibrary::PathOf(std::string_view name, std::string_view suffix) {
  std::filesystem::path path(name);
  const bool hasExtension = name.size() >= 5 && name.substr(name.size() - 5) == ".json";
  // Appends instead of replacing an extension, so "Doors.v2" becomes "Doors.v2.json".
  if (!hasExtension) path += std::string(suffix);
  return path.is_absolute() ? path : ContentRoot::Get() / "clips" / path;
}

void ClipLibrary::SetContentRoot(std::filesystem::path root) { ContentRoot::Set(std::move(root)); }

const std::filesystem::path& ClipLibrary::ContentRoot() { return engine::ContentRoot::Get(); }

std::shared_ptr<const ClipLibrary> ClipLibrary::Load(World& world, std::string_view name) {
  const std::string path = PathOf(name).string();
  // The key is the resolved path, so "house/Doors" and "house/Doors.json" share one entry.
  if (auto cached = world.assets().Find<ClipLibrary>(path)) return cached;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("anim", "clip library '", name, "' not found (", path, ")");
    ContentIssues::Get(world).Add("clip library " + path + " not found");
    // Nothing is cached on this path, so a later Load tries the file again and records the issue
    // again if it is still absent.
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto library = Parse(text.str(), path);
  // Parse has already logged each problem; the issue list gets a single line with the count. The
  // library is still cached and returned with whatever could be read.
  if (library->problems() > 0)
    ContentIssues::Get(world).Add("clip library " + path + ": " + std::to_string(library->problems()) + " problems");
  world.assets().Put<ClipLibrary>(path, library);
  return library;
}

// Names are compared exactly, including letter case, in a linear search; null when there is no
// match.
std::shared_ptr<const AnimationClip> ClipLibrary::Find(std::string_view name) const {
  for (const auto& clip : clips_)
    if (clip->name == name) return clip;
  return nullptr;
}

// Null is ignored. Replacing in place keeps names unique, which Find relies on since it stops at
// the first match, and leaves the clip's position in clips() unchanged.
void ClipLibrary::Add(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  for (auto& existing : clips_)
    if (existing->name == clip->name) {
      existing = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

}  // namespace engine
