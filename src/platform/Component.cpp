/*
 * Gives a component access to its game object and forwards its coroutines, delayed calls and
 * destruction to the world. The world's schedulers hold that work; the component passes itself as
 * the owner, so it can later cancel what it started. Most calls do nothing while no game object is
 * attached, but world() requires one.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
World& Component::world() const { return gameObject_->world(); }

const std::string& Component::name() const {
  // A static empty string, so that the returned reference stays valid when there is no game
  // object.
  static const std::string kNone;
  return gameObject_ ? gameObject_->name() : kNone;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is kept even here, but a detached, template or dying component is neither started
  // nor stopped.
  if (!gameObject_ || gameObject_->isTemplate() || destroying_) return;
  World& w = gameObject_->world();
  if (enabled) {
    // Before Awake, or on an inactive object, enabling only records the flag.
    if (awoken_ && gameObject_->activeInHierarchy()) w.StartRunning(*this);
  } else {
    w.StopRunning(*this);
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // The routine passed in is dropped and an empty handle returned; an inactive object is refused
  // even if this component is enabled.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) {
    Log::Warning("routine", "Coroutine couldn't be started because the game object '", name(), "' is inactive");
    return {};
  }
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (gameObject_) world().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
  if (gameObject_) world().routines().StopAll(*this);
}

// A period of 0 stands for a single call.
void Component::Invoke(std::string_view operation, double delaySeconds) { InvokeRepeating(operation, delaySeconds, 0); }

void Component::InvokeRepeating(std::string_view operation, double firstDelaySeconds, double periodSeconds) {
  if (!gameObject_ || destroying_) return;
  if (gameObject_->isTemplate()) {
    // A template is freed by its owner without the world knowing: a pending call would outlive it.
    Log::Warning("invoke", "cannot invoke ", operation, " on the template '", name(), "'");
    return;
  }
  world().invokes().Schedule(*this, operation, firstDelaySeconds, periodSeconds);
}

// Drops every pending call of this component; the overload below drops only those of one
// operation.
void Component::CancelInvoke() {
  if (gameObject_) world().invokes().Cancel(*this);
}

void Component::CancelInvoke(std::string_view operation) {
  if (gameObject_) world().invokes().Cancel(*this, operation);
}

bool Component::IsInvoking() const { return gameObject_ && world().invokes().IsInvoking(*this); }

bool Component::IsInvoking(std::string_view operation) const {
  return gameObject_ && world().invokes().IsInvoking(*this, operation);
}

// The target can be any object, but this component must be attached, since the world is reached
// through its own game object.
void Component::Destroy(Object* target, double delaySeconds) const {
  if (gameObject_) world().Destroy(target, delaySeconds);
}

}  // namespace engine
