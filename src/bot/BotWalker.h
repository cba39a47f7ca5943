#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/nav/NavMeshPath.h"

namespace engine {
class GameObject;
struct InputFrame;
class World;
}  // namespace engine

namespace game {

class PlayerController;

/// Walks the player along the navmesh through his own input: the stick pushed forward, the view
/// turned toward the next corner, closed doors on the way opened with the use button. A walk goes to
/// a point, or to a spot from which an object can be seen; it can be dropped and planned again at
/// any moment (the autoplayer turns aside to hide and comes back).
class BotWalker {
 public:
  enum class Progress { Running, Arrived, Failed };

  explicit BotWalker(engine::World& world) : world_(world) {}

  /// Plans a walk to a spot from which `target` is seen; false when no such spot can be reached.
  bool PlanToSee(engine::GameObject& target);
  /// Plans a walk to the navmesh point nearest `point`; false when none is reachable.
  bool PlanTo(const engine::Vec3& point);
  bool planned() const { return planned_; }
  void Stop() { planned_ = false; }
  /// Running from him: full speed to the end of the way, and no standing still for a door to close.
  void SetHurry(bool hurry) { hurry_ = hurry; }
  /// The planned path's corners (the first is where the walk started).
  const std::vector<engine::Vec3>& corners() const { return path_.corners; }
  /// Metres left along the planned path.
  float Remaining() const;

  /// One frame of the walk: its input goes into `frame`.
  Progress Poll(double deltaSeconds, engine::InputFrame& frame);

  /// Turns the view toward `point` (around, and up and down when `pitch`).
  static void TurnToward(PlayerController& player, const engine::Vec3& point, bool pitch, engine::InputFrame& frame);
  /// A navmesh path from `from` to `to` that reaches it.
  static bool Path(engine::World& world, const engine::Vec3& from, const engine::Vec3& to, engine::NavMeshPath& path);
  /// Closed doors a path goes through.
  static int ClosedDoorsOn(engine::World& world, const engine::NavMeshPath& path);
  /// Where the walk starts: the player's place on the navmesh (the street before the gate is off it).
  static bool Entry(engine::World& world, const engine::Vec3& position, engine::Vec3& entry, bool& onMesh);

 private:
  bool Adopt(engine::NavMeshPath path, const engine::Vec3& entry, bool onMesh);
  void FindDoorsOnPath();

  engine::World& world_;
  engine::NavMeshPath path_;
  std::vector<engine::GameObject*> doors_;  // leaves of the doors ahead, nearest first
  size_t corner_ = 0;
  bool planned_ = false;
  bool hurry_ = false;
  bool toObject_ = false;
  engine::Ref<engine::GameObject> target_;
  engine::Vec3 goal_{0, 0, 0};
  double doorWait_ = 0;
  double doorLook_ = 0;
  bool releaseUse_ = false;
  double stuck_ = 0;
  int replans_ = 0;
  engine::Vec3 lastPosition_{0, 0, 0};
};

}  // namespace game
