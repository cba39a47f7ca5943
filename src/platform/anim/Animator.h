#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/anim/ClipBinding.h"
#include "platform/anim/ClipPlayhead.h"

namespace engine {

class AnimationSystem;
class AnimatorController;
enum class AnimatorParameterType;
struct AnimationClip;
struct AnimatorTransition;
struct AnimationEvent;
template <class T>
class TypeBuilder;

/// The state a layer of an animator is in.
struct AnimatorStateInfo {
  std::string name;           // empty when the layer has no state
  double normalizedTime = 0;  // 1 at the end; a looping state counts on (2.5: halfway through the third pass)
  double length = 0;          // seconds of the state's clip (0 for an empty state)
  bool loop = false;
  bool IsName(std::string_view state) const { return name == state; }
};

/// Runs an animator controller (AnimatorController.h) on its object: parameters, states on
/// layers each playing a clip, and transitions between them when conditions on the parameters
/// hold. Each frame, after Update, every layer moves its state's clip on and then takes at most
/// one transition (the new state shows from that frame). Later layers write over earlier ones.
/// A disabled animator keeps its states and parameters and does not advance. With
/// applyRootMotion the clips' position tracks on the animator's own object are not applied
/// (whatever moves the object — a walker, an agent — keeps it); children are animated as usual.
class Animator final : public Component {
 public:
  static constexpr int kAnyLayer = -1;

  Animator() = default;
  /// A copy keeps the settings, not the states or parameter values.
  Animator(const Animator& other);
  ~Animator() override;

  /// Content name of the controller ("player/Child") or a file path.
  std::string controller;
  bool applyRootMotion = false;
  /// Multiplies time on every layer.
  float speed = 1;
  /// Advances in unscaled time (menus that animate while the game is paused).
  bool unscaledTime = false;

  // Parameters. An unknown name, or one of another type, is logged once and ignored (reads 0).
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Sets a trigger until a transition that tests it fires.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  /// Jumps to a state at a normalised time (0 its start, 1 its end); its pose shows at the next
  /// frame's advance. kAnyLayer takes the first layer that has the state. False, with a
  /// warning, for an unknown state or layer.
  bool Play(std::string_view state, int layer = kAnyLayer, double normalizedTime = 0);
  int layerCount() const { return static_cast<int>(layers_.size()); }
  /// Index of a layer by name, or -1.
  int GetLayerIndex(std::string_view layer) const;
  /// The layer's current state name; empty for an unknown layer or one without states.
  const std::string& GetCurrentStateName(int layer = 0) const;
  double GetCurrentNormalizedTime(int layer = 0) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

  /// Seconds of the controller's clip of that name; 0, with a warning, when it has none.
  double GetClipLength(std::string_view clip) const;
  const AnimationClip* FindClip(std::string_view clip) const;

  /// Runs a controller made in code instead of the one named by `controller`.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* runtimeController() const;

  /// Every clip event of a state, after the operations it names were called.
  Event<const std::string&> onEvent;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Moves the layers by a frame; the animation system calls it.
  void Advance(double deltaTime, double unscaledDeltaTime);

  static void Describe(TypeBuilder<Animator>& t);

 private:
  struct Layer {
    int state = -1;
    ClipPlayhead head;
    uint64_t generation = 0;  // changes whenever the layer enters a state
  };

  void LoadController() const;
  void Reset(std::shared_ptr<const AnimatorController> controller) const;
  void EnterState(size_t layer, int state, double normalizedTime) const;
  /// Steps a layer's clip, writes its pose and runs its events; false when an event handler
  /// changed the layer (or the animator stopped running) meanwhile.
  bool StepLayer(size_t layer, double deltaTime);
  bool TakeTransition(size_t layer);
  bool ConditionsHold(const AnimatorTransition& transition) const;
  const ClipBinding& BindingFor(const std::shared_ptr<const AnimationClip>& clip) const;
  /// Index of a parameter of that type (a bool read also takes a trigger); -1, logged once, else.
  int Parameter(std::string_view name, AnimatorParameterType type) const;
  void WarnOnce(std::string_view name, std::string_view what) const;

  std::shared_ptr<const AnimatorController> assigned_;
  // Loaded on first need; mutable so that const queries can load the named controller.
  mutable std::shared_ptr<const AnimatorController> controller_;
  mutable std::string loadedName_;
  mutable bool loadTried_ = false;
  mutable std::vector<double> values_;
  mutable std::vector<Layer> layers_;
  mutable std::vector<std::pair<const AnimationClip*, ClipBinding>> bindings_;
  mutable std::vector<std::string> warned_;
  std::vector<const AnimationEvent*> events_;
  AnimationSystem* system_ = nullptr;
};

}  // namespace engine
