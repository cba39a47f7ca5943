#pragma once

namespace engine {

class TypeRegistry;

/// Registers ClipPlayer and Animator under their class names, so content adds them by "type".
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
