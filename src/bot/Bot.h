#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bot/BotSolution.h"
#include "bot/BotWalker.h"
#include "platform/Math.h"
#include "platform/input/InputSource.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class PlayerController;

/// What a run of the autoplayer came to.
struct BotStats {
  int goalsDone = 0;
  int goals = 0;
  /// Times the scientist came into the player's view, chases he started, and whether he caught him.
  int seen = 0;
  int chases = 0;
  bool caught = false;
  /// Game seconds from the start of play to the level's end (or to the give-up).
  double seconds = 0;
  /// running, completed or failed.
  std::string outcome = "running";
  /// The goal the run ended at when it did not win ("pickup SerumX"); empty for a win.
  std::string stuckAt;
};

/// The autoplayer: plays a level from its solution through the player's own input (the stick, the
/// view and the buttons, as the touch controls take them from any input source), against the real
/// scientist. It knows the house as a practised player does (the navmesh, where things stand) and
/// otherwise goes by what a player perceives: his own view and hand, the HUD, and the scientist when
/// he is in the line of sight or near enough to be heard. Seen or heard coming, it slips out of his
/// sight; chased, it runs away from him; with the last goal done it hides until the level ends.
/// Its decisions depend only on what it reads each frame, so a seed gives one run.
class Bot : public engine::InputSource {
 public:
  Bot(engine::World& world, BotSolution solution);

  void Poll(double deltaSeconds, engine::InputFrame& frame) override;
  bool finished() const override { return finished_; }
  /// The run ended without a win (caught, stuck, out of time or a solution the level does not fit).
  bool failed() const { return finished_ && stats_.outcome != "completed"; }
  /// Why the run did not win.
  const std::string& failure() const { return failure_; }
  const BotStats& stats() const { return stats_; }

  /// Game seconds a run may take before the autoplayer gives up.
  static constexpr double kMostSeconds = 900;

 private:
  enum class Mode { WaitLevel, Work, Hide, Flee };
  enum class Phase { Walk, Aim, Press, Settle };

  /// What is known of the scientist this frame.
  struct Watch {
    bool present = false, inView = false, heard = false, chasing = false, asleep = false;
    bool everKnown = false;
    engine::Vec3 position{0, 0, 0}, eyes{0, 0, 0};
    float distance = 1e9f;
    float distanceBefore = 1e9f;  // half a second ago, to tell whether he is coming nearer
    double sampledAt = -1;
  };

  void Perceive(PlayerController& player);
  bool CheckEnd();
  void Finish(const std::string& outcome, const std::string& why);
  std::string GoalText(size_t index) const;
  /// In danger of being seen: in his line of sight, or heard coming near.
  bool InDanger() const;
  /// Where to go to be out of his sight (fleeing: far away from him); false when nowhere fits.
  bool PickSpot(PlayerController& player, bool flee, engine::Vec3& spot);
  /// With the prank done he walks to it: a spot near the player out of sight of his way there.
  bool PickHideFromWay(PlayerController& player, const engine::Vec3& prank, engine::Vec3& spot);
  bool VisibleFromHim(const engine::Vec3& point, const PlayerController& player) const;

  void WorkStep(double deltaSeconds, PlayerController& player, engine::InputFrame& frame);
  void HideStep(double deltaSeconds, PlayerController& player, engine::InputFrame& frame);
  void FleeStep(double deltaSeconds, PlayerController& player, engine::InputFrame& frame);
  /// No leg of the path passes nearer him than `margin`.
  bool PathClearOfHim(const std::vector<engine::Vec3>& corners, float margin) const;
  void NextGoal();
  void Retry(const std::string& why);
  void Press(const char* key, engine::InputFrame& frame);

  engine::World& world_;
  BotSolution solution_;
  BotWalker walker_;
  BotStats stats_;
  std::string failure_;
  bool finished_ = false;
  bool checked_ = false;
  double time_ = 0;      // game seconds since the bot started
  double playFrom_ = -1;  // when the player first stood in the level
  Mode mode_ = Mode::WaitLevel;
  Watch watch_;
  bool wasInView_ = false, wasChasing_ = false;

  size_t goal_ = 0;
  Phase phase_ = Phase::Walk;
  double phaseTime_ = 0;
  double goalTime_ = 0;
  int attempts_ = 0;
  std::string releaseKey_;
  engine::Vec3 start_{0, 0, 0};
  bool startOffMesh_ = false;

  engine::Vec3 spot_{0, 0, 0};
  bool atSpot_ = false;
  double modeTime_ = 0;
  double pickedAt_ = -1;
  double calmFor_ = 0;
  bool afterChase_ = false;
  bool answered_ = false;
  double heldBack_ = 0;  // seconds the current goal's walk waited for him to pass
  double replanIn_ = 0;
  double dismissedAt_ = -1;
  /// While set, spots are chosen out of sight of this point (the prank he walks to) instead of him.
  std::optional<engine::Vec3> refuge_;
};

}  // namespace game
