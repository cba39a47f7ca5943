#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/nav/NavMeshPath.h"

namespace engine {
class GameObject;
struct InputFrame;
class World;
}  // namespace engine

namespace app {

/// The script steps that need the player in a level, played through the player's own input:
/// `goto NAME` walks the player along a navmesh path to a spot from which NAME can be seen (the
/// stick pushed forward, the view turned toward the next corner, closed doors on the way opened
/// with the use button), and `aim NAME` turns the view until the sight ray hits NAME.
class ScriptWalker {
 public:
  enum class Kind { Goto, Aim };
  enum class Progress { Running, Done, Failed };

  ScriptWalker(engine::World& world, Kind kind, std::string name);

  /// One frame of the step: its input goes into `frame`. Failed leaves the reason in failure().
  Progress Poll(double deltaSeconds, engine::InputFrame& frame);
  const std::string& failure() const { return failure_; }

 private:
  /// The object named NAME: in the level's own content first, then anywhere loaded.
  engine::GameObject* Target() const;
  bool PlanPath(const engine::GameObject& target);
  /// The doors the planned path goes through, in path order (their leaves, to look at).
  void FindDoorsOnPath();
  /// Turns the view toward `point` (only around, or around and up and down).
  void TurnToward(const engine::Vec3& point, bool pitch, engine::InputFrame& frame) const;
  Progress Fail(std::string why);

  engine::World& world_;
  Kind kind_;
  std::string name_;
  engine::NavMeshPath path_;
  std::vector<engine::GameObject*> doors_;  // leaves of the doors ahead, nearest first
  size_t corner_ = 0;
  bool planned_ = false;
  double elapsed_ = 0;
  double doorWait_ = 0;
  double doorLook_ = 0;
  bool releaseUse_ = false;
  double stuck_ = 0;
  engine::Vec3 lastPosition_{0, 0, 0};
  std::string failure_;
};

}  // namespace app
