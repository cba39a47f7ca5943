/*
 * Builds and tears down one node of the object tree and passes activation and component changes on
 * to its World. Components, the constructor's Transform included, go through Attach, which sets
 * their back pointers before the World hears of them. Scene and template marks are pushed down the
 * whole subtree.
 */
#include "platform/GameObject.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  transform_ = static_cast<Transform*>(Attach(std::make_unique<Transform>(), TypeOf<Transform>()));
}

GameObject::~GameObject() {
  // Children first, then components from the last added: mirrors construction.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Templates and objects being destroyed only record the flag; the World is not told.
  if (template_ || destroying_) return;
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  const bool nowActive = active && parentActive;
  // Under an inactive parent, switching on gives active true but nowActive false, which equals the
  // current state, so no callbacks run.
  if (nowActive == activeInHierarchy_) return;
  if (nowActive)
    world_->Activate(*this);
  else
    world_->Deactivate(*this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.isComponent || !type.create) {
    Log::Error("object", "cannot add a component of type ", type.name, " to '", name_, "'");
    return nullptr;
  }
  if (type.cppType == &typeid(Transform)) {
    Log::Error("object", "'", name_, "' already has a Transform");
    return nullptr;
  }
  return Attach(type.create(), type);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->type_ = &type;
  components_.push_back(std::move(component));
  world_->OnComponentAttached(*c);
  return c;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetTemplateRecursive(bool isTemplate) {
  template_ = isTemplate;
  for (auto& child : children_) child->SetTemplateRecursive(isTemplate);
}

}  // namespace engine
