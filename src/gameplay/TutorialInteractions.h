#pragma once

namespace engine {
class ClipPlayer;
class World;
}  // namespace engine

namespace game {

class InteractableObjects;

/// What the house's objects do differently while the tutorial runs (level 0 with its script):
/// the fountain over the basement, the lift, the energy bottle and the hint bottle.
namespace tutorial_interactions {

/// Operates the fountain or the lift the tutorial's way; false when the tutorial does not take
/// this operation (another level, another kind) and the object's own behaviour applies.
bool Operate(InteractableObjects& object, engine::ClipPlayer& player);
/// An energy drink or a hint bottle was collected: the tutorial's step when it waits for it.
void Collected(const InteractableObjects& object);

}  // namespace tutorial_interactions
}  // namespace game
