#pragma once
#include <string>
#include <vector>

#include "platform/Enum.h"
#include "platform/Math.h"

namespace engine {

/// What a clip does when its time passes its length: stop there, start over, or hold the last
/// frame (and keep playing) forever.
#define ENGINE_WRAP_MODE_VALUES(X) X(Once, 0) X(Loop, 1) X(ClampForever, 2)
ENGINE_ENUM(WrapMode, int, ENGINE_WRAP_MODE_VALUES)

/// What a track drives on its target object.
enum class TrackProperty {
  LocalPosition,
  LocalRotation,     // Euler keys turned into quaternions, interpolated along the shortest arc
  LocalEulerAngles,  // Euler keys interpolated as angles (a full turn needs no extra keys)
  LocalScale,
  Active,  // a step track: the value of the last key reached
  Field,   // a number, vector or colour field of a component (see ClipLibrary.h)
};

struct AnimationKey {
  double time = 0;
  Vec4 value{0.0f};           // the key's numbers (unused lanes 0)
  Quat rotation{1, 0, 0, 0};  // LocalRotation keys only
};

struct AnimationTrack {
  std::string path;  // child path from the animated object ("" is the object itself)
  TrackProperty property = TrackProperty::LocalPosition;
  std::string component;           // Field tracks: the component's type name
  std::string field;               // Field tracks: the field's name
  int width = 3;                   // numbers per key
  std::vector<AnimationKey> keys;  // at least one, by time

  /// Linear between the keys around `time`, held before the first and after the last;
  /// Active tracks step instead.
  Vec4 Evaluate(double time) const;
  Quat EvaluateRotation(double time) const;
};

/// A named operation called on the animated object's components when the clip passes its time.
struct AnimationEvent {
  double time = 0;
  std::string operation;
};

/// A named, keyframed animation of an object and its children.
struct AnimationClip {
  std::string name;
  double length = 0;
  WrapMode wrap = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // by time

  /// The time inside the clip at a playing time: wrapped when looping, else clamped to [0, length].
  double LocalTime(double playingTime, bool loop) const;

  /// The events whose time lies between two playing times, in playing order: (from, to], or
  /// [from, to] when `includeFrom` (the first step of a play). Backward when to < from. A
  /// looping clip yields its events once per pass.
  void CollectEvents(double from, double to, bool includeFrom, bool loop,
                     std::vector<const AnimationEvent*>& out) const;
};

}  // namespace engine
