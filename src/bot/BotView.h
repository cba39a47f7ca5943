#pragma once
#include "platform/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class EnemyAI;
class PlayerController;

/// What the autoplayer sees and hears of the level, as a player at the screen would: his own
/// character and view, and the scientist when he is in view or near enough to be heard.
namespace bot {

/// The player's controller while a level is played; null before the level starts and after it ends.
PlayerController* Player(engine::World& world);
/// The scientist of the level being played; null when there is none.
EnemyAI* Scientist(engine::World& world);
/// The player's eyes (his camera).
engine::Vec3 Eye(const PlayerController& player);
/// The scientist's eyes.
engine::Vec3 Eyes(const EnemyAI& scientist);
float Horizontal(const engine::Vec3& a, const engine::Vec3& b);
/// A ray from `from` toward `to` meets `target` (or one of its children) first.
bool RayReaches(engine::World& world, const engine::Vec3& from, const engine::Vec3& to, const engine::GameObject& target);
/// Nothing solid stands between the two points (a ray meets nothing short of `to`, or only `ignore`'s
/// own colliders when given).
bool Clear(engine::World& world, const engine::Vec3& from, const engine::Vec3& to, const engine::GameObject* ignore = nullptr);

}  // namespace bot
}  // namespace game
