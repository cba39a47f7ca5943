#pragma once
#include <string>
#include <vector>

#include "bot/BotWalker.h"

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
  Progress Fail(std::string why);

  engine::World& world_;
  Kind kind_;
  std::string name_;
  game::BotWalker walk_;  // the same walk the autoplayer takes
  bool planned_ = false;
  double elapsed_ = 0;
  std::string failure_;
};

}  // namespace app
