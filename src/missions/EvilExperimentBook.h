#pragma once
#include "missions/MissionLevel.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

namespace game {

/// Level 14: a funny page glued into his evil experiment book. Lay the book on the study table,
/// open it, stick the funny pages in, glue them, close the book and put it back on the rack.
class EvilExperimentBook : public MissionLevel {
 public:
  EvilExperimentBook() {
    turnOffVariant = TurnOffVariant::EmptySightKeeps;
    collectTargets = CollectTargets::Overwrite;
  }
  static void Describe(engine::TypeBuilder<EvilExperimentBook>& t);

  std::string_view LevelScriptName() const override { return "EvilExperimentBook"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void EvilBookLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// The evil book taken.
  void TaskOneCompleted();
  /// The book laid on the placement (from the check).
  void TaskTwoCompleted();
  /// The open book operated ("Book"), or the funny pages laid on it: opens it, then places the page.
  void TaskBookCompleted();
  /// Funny pages taken.
  void TaskFunnyPageCompleted();
  /// Glue taken.
  void TaskGluePickedCompleted();
  /// Glue used on the page (from the check).
  void TaskFunnyPageFixedCompleted();
  /// The placement operated once the page is glued: the book closes.
  void TaskCloseBookCompleted();
  void BookCloseDelay();
  void BookRackInStart();
  bool GetisFunnyPageFixed() const { return isFunnyPageFixed; }

  bool isEvilBookPicked = false;
  bool isEvilBookPlaced = false;
  bool isEvilBookOpen = false;
  bool isFunnyPagePicked = false;
  bool isFunnyPagePlaced = false;
  bool isGluePicked = false;
  bool isFunnyPageFixed = false;
  bool isBookClosed = false;
  bool isBookOnRack = false;
  /// The book lying on the study table, with its animator (Off, On, BookClose).
  engine::Ref<engine::GameObject> bookObj;
  engine::Ref<engine::GameObject> funnyPages;
  engine::Ref<engine::GameObject> glueObj;
  engine::Ref<engine::TargetIndicator> evilBookTarget;
  engine::Ref<engine::TargetIndicator> placementTarget;
  engine::Ref<engine::TargetIndicator> funnyPagesTarget;
  engine::Ref<engine::TargetIndicator> glueTarget;

 protected:
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;

 private:
  engine::Ref<engine::ClipPlayer> levelClips;
  engine::Ref<engine::Animator> bookAnimator;
};

}  // namespace game
