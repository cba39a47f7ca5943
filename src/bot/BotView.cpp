/*
 * Looks up the player and the scientist of the live level and answers sight questions with rays.
 * Nothing is kept between calls: each lookup starts again from the live GameplayManager, so it
 * gives null when there is no level or character. Both ray tests judge what the ray hits:
 * RayReaches needs a hit on the target, while Clear is content with none.
 */
#include "bot/BotView.h"

#include <glm/geometric.hpp>

#include "enemy/EnemyAI.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace game::bot {

namespace {

// A collider may sit on a child, so the hit object's parents are climbed until the target turns
// up; a null hit gives false.
bool Within(const engine::GameObject* hit, const engine::GameObject& target) {
  for (const engine::GameObject* o = hit; o; o = o->parent())
    if (o == &target) return true;
  return false;
}

}  // namespace

PlayerController* Player(engine::World& world) {
  GameplayManager* level = GameplayManager::Live(world);
  engine::GameObject* character = level ? level->playerCharacter.Get() : nullptr;
  return character ? character->GetComponentInChildren<PlayerController>(true) : nullptr;
}

EnemyAI* Scientist(engine::World& world) {
  GameplayManager* level = GameplayManager::Live(world);
  engine::GameObject* character = level ? level->enemyCharacter.Get() : nullptr;
  return character ? character->GetComponentInChildren<EnemyAI>(true) : nullptr;
}

engine::Vec3 Eye(const PlayerController& player) {
  return player.mainCamera ? player.mainCamera->position() : player.transform()->position() + engine::Vec3(0, 1.2f, 0);
}

engine::Vec3 Eyes(const EnemyAI& scientist) {
  return scientist.lineOfSight ? scientist.lineOfSight->position()
                               : scientist.transform()->position() + engine::Vec3(0, 1.65f, 0);
}

// Height is left out, so a point straight above another is at distance 0.
float Horizontal(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

bool RayReaches(engine::World& world, const engine::Vec3& from, const engine::Vec3& to, const engine::GameObject& target) {
  const engine::Vec3 d = to - from;
  const float distance = glm::length(d);
  if (distance < 1e-3f) return true;
  // The ray runs half a metre past the point, because an object's position may lie short of its
  // collider's surface: 3.5 for a point 3 away. A miss counts as not reached.
  const auto hit = engine::PhysicsSystem::Get(world).Raycast(from, d / distance, distance + 0.5f);
  return hit && hit->gameObject && Within(hit->gameObject, target);
}

bool Clear(engine::World& world, const engine::Vec3& from, const engine::Vec3& to, const engine::GameObject* ignore) {
  const engine::Vec3 d = to - from;
  const float distance = glm::length(d);
  if (distance < 1e-3f) return true;
  // Ends at `to`, so a wall behind the point does not count.
  const auto hit = engine::PhysicsSystem::Get(world).Raycast(from, d / distance, distance);
  if (!hit || !hit->gameObject) return true;
  return ignore && Within(hit->gameObject, *ignore);
}

}  // namespace game::bot
