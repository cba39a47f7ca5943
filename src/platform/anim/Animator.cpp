/*
 * Drives a layered clip state machine on one game object. Advance takes the layers in index order:
 * StepLayer moves the playhead, writes the pose and runs the clip events, then TakeTransition may
 * switch the state, and the new one is stepped by zero time so that it shows at once. Parameter
 * setters write into values_, which transition conditions read by index. Lookups by name load the
 * controller first if needed, and Reset rebuilds values, layers and bindings together. Event
 * handlers can call back in mid-step, so the frame loop compares controller, layer generation and
 * enabled state before it goes on.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Describe.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorController.h"

namespace engine {

namespace {

// Slack for exit times: a normalised time that rounding left at 0.8999999999 still reaches an
// exitTime of 0.9.
constexpr double kTimeEpsilon = 1e-9;

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

// Gives GetCurrentStateName something that outlives the call, since it returns a reference even
// when there is no state.
const std::string& EmptyName() {
  static const std::string empty;
  return empty;
}

}  // namespace

// Bindings and playheads belong to the source's game object, so they stay behind. system_ stays
// null as well, so destroying a copy that was never enabled does not touch the animation system.
Animator::Animator(const Animator& other)
    : Component(other),
      controller(other.controller),
      applyRootMotion(other.applyRootMotion),
      speed(other.speed),
      unscaledTime(other.unscaledTime),
      assigned_(other.assigned_) {}

// system_ is kept after OnDisable, so Remove also runs here for an animator that is already
// disabled. The system has to outlive every animator that was once enabled.
Animator::~Animator() {
  if (system_) system_->Remove(*this);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Field("controller", &Animator::controller);
  t.Field("applyRootMotion", &Animator::applyRootMotion);
  t.Field("speed", &Animator::speed);
  t.Field("unscaledTime", &Animator::unscaledTime);
}

void Animator::Awake() { LoadController(); }

void Animator::OnEnable() {
  system_ = &AnimationSystem::Get(world());
  system_->Add(*this);
}

void Animator::OnDisable() {
  if (system_) system_->Remove(*this);
}

// --- Controller --------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  // An assigned controller takes precedence over the `controller` name until null is assigned.
  // After null, the next lookup loads the named controller only if that name differs from the last
  // one loaded.
  assigned_ = std::move(c);
  loadTried_ = true;
  Reset(assigned_);
}

const AnimatorController* Animator::runtimeController() const {
  LoadController();
  return controller_.get();
}

void Animator::LoadController() const {
  if (assigned_) return;
  // Loaded on first need, and again when code names another controller.
  if (loadTried_ && loadedName_ == controller) return;
  // Both marks are set before the load, so a missing file is tried once per name and not again on
  // every query or frame.
  loadTried_ = true;
  loadedName_ = controller;
  Reset(controller.empty() ? nullptr : AnimatorController::Load(world(), controller));
}

// Const because lazy loading from const queries ends up here; everything it touches is mutable.
// warned_ is not cleared, so a name already logged stays quiet under the next controller too.
void Animator::Reset(std::shared_ptr<const AnimatorController> c) const {
  controller_ = std::move(c);
  values_.clear();
  layers_.clear();
  bindings_.clear();
  if (!controller_) return;
  // values_ runs parallel to the controller's parameters: index i means the same parameter in
  // both.
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  // All layers must exist before the first EnterState, which indexes into layers_. A defaultState
  // of -1 is fine and leaves the layer without a clip.
  layers_.resize(controller_->layers.size());
  for (size_t i = 0; i < layers_.size(); ++i) EnterState(i, controller_->layers[i].defaultState, 0);
}

// Keeps one binding per clip, created on first use against this game object, so states that share
// a clip share its binding. The search is linear.
const ClipBinding& Animator::BindingFor(const std::shared_ptr<const AnimationClip>& clip) const {
  for (const auto& [key, binding] : bindings_)
    if (key == clip.get()) return binding;
  bindings_.emplace_back(clip.get(), ClipBinding(clip, *gameObject()));
  return bindings_.back().second;
}

void Animator::EnterState(size_t layer, int state, double normalizedTime) const {
  Layer& l = layers_[layer];
  l.state = state;
  // Counts re-entry into the same state too, so StepLayer notices a restart that the state index
  // alone would not show.
  ++l.generation;
  const AnimatorLayer& def = controller_->layers[layer];
  // A state without a clip stays current and keeps its name, but its playhead is inactive;
  // transitions then treat it as finished.
  if (state < 0 || state >= static_cast<int>(def.states.size()) || !def.states[static_cast<size_t>(state)].clip) {
    l.head.Clear();
    return;
  }
  const AnimatorState& s = def.states[static_cast<size_t>(state)];
  // Turns the normalised start into seconds: 0.25 in a clip of 2 seconds starts at 0.5.
  l.head.Start(BindingFor(s.clip), s.loop, normalizedTime * s.clip->length);
}

// --- Parameters --------------------------------------------------------------------------

void Animator::WarnOnce(std::string_view name, std::string_view what) const {
  // Only the name is remembered, not the message: a name logged as unknown is not logged again for
  // a wrong type.
  if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
  warned_.emplace_back(name);
  Log::Warning("anim", "Animator on '", gameObject()->name(), "': ", what);
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
  LoadController();
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    WarnOnce(name, "no parameter '" + std::string(name) + "'");
    return -1;
  }
  const AnimatorParameterType actual = controller_->parameters[static_cast<size_t>(index)].type;
  // A trigger passes as a bool so that GetBool can read it. SetBool asks for the same type and
  // therefore has to turn triggers away itself.
  const bool fits = actual == type || (type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger);
  if (!fits) {
    WarnOnce(name, "parameter '" + std::string(name) + "' is a " + TypeName(actual) + ", not a " + TypeName(type));
    return -1;
  }
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) values_[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Float);
  return i >= 0 ? static_cast<float>(values_[static_cast<size_t>(i)]) : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  // Values are stored as doubles, which hold every 32-bit integer exactly, so GetInteger reads
  // back the same number.
  if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0) values_[static_cast<size_t>(i)] = value;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  const int i = Parameter(name, AnimatorParameterType::Bool);
  if (i < 0) return;
  if (controller_->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger) {
    WarnOnce(name, "parameter '" + std::string(name) + "' is a trigger, not a bool");
    return;
  }
  values_[static_cast<size_t>(i)] = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 0;
}
bool Animator::HasParameter(std::string_view name) const {
  LoadController();
  return controller_ && controller_->FindParameter(name) >= 0;
}

// --- States ------------------------------------------------------------------------------

bool Animator::Play(std::string_view state, int layer, double normalizedTime) {
  LoadController();
  // Without a controller there are no layers, so the test on controller_ also keeps the search
  // below from dereferencing null.
  if (!controller_ || layer < kAnyLayer || layer >= layerCount()) {
    Log::Warning("anim", "Animator on '", gameObject()->name(), "': cannot play '", state, "' on layer ", layer,
                 controller_ ? "" : " (no controller)");
    return false;
  }
  // A given layer makes the half-open range [layer, layer + 1); kAnyLayer covers all layers, and
  // the first with a matching state wins.
  const size_t first = layer == kAnyLayer ? 0 : static_cast<size_t>(layer);
  const size_t last = layer == kAnyLayer ? layers_.size() : first + 1;
  for (size_t i = first; i < last; ++i) {
    const int index = controller_->layers[i].FindState(state);
    if (index < 0) continue;
    // Only negative times are clamped. A value above 1 is passed on, so 2.5 asks for two and a
    // half clip lengths.
    EnterState(i, index, std::max(0.0, normalizedTime));
    return true;
  }
  Log::Warning("anim", "Animator on '", gameObject()->name(), "': no state '", state, "'",
               layer == kAnyLayer ? std::string() : " on layer " + std::to_string(layer));
  return false;
}

int Animator::GetLayerIndex(std::string_view layer) const {
  LoadController();
  if (!controller_) return -1;
  for (size_t i = 0; i < controller_->layers.size(); ++i)
    if (controller_->layers[i].name == layer) return static_cast<int>(i);
  return -1;
}

// The reference points into the controller, so copy the name if it must survive a change of
// controller.
const std::string& Animator::GetCurrentStateName(int layer) const {
  LoadController();
  if (layer < 0 || layer >= layerCount()) return EmptyName();
  const int state = layers_[static_cast<size_t>(layer)].state;
  if (state < 0) return EmptyName();
  return controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].name;
}

double Animator::GetCurrentNormalizedTime(int layer) const { return GetCurrentAnimatorStateInfo(layer).normalizedTime; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  info.name = GetCurrentStateName(layer);
  // A non-empty name proves that both the layer and its state index are valid, which the lookups
  // below rely on.
  if (info.name.empty()) return info;
  const Layer& l = layers_[static_cast<size_t>(layer)];
  const AnimatorState& s = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
  info.loop = s.loop;
  info.length = l.head.length();
  // An empty state reports 1, the same value TakeTransition uses for it.
  info.normalizedTime = l.head.active() ? l.head.normalizedTime() : 1.0;
  return info;
}

double Animator::GetClipLength(std::string_view clip) const {
  if (const AnimationClip* c = FindClip(clip)) return c->length;
  Log::Warning("anim", "Animator on '", gameObject()->name(), "': no clip '", clip, "'");
  return 0;
}

const AnimationClip* Animator::FindClip(std::string_view clip) const {
  LoadController();
  // The caller gets no ownership: the pointer is good only while a clip library still holds the
  // clip.
  return controller_ ? controller_->FindClip(clip).get() : nullptr;
}

// --- Frame -------------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    const double v = values_[static_cast<size_t>(c.parameter)];
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::Greater:
        holds = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // Both sides are rounded to whole numbers first: a value of 2 equals a threshold of 2.4,
        // because that rounds to 2.
        holds = std::llround(v) == std::llround(c.threshold);
        break;
      case AnimatorConditionMode::NotEqual:
        holds = std::llround(v) != std::llround(c.threshold);
        break;
      case AnimatorConditionMode::IsTrue:
      case AnimatorConditionMode::TriggerSet:
        holds = v != 0;
        break;
      case AnimatorConditionMode::IsFalse:
        holds = v == 0;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::TakeTransition(size_t layer) {
  Layer& l = layers_[layer];
  const AnimatorLayer& def = controller_->layers[layer];
  // An empty state counts as finished, so exit times up to 1 are met at once.
  const double normalized = l.head.active() ? l.head.normalizedTime() : 1.0;
  const AnimatorTransition* chosen = nullptr;
  // Any transitions go first, then the current state's, each in file order.
  for (int pass = 0; pass < 2 && !chosen; ++pass)
    for (const AnimatorTransition& t : def.transitions) {
      if (t.from != (pass == 0 ? -1 : l.state)) continue;
      // Without this, an Any transition whose conditions stay true would restart its own target
      // state every frame.
      if (t.from == -1 && t.to == l.state && !t.canTransitionToSelf) continue;
      // An exit time is a lower bound, not a window: at normalised time 1.3 an exitTime of 0.9 is
      // still met.
      if (t.hasExitTime && normalized + kTimeEpsilon < t.exitTime) continue;
      if (!ConditionsHold(t)) continue;
      chosen = &t;
      break;
    }
  if (!chosen) return false;
  // Only the chosen transition uses up its triggers. Values are shared by all layers, so a trigger
  // consumed on layer 0 is already gone when layer 1 is checked in the same frame.
  for (const AnimatorCondition& c : chosen->conditions)
    if (c.mode == AnimatorConditionMode::TriggerSet) values_[static_cast<size_t>(c.parameter)] = 0;
  EnterState(layer, chosen->to, chosen->offset);
  return true;
}

bool Animator::StepLayer(size_t layer, double deltaTime) {
  Layer& l = layers_[layer];
  // With no clip there is no pose to write, but true lets Advance go on to check transitions out
  // of the empty state.
  if (!l.head.active()) return true;
  const AnimatorState& s = controller_->layers[layer].states[static_cast<size_t>(l.state)];
  const uint64_t generation = l.generation;
  const AnimatorController* running = controller_.get();
  events_.clear();
  // The state's speed comes on top of the animator's: a frame of 0.1 s at animator speed 2 and
  // state speed 0.5 moves the clip by 0.1 s.
  l.head.Step(deltaTime * s.speed, events_);
  // The pose is written before any event runs, so handlers see the object as it stands this frame.
  l.head.Apply(applyRootMotion);
  // The list is moved to a local because a handler may re-enter this object, and a nested step
  // would clear events_ during the loop.
  const std::vector<const AnimationEvent*> events = std::move(events_);
  // The checks run after each event and drop the remaining ones once the layer has moved on. The
  // controller is compared first, since a new one may have fewer layers than this index; `running`
  // is only compared, never dereferenced.
  for (const AnimationEvent* event : events) {
    ClipBinding::SendOperation(*gameObject(), event->operation);
    onEvent.Raise(event->operation);
    // A handler may have played another state, swapped the controller or switched us off.
    if (controller_.get() != running || layers_[layer].generation != generation || !isActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::Advance(double deltaTime, double unscaledDeltaTime) {
  LoadController();
  if (!controller_) return;
  // With unscaledTime set, the unscaled delta is used, still multiplied by speed.
  const double dt = (unscaledTime ? unscaledDeltaTime : deltaTime) * speed;
  const AnimatorController* running = controller_.get();
  for (size_t i = 0; i < layers_.size(); ++i) {
    // A layer without a state is skipped entirely, so not even Any transitions can start it; Play
    // can.
    if (layers_[i].state < 0) continue;
    if (!StepLayer(i, dt)) {
      // False has two meanings. If the controller changed or the animator stopped, the whole frame
      // ends; if only this layer was sent elsewhere, it takes no transition now and the other
      // layers go on.
      if (controller_.get() != running || !isActiveAndEnabled()) return;
      continue;
    }
    // The new state shows this frame: its first step holds the start and fires the events there.
    if (TakeTransition(i) && !StepLayer(i, 0)) {
      if (controller_.get() != running || !isActiveAndEnabled()) return;
    }
  }
}

}  // namespace engine
