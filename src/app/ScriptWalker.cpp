#include "app/ScriptWalker.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "gameplay/AnimationObject.h"
#include "gameplay/AnimationState.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/PlayerController.h"
#include "platform/Enum.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/input/InputFrame.h"
#include "platform/input/TouchControls.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/walker/WalkerCameraController.h"

namespace app {
namespace {

constexpr double kGotoSeconds = 90;
constexpr double kPlayerWaitSeconds = 30;
constexpr double kAimSeconds = 2;
constexpr float kArrived = 0.35f;
constexpr float kEyeHeight = 1.2f;
constexpr double kDoorOpenSeconds = 1.0;
constexpr float kEntrySearch = 8.0f;
constexpr float kNearest = 0.6f;
constexpr double kStuckSeconds = 0.8;
constexpr double kDoorSelfCloseSeconds = 3.3;
constexpr float kLowestPitch = -55.0f;
constexpr float kDoorNearPath = 0.9f;
constexpr float kDoorApproach = 1.7f;
constexpr float kDoorOpenDistance = 2.2f;

game::PlayerController* Player(engine::World& world) {
  game::GameplayManager* level = game::GameplayManager::Live(world);
  engine::GameObject* character = level ? level->playerCharacter.Get() : nullptr;
  return character ? character->GetComponentInChildren<game::PlayerController>(true) : nullptr;
}

float Horizontal(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

bool IsDoor(const game::InteractableObjects& o) {
  return o.animationObject == game::AnimationObject::SingleDoor || o.animationObject == game::AnimationObject::DoubleDoor;
}

/// A door whose next use opens it; a door not yet used is named after the clip its first use plays.
bool IsClosed(const engine::GameObject& leaf) {
  auto* door = leaf.GetComponentInParent<game::InteractableObjects>();
  if (!door) return false;
  const std::string_view next = door->currentAnimationState == game::AnimationState::None
                                    ? std::string_view(leaf.name())
                                    : engine::EnumName(door->currentAnimationState);
  return next.find("Open") != std::string_view::npos;
}

/// Horizontal distance from a point to a segment.
float ToSegment(const engine::Vec3& p, const engine::Vec3& a, const engine::Vec3& b) {
  const engine::Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
  const float len = glm::dot(ab, ab);
  const float t = len > 1e-6f ? std::clamp(glm::dot(ap, ab) / len, 0.0f, 1.0f) : 0.0f;
  return glm::length(ap - ab * t);
}

bool SeesFrom(engine::World& world, const engine::Vec3& eye, const engine::GameObject& target) {
  const engine::Vec3 to = target.transform()->position() - eye;
  const float distance = glm::length(to);
  if (distance < 1e-3f) return true;
  const auto hit = engine::PhysicsSystem::Get(world).Raycast(eye, to / distance, distance + 0.5f);
  if (!hit || !hit->gameObject) return false;
  for (const engine::GameObject* o = hit->gameObject; o; o = o->parent())
    if (o == &target) return true;
  return false;
}

}  // namespace

ScriptWalker::ScriptWalker(engine::World& world, Kind kind, std::string name)
    : world_(world), kind_(kind), name_(std::move(name)) {}

ScriptWalker::Progress ScriptWalker::Fail(std::string why) {
  failure_ = (kind_ == Kind::Goto ? "goto " : "aim ") + name_ + ": " + std::move(why);
  return Progress::Failed;
}

engine::GameObject* ScriptWalker::Target() const {
  if (game::GameplayManager* level = game::GameplayManager::Live(world_))
    if (engine::GameObject* content = level->currentLevelObject.Get())
      if (engine::Transform* own = content->transform()->Find(name_); own && own->gameObject()->activeInHierarchy())
        return own->gameObject();
  return world_.Find(name_);
}

bool ScriptWalker::PlanPath(const engine::GameObject& target) {
  game::PlayerController* player = Player(world_);
  engine::NavMeshSystem& nav = engine::NavMeshSystem::Get(world_);
  const engine::Vec3 at = target.transform()->position();
  // Off the navmesh (the street before the gate), the walk first heads for the nearest point on it.
  engine::Vec3 from = player->transform()->position();
  engine::Vec3 entry;
  const bool onMesh = nav.SamplePosition(from, 0.5f, entry);
  if (!onMesh && !nav.SamplePosition(from, kEntrySearch, entry)) return false;
  from = entry;
  // Spots on the floor a metre below the target, nearest rings first; the first from which the
  // target is seen and that a path reaches.
  std::vector<engine::Vec3> probes = {at - engine::Vec3(0, 1, 0)};
  for (float radius : {0.9f, 1.3f, 1.8f, 2.4f})
    for (int k = 0; k < 8; ++k) {
      const float a = glm::radians(45.0f * static_cast<float>(k));
      probes.push_back(at + engine::Vec3(std::cos(a) * radius, -1.0f, std::sin(a) * radius));
    }
  for (const engine::Vec3& probe : probes) {
    engine::Vec3 stand;
    if (!nav.SamplePosition(probe, 1.2f, stand) || stand.y > at.y + 0.3f) continue;
    // Not so close that the view would have to tilt further down than a player can look.
    const engine::Vec3 eye = stand + engine::Vec3(0, kEyeHeight, 0);
    const float across = Horizontal(eye, at);
    if (across < kNearest || glm::degrees(std::atan2(at.y - eye.y, across)) < kLowestPitch) continue;
    if (!SeesFrom(world_, eye, target)) continue;
    engine::NavMeshPath path;
    if (!nav.CalculatePath(from, stand, path) ||
        path.status != engine::NavMeshPathStatus::PathComplete || path.corners.empty())
      continue;
    if (!onMesh) path.corners.insert(path.corners.begin(), entry);
    path_ = std::move(path);
    corner_ = 0;
    FindDoorsOnPath();
    return true;
  }
  return false;
}

void ScriptWalker::FindDoorsOnPath() {
  doors_.clear();
  struct Crossing {
    size_t segment;
    float along;
    engine::GameObject* leaf;
    engine::Vec3 middle, before, after;
  };
  std::vector<Crossing> crossings;
  for (game::InteractableObjects* door : world_.FindObjectsOfType<game::InteractableObjects>()) {
    if (!IsDoor(*door)) continue;
    engine::Collider* leafCollider = door->GetComponentInChildren<engine::Collider>();
    if (!leafCollider) continue;
    // The middle of the opening: a single door hangs from its hinge at its left edge.
    engine::Transform* frame = door->transform();
    const engine::Vec3 middle = door->animationObject == game::AnimationObject::SingleDoor
                                    ? frame->TransformPoint(engine::Vec3(0.5f, 0, 0))
                                    : frame->position();
    engine::Vec3 normal = frame->forward();
    normal.y = 0;
    for (size_t i = 1; i < path_.corners.size(); ++i) {
      const engine::Vec3& a = path_.corners[i - 1];
      const engine::Vec3& b = path_.corners[i];
      if (ToSegment(middle, a, b) > kDoorNearPath || std::abs(middle.y - a.y) > 1.5f) continue;
      // Through the middle of the doorway, straight across it.
      engine::Vec3 near = middle - normal * kDoorApproach, far = middle + normal * kDoorApproach;
      if (Horizontal(near, a) > Horizontal(far, a)) std::swap(near, far);
      near.y = far.y = a.y;
      // Both on the floor (a doorway at a corridor's end has no room for them: straight through).
      engine::NavMeshSystem& nav = engine::NavMeshSystem::Get(world_);
      if (!nav.SamplePosition(near, 0.3f, near) || !nav.SamplePosition(far, 0.3f, far)) near = far = middle;
      crossings.push_back({i, Horizontal(a, middle), leafCollider->gameObject(), middle, near, far});
      break;
    }
  }
  std::sort(crossings.begin(), crossings.end(), [](const Crossing& x, const Crossing& y) {
    return x.segment != y.segment ? x.segment > y.segment : x.along > y.along;
  });
  // Inserted from the end, so that earlier segment numbers stay valid.
  auto& corners = path_.corners;
  for (const Crossing& c : crossings) {
    // The path's own corners in the doorway give way to the two across it.
    size_t at = c.segment;
    while (at < corners.size() - 1 && Horizontal(corners[at], c.middle) < kDoorApproach) corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(at));
    while (at > 1 && Horizontal(corners[at - 1], c.middle) < kDoorApproach) corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(--at));
    corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(at), {c.before, c.after});
    doors_.insert(doors_.begin(), c.leaf);
  }
}

void ScriptWalker::TurnToward(const engine::Vec3& point, bool pitch, engine::InputFrame& frame) const {
  game::PlayerController* player = Player(world_);
  auto* look = player->cameraController ? player->cameraController.Get()
                                        : player->GetComponent<engine::WalkerCameraController>();
  if (!look) return;
  const float sensitivity = look->sensitivity != 0 ? look->sensitivity : 1.0f;
  const engine::Vec3 eye = player->mainCamera ? player->mainCamera->position() : player->transform()->position();
  const engine::Vec3 d = point - eye;
  const engine::Vec3 facing = player->transform()->forward();
  const float yawNow = glm::degrees(std::atan2(-facing.x, -facing.z));
  const float yawWanted = glm::degrees(std::atan2(-d.x, -d.z));
  // The view turns right for a positive look x, which lowers the yaw.
  frame.look.x += -std::remainder(yawWanted - yawNow, 360.0f) / sensitivity;
  if (pitch && player->mainCamera) {
    const engine::Vec3 f = player->mainCamera->forward();
    const float pitchNow = glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
    const float pitchWanted = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    frame.look.y += (pitchWanted - pitchNow) / sensitivity;
  }
}

ScriptWalker::Progress ScriptWalker::Poll(double deltaSeconds, engine::InputFrame& frame) {
  elapsed_ += deltaSeconds;
  game::PlayerController* player = Player(world_);
  // The level may still be in its intro: the step waits for the player a while.
  if (!player) return elapsed_ < kPlayerWaitSeconds ? Progress::Running : Fail("no player in a level");
  engine::GameObject* target = Target();
  if (!target) return Fail("no active object of that name");

  if (kind_ == Kind::Aim) {
    if (player->objectInSight.Get() == target) return Progress::Done;
    if (elapsed_ > kAimSeconds) {
      engine::GameObject* sight = player->objectInSight.Get();
      return Fail("the sight ray meets " + (sight ? sight->name() : std::string("nothing")));
    }
    TurnToward(target->transform()->position(), true, frame);
    return Progress::Running;
  }

  if (releaseUse_) {
    frame.keys.push_back({std::string(engine::TouchControls::kUse), false});
    releaseUse_ = false;
  }
  if (!planned_) {
    if (!PlanPath(*target)) return Fail("no path to a spot from which it can be seen");
    planned_ = true;
    lastPosition_ = player->transform()->position();
  }
  if (elapsed_ > kGotoSeconds) return Fail("not there after " + std::to_string(static_cast<int>(kGotoSeconds)) + " s");
  const engine::Vec3 position = player->transform()->position();
  while (corner_ < path_.corners.size() && Horizontal(position, path_.corners[corner_]) < kArrived) ++corner_;
  if (corner_ >= path_.corners.size()) {
    frame.stick = engine::Vec2(0, 0);
    return Progress::Done;
  }
  // A closed door ahead is opened from a step away, out of the leaf's swing, and the walk waits for it.
  doorWait_ = std::max(0.0, doorWait_ - deltaSeconds);
  if (doorWait_ > 0) {
    frame.stick = engine::Vec2(0, 0);
    return Progress::Running;
  }
  while (!doors_.empty() && !IsClosed(*doors_.front()) &&
         Horizontal(position, doors_.front()->transform()->position()) < 1.0f)
    doors_.erase(doors_.begin());
  if (!doors_.empty() && IsClosed(*doors_.front()) &&
      Horizontal(position, doors_.front()->transform()->position()) < kDoorOpenDistance) {
    TurnToward(doors_.front()->transform()->position(), true, frame);
    frame.stick = engine::Vec2(0, 0);
    if (player->objectInSight.Get() == doors_.front()) {
      frame.keys.push_back({std::string(engine::TouchControls::kUse), true});
      releaseUse_ = true;
      doorWait_ = kDoorOpenSeconds;
      doors_.erase(doors_.begin());
    } else if ((doorLook_ += deltaSeconds) > 0.5) {
      doorLook_ = 0;
      doors_.erase(doors_.begin());  // not in sight from here: walk on and find it in the way
    }
    return Progress::Running;
  }
  const engine::Vec3& next = path_.corners[corner_];
  TurnToward(engine::Vec3(next.x, player->mainCamera ? player->mainCamera->position().y : next.y, next.z), true,
             frame);
  // Slower on the last metre so that the walk stops on its spot.
  const float remaining = Horizontal(position, path_.corners.back());
  frame.stick = engine::Vec2(0, remaining < 1.0f ? 0.4f : 1.0f);
  // A walk that makes no headway for long is stuck: plan again from here.
  stuck_ = Horizontal(position, lastPosition_) < 0.01f ? stuck_ + deltaSeconds : 0;
  lastPosition_ = position;
  if (stuck_ > kStuckSeconds) {
    // Usually a door standing open across the way: it closes by itself; then on from here.
    stuck_ = 0;
    doorWait_ = kDoorSelfCloseSeconds;
    if (!PlanPath(*target)) return Fail("stuck, and no path from here");
  }
  return Progress::Running;
}

}  // namespace app
