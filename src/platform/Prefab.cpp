/*
 * Resolves a template name through the world's TemplateSource and copies the tree it returns.
 */
#include "platform/Prefab.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

const GameObject* Prefab::Load(World& world) const {
  // An empty name is how content's null is stored, so it yields null without a warning.
  if (name.empty()) return nullptr;
  auto* source = world.GetService<TemplateSource>();
  if (!source) {
    Log::Warning("content", "no template source to load \"", name, "\" from");
    return nullptr;
  }
  return source->LoadTemplate(name);
}

GameObject* Prefab::Instantiate(World& world, Transform* parent) const {
  const GameObject* original = Load(world);
  return original ? world.Instantiate(*original, parent) : nullptr;
}

}  // namespace engine
