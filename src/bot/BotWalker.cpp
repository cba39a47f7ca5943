/*
 * Walks the player to a point, or to a spot from which an object is seen, by writing the stick,
 * the look and the use key into the input frame. PlanTo and PlanToSee find a complete navmesh path
 * from the player's position and give it to Adopt, which resets the walking state and leads the
 * path squarely through doorways. Poll then follows the corners frame by frame, opens closed doors
 * and plans again when stuck. A plan must succeed before Poll is called, and arriving uses it up.
 */
#include "bot/BotWalker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bot/BotView.h"
#include "gameplay/AnimationObject.h"
#include "gameplay/AnimationState.h"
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
#include "platform/walker/WalkerCameraController.h"

namespace game {
namespace {

constexpr float kArrived = 0.35f;
constexpr float kEyeHeight = 1.2f;
constexpr double kDoorOpenSeconds = 1.0;
constexpr float kEntrySearch = 8.0f;
constexpr float kNearest = 0.6f;
constexpr double kStuckSeconds = 0.8;
constexpr double kDoorSelfCloseSeconds = 3.3;
constexpr float kLowestPitch = -55.0f;
constexpr float kDoorNearPath = 0.9f;
// Distance of the corners set before and after a doorway; path corners nearer to it than this make
// way for them.
constexpr float kDoorApproach = 1.7f;
constexpr float kDoorOpenDistance = 2.2f;
constexpr int kMostReplans = 12;

bool IsDoor(const InteractableObjects& o) {
  return o.animationObject == AnimationObject::SingleDoor || o.animationObject == AnimationObject::DoubleDoor;
}

/// A door whose next use opens it; a door not yet used is named after the clip its first use plays.
bool IsClosed(const engine::GameObject& leaf) {
  auto* door = leaf.GetComponentInParent<InteractableObjects>();
  if (!door) return false;
  // The state names the clip the next use plays, so "Open" in it means the door is shut now.
  const std::string_view next = door->currentAnimationState == AnimationState::None
                                    ? std::string_view(leaf.name())
                                    : engine::EnumName(door->currentAnimationState);
  return next.find("Open") != std::string_view::npos;
}

/// Horizontal distance from a point to a segment.
float ToSegment(const engine::Vec3& p, const engine::Vec3& a, const engine::Vec3& b) {
  const engine::Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
  // Squared length, so dividing by it gives the share of the way along. From (0, 0) to (4, 0), the
  // point (5, 1) gives 20 / 16 = 1.25, held to 1, and a distance of about 1.41 from the end. A leg
  // of no length measures from its start.
  const float len = glm::dot(ab, ab);
  const float t = len > 1e-6f ? std::clamp(glm::dot(ap, ab) / len, 0.0f, 1.0f) : 0.0f;
  return glm::length(ap - ab * t);
}

}  // namespace

bool BotWalker::Entry(engine::World& world, const engine::Vec3& position, engine::Vec3& entry, bool& onMesh) {
  engine::NavMeshSystem& nav = engine::NavMeshSystem::Get(world);
  onMesh = nav.SamplePosition(position, 0.5f, entry);
  return onMesh || nav.SamplePosition(position, kEntrySearch, entry);
}

bool BotWalker::Path(engine::World& world, const engine::Vec3& from, const engine::Vec3& to, engine::NavMeshPath& path) {
  // A partial path is refused, as its last corner would pass for arrival short of the goal.
  return engine::NavMeshSystem::Get(world).CalculatePath(from, to, path) &&
         path.status == engine::NavMeshPathStatus::PathComplete && !path.corners.empty();
}

// Off the mesh, the player first walks straight to the entry point. The path must be in place
// before FindDoorsOnPath, which edits it. The result is true in each case, so that the planners
// can return it directly.
bool BotWalker::Adopt(engine::NavMeshPath path, const engine::Vec3& entry, bool onMesh) {
  if (!onMesh) path.corners.insert(path.corners.begin(), entry);
  path_ = std::move(path);
  corner_ = 0;
  planned_ = true;
  stuck_ = 0;
  doorWait_ = 0;
  FindDoorsOnPath();
  if (PlayerController* player = bot::Player(world_)) lastPosition_ = player->transform()->position();
  return true;
}

bool BotWalker::PlanTo(const engine::Vec3& point) {
  // Cleared first, so a failed plan leaves Poll reporting Failed rather than following the old
  // path.
  planned_ = false;
  PlayerController* player = bot::Player(world_);
  if (!player) return false;
  engine::Vec3 entry, stand;
  bool onMesh = false;
  if (!Entry(world_, player->transform()->position(), entry, onMesh)) return false;
  // A point off the navmesh (the street) is reached straight from the nearest point on it.
  engine::NavMeshSystem& nav = engine::NavMeshSystem::Get(world_);
  const bool goalOnMesh = nav.SamplePosition(point, 1.5f, stand);
  if (!goalOnMesh && !nav.SamplePosition(point, kEntrySearch, stand)) return false;
  engine::NavMeshPath path;
  if (!Path(world_, entry, stand, path)) return false;
  if (!goalOnMesh) path.corners.push_back(point);
  toObject_ = false;
  goal_ = point;
  replans_ = 0;
  return Adopt(std::move(path), entry, onMesh);
}

bool BotWalker::PlanToSee(engine::GameObject& target) {
  planned_ = false;
  PlayerController* player = bot::Player(world_);
  if (!player) return false;
  engine::NavMeshSystem& nav = engine::NavMeshSystem::Get(world_);
  const engine::Vec3 at = target.transform()->position();
  engine::Vec3 entry;
  bool onMesh = false;
  if (!Entry(world_, player->transform()->position(), entry, onMesh)) return false;
  // Spots on the floor a metre below the target, nearest rings first; the first from which the
  // target is seen and that a path reaches.
  std::vector<engine::Vec3> probes = {at - engine::Vec3(0, 1, 0)};
  // Four rings of eight spots, 45 degrees apart, after the one straight below: 33 probes at most.
  // The first that passes is taken, even if another has a shorter path.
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
    const float across = bot::Horizontal(eye, at);
    // Seen from 1.2 above the floor, a target at floor level 0.6 away needs a pitch of atan2(-1.2,
    // 0.6), about -63 degrees, and is refused; at 0.9 away it needs about -53 and passes.
    if (across < kNearest || glm::degrees(std::atan2(at.y - eye.y, across)) < kLowestPitch) continue;
    if (!bot::RayReaches(world_, eye, at, target)) continue;
    engine::NavMeshPath path;
    if (!Path(world_, entry, stand, path)) continue;
    toObject_ = true;
    target_ = &target;
    replans_ = 0;
    return Adopt(std::move(path), entry, onMesh);
  }
  return false;
}

// Uses the same nearness test as FindDoorsOnPath, so the two should change together. A door counts
// once however many legs pass it, and the height limit keeps out doors on other floors.
int BotWalker::ClosedDoorsOn(engine::World& world, const engine::NavMeshPath& path) {
  int closed = 0;
  for (InteractableObjects* door : world.FindObjectsOfType<InteractableObjects>()) {
    if (!IsDoor(*door)) continue;
    engine::Collider* leaf = door->GetComponentInChildren<engine::Collider>();
    if (!leaf || !IsClosed(*leaf->gameObject())) continue;
    const engine::Vec3 middle = door->animationObject == AnimationObject::SingleDoor
                                    ? door->transform()->TransformPoint(engine::Vec3(0.5f, 0, 0))
                                    : door->transform()->position();
    for (size_t i = 1; i < path.corners.size(); ++i)
      if (ToSegment(middle, path.corners[i - 1], path.corners[i]) < kDoorNearPath &&
          std::abs(middle.y - path.corners[i - 1].y) < 1.5f) {
        ++closed;
        break;
      }
  }
  return closed;
}

// The leg to the next corner is measured flat, later legs in full, so stairs add their climb. With
// no plan, or past the last corner, it is 0.
float BotWalker::Remaining() const {
  if (!planned_ || corner_ >= path_.corners.size()) return 0;
  PlayerController* player = bot::Player(world_);
  float total = player ? bot::Horizontal(player->transform()->position(), path_.corners[corner_]) : 0;
  for (size_t i = corner_ + 1; i < path_.corners.size(); ++i)
    total += glm::distance(path_.corners[i - 1], path_.corners[i]);
  return total;
}

// Gathers the crossings on the untouched path first, then puts a corner before and after each
// doorway. doors_ ends up in walking order, because crossings are handled last first and each leaf
// goes in at the front.
void BotWalker::FindDoorsOnPath() {
  doors_.clear();
  struct Crossing {
    size_t segment;
    float along;
    engine::GameObject* leaf;
    engine::Vec3 middle, before, after;
  };
  std::vector<Crossing> crossings;
  engine::NavMeshSystem& nav = engine::NavMeshSystem::Get(world_);
  for (InteractableObjects* door : world_.FindObjectsOfType<InteractableObjects>()) {
    if (!IsDoor(*door)) continue;
    engine::Collider* leafCollider = door->GetComponentInChildren<engine::Collider>();
    if (!leafCollider) continue;
    // The middle of the opening: a single door hangs from its hinge at its left edge.
    engine::Transform* frame = door->transform();
    const engine::Vec3 middle = door->animationObject == AnimationObject::SingleDoor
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
      // The near side is the one closer to where this leg starts, whichever way the door faces.
      if (bot::Horizontal(near, a) > bot::Horizontal(far, a)) std::swap(near, far);
      near.y = far.y = a.y;
      // Both on the floor (a doorway at a corridor's end has no room for them: straight through).
      if (!nav.SamplePosition(near, 0.3f, near) || !nav.SamplePosition(far, 0.3f, far)) near = far = middle;
      crossings.push_back({i, bot::Horizontal(a, middle), leafCollider->gameObject(), middle, near, far});
      break;
    }
  }
  // Three crossings sort as leg 2 at 3.5 along, leg 2 at 1.0, then leg 1 at 2.0.
  std::sort(crossings.begin(), crossings.end(), [](const Crossing& x, const Crossing& y) {
    return x.segment != y.segment ? x.segment > y.segment : x.along > y.along;
  });
  // Inserted from the end, so that earlier segment numbers stay valid.
  auto& corners = path_.corners;
  for (const Crossing& c : crossings) {
    size_t at = c.segment;
    // Corners crowding the doorway on either side are dropped, but not the path's first or last
    // one. `at` steps back with each corner erased before the door, so it stays the place to
    // insert.
    while (at < corners.size() - 1 && bot::Horizontal(corners[at], c.middle) < kDoorApproach)
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(at));
    while (at > 1 && bot::Horizontal(corners[at - 1], c.middle) < kDoorApproach)
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(--at));
    corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(at), {c.before, c.after});
    doors_.insert(doors_.begin(), c.leaf);
  }
}

// Puts the whole angle between the present view and the wanted one into this frame's look, divided
// by the sensitivity, on top of what the frame already holds.
void BotWalker::TurnToward(PlayerController& player, const engine::Vec3& point, bool pitch, engine::InputFrame& frame) {
  auto* look = player.cameraController ? player.cameraController.Get()
                                       : player.GetComponent<engine::WalkerCameraController>();
  if (!look) return;
  const float sensitivity = look->sensitivity != 0 ? look->sensitivity : 1.0f;
  const engine::Vec3 eye = bot::Eye(player);
  const engine::Vec3 d = point - eye;
  const engine::Vec3 facing = player.transform()->forward();
  const float yawNow = glm::degrees(std::atan2(-facing.x, -facing.z));
  // Yaw 0 faces -z. The difference is then taken the short way round: from 170 to -170 is -340,
  // which becomes 20, so look x gets -20 at sensitivity 1.
  const float yawWanted = glm::degrees(std::atan2(-d.x, -d.z));
  // The view turns right for a positive look x, which lowers the yaw.
  frame.look.x += -std::remainder(yawWanted - yawNow, 360.0f) / sensitivity;
  if (pitch && player.mainCamera) {
    const engine::Vec3 f = player.mainCamera->forward();
    // Rounding can push f.y just past 1, where asin has no value.
    const float pitchNow = glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
    const float pitchWanted = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    frame.look.y += (pitchWanted - pitchNow) / sensitivity;
  }
}

BotWalker::Progress BotWalker::Poll(double deltaSeconds, engine::InputFrame& frame) {
  PlayerController* player = bot::Player(world_);
  if (!player || !planned_) return Progress::Failed;
  // The key is let go ahead of the waiting and arriving returns below, so that the wait for the
  // door does not hold it down.
  if (releaseUse_) {
    frame.keys.push_back({std::string(engine::TouchControls::kUse), false});
    releaseUse_ = false;
  }
  const engine::Vec3 position = player->transform()->position();
  while (corner_ < path_.corners.size() && bot::Horizontal(position, path_.corners[corner_]) < kArrived) ++corner_;
  if (corner_ >= path_.corners.size()) {
    frame.stick = engine::Vec2(0, 0);
    planned_ = false;
    return Progress::Arrived;
  }
  // A closed door ahead is opened from a step away, out of the leaf's swing, and the walk waits for it.
  doorWait_ = std::max(0.0, doorWait_ - deltaSeconds);
  if (doorWait_ > 0) {
    frame.stick = engine::Vec2(0, 0);
    return Progress::Running;
  }
  // Doors are in walking order, so only the front one matters; one that is already open is dropped
  // when near.
  while (!doors_.empty() && !IsClosed(*doors_.front()) &&
         bot::Horizontal(position, doors_.front()->transform()->position()) < 1.0f)
    doors_.erase(doors_.begin());
  if (!doors_.empty() && IsClosed(*doors_.front()) &&
      bot::Horizontal(position, doors_.front()->transform()->position()) < kDoorOpenDistance) {
    TurnToward(*player, doors_.front()->transform()->position(), true, frame);
    frame.stick = engine::Vec2(0, 0);
    if (player->objectInSight.Get() == doors_.front()) {
      frame.keys.push_back({std::string(engine::TouchControls::kUse), true});
      releaseUse_ = true;
      doorWait_ = kDoorOpenSeconds;
      // Pressed once only; if the leaf still blocks the way, the replan of a stuck walk gathers
      // the doors again.
      doors_.erase(doors_.begin());
    } else if ((doorLook_ += deltaSeconds) > 0.5) {
      doorLook_ = 0;
      doors_.erase(doors_.begin());  // not in sight from here: walk on and find it in the way
    }
    return Progress::Running;
  }
  const engine::Vec3& next = path_.corners[corner_];
  TurnToward(*player, engine::Vec3(next.x, bot::Eye(*player).y, next.z), true, frame);
  // Slower on the last metre so that the walk stops on its spot.
  const float remaining = bot::Horizontal(position, path_.corners.back());
  frame.stick = engine::Vec2(0, remaining < 1.0f && !hurry_ ? 0.4f : 1.0f);
  // A walk that makes no headway for long is stuck: plan again from here.
  stuck_ = bot::Horizontal(position, lastPosition_) < 0.01f ? stuck_ + deltaSeconds : 0;
  lastPosition_ = position;
  if (stuck_ > kStuckSeconds) {
    // Usually a door standing open across the way: it closes by itself; then on from here.
    if (++replans_ > kMostReplans) return Progress::Failed;
    // Planning sets the count to 0, so it is put back afterwards; otherwise the limit would never
    // be reached.
    const int replans = replans_;
    const bool ok = toObject_ && target_ ? PlanToSee(*target_.Get()) : PlanTo(goal_);
    replans_ = replans;
    // Set after planning, because Adopt clears it; a hurried walk goes on at once.
    doorWait_ = hurry_ ? 0 : kDoorSelfCloseSeconds;
    if (!ok) return Progress::Failed;
  }
  return Progress::Running;
}

}  // namespace game
