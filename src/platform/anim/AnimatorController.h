#pragma once
// Animator controllers are content: content/clips/<Name>.controller.json ("player/Child" is
// content/clips/player/Child.controller.json):
//
//   { "library": "house/Doors",                  // clips named by the states come from here…
//     "clips": [ … ],                            // …or from the file itself (ClipLibrary.h format;
//                                                // these win over the library's)
//     "parameters": [ { "name": "Open", "type": "bool", "default": false },   // float | int | bool | trigger
//                     { "name": "Speed", "type": "float" } ],                 // default 0 / false
//     "layers": [ {
//       "name": "Base",
//       "default": "Closed",                     // the state entered first; default: the first state
//       "states": [ { "name": "Closed", "clip": "DoorClose",   // no clip: an empty state (length 0)
//                     "loop": false,             // default: the clip's wrap is Loop
//                     "speed": 1 } ],
//       "transitions": [
//         { "from": "Closed", "to": "Opening",   // "from": "Any" (or absent) — from every state
//           "when": [ ["Open", "true"] ],        // all must hold; none: only the exit time decides
//           "exitTime": 0.9,                     // optional: not before this normalised time
//           "offset": 0,                         // normalised time the new state starts at
//           "canTransitionToSelf": false } ] } ] }   // Any transitions only; default false
//
// Conditions are [parameter, test, value]: floats ">" / "<"; ints ">", "<", "==", "!=";
// bools ["Open", "true"] / ["Open", "false"]; triggers ["Catch"] or "Catch" (a bool alone means
// true). A trigger stays set until a transition that tests it fires, which consumes it.
// Per layer and frame at most one transition fires: Any transitions first, then the current
// state's, in file order. Transitions switch at once (no blending).
//
// Bad parts are logged with the file and left out; an unreadable file gives an empty controller.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ClipLibrary;
class World;
struct AnimationClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  double defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { Greater, Less, Equals, NotEqual, IsTrue, IsFalse, TriggerSet };

struct AnimatorCondition {
  int parameter = -1;  // index into parameters
  AnimatorConditionMode mode = AnimatorConditionMode::IsTrue;
  double threshold = 0;
};

struct AnimatorState {
  std::string name;
  std::string clipName;
  std::shared_ptr<const AnimationClip> clip;  // null for an empty state
  bool loop = false;
  double speed = 1;
};

struct AnimatorTransition {
  int from = -1;  // state index; -1 is Any
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  double exitTime = 0;
  double offset = 0;
  bool canTransitionToSelf = false;
};

struct AnimatorLayer {
  std::string name;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  int FindState(std::string_view state) const;
};

/// The states, parameters and transitions an Animator runs; shared by every animator naming it.
class AnimatorController {
 public:
  /// Reads a controller's text; `source` names it in log lines. The clips its states name are
  /// looked up in the file's own clips, then in its "library", which is loaded through the
  /// world's assets (without a world only the file's own clips are used).
  static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string_view source,
                                                   World* world = nullptr);
  /// The controller by name or file path, read once per world through its assets; null, with a
  /// warning, when the file cannot be read.
  static std::shared_ptr<const AnimatorController> Load(World& world, std::string_view name);

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int FindParameter(std::string_view name) const;
  /// The controller's clip of that name (its own clips first, then its library's), or null.
  std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;

 private:
  std::shared_ptr<const ClipLibrary> ownClips_;
  std::shared_ptr<const ClipLibrary> library_;
};

}  // namespace engine
