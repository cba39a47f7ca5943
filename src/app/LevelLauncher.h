#pragma once

namespace engine {
class World;
}
namespace game {
class GameManager;
}

namespace app {

/// Starts `level` the way level selection does: the click, the level number, the `GamePlay`
/// state. The objective panel then waits for its play button.
void StartLevel(game::GameManager& manager, int level);

class GameReport;

/// `--level N`: once the main menu is up, starts level N the way level selection does (the click,
/// the level number, the `GamePlay` state) and presses
/// the objective panel's play button once it is shown, as the player would (unless `pressPlay` is
/// false: then the player presses it).
class LevelLauncher {
 public:
  LevelLauncher(engine::World& world, const GameReport& game, int level, bool pressPlay = true)
      : world_(world), game_(game), level_(level), pressPlay_(pressPlay) {}

  /// Called after every frame.
  void Update();
  bool started() const { return step_ == Step::Started; }

 private:
  enum class Step { WaitMenu, WaitLevel, Started };

  engine::World& world_;
  const GameReport& game_;
  int level_;
  bool pressPlay_;
  Step step_ = Step::WaitMenu;
};

}  // namespace app
