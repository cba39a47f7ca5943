/*
 * Tests three small interface helpers without running the game: a watcher that acts when an image
 * is nearly full, a handler that acts on enabling and disabling, and a panel that lists the
 * sub-objectives. The first two make their calls by name through UiCall, and a Counter component
 * in a bare world counts the calls that arrive. The list panel needs level data and a HUD, so its
 * test prepares a world with content and builds the panel's objects by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "../gameplay/PlayWorld.h"
#include "core/LevelManager.h"
#include "hud/OnEnable_DisableHandler.h"
#include "hud/SimpleFillAmount_Handler.h"
#include "hud/StatusBarCross.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Stands in for a real target. Describe publishes Count under a string name, which is what lets a
// UiCall reach it without knowing the class.
class Counter : public engine::Component {
 public:
  int calls = 0;
  void Count() { ++calls; }
  static void Describe(engine::TypeBuilder<Counter>& t) { t.Operation("Count", &Counter::Count); }
};

class PanelHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderr(false);
    // The type must be registered under the same name that Call uses, or the call could not be
    // resolved to this component.
    world.types().Register<Counter>("Counter");
    counter = world.CreateGameObject("Counter")->AddComponent<Counter>();
  }
  engine::UiCall Call() { return engine::UiCall{counter->gameObject(), "Counter", "Count"}; }

  engine::World world;
  Counter* counter = nullptr;
};

TEST_F(PanelHelpersTest, TheFillWatcherRunsItsCallsOnceTheImageIsNearlyFull) {
  engine::GameObject* holder = world.CreateGameObject("Filler");
  engine::GameObject* bar = world.CreateGameObject("Bar", holder->transform());
  auto* image = bar->AddComponent<engine::Image>();
  image->SetFillAmount(0.9f);
  auto* filler = holder->AddComponent<SimpleFillAmount_Handler>();
  filler->FillingImage = image;
  filler->FillingComplete = {Call()};

  filler->StartFilling();  // not armed: the watcher ends at once
  world.Tick(0.2);
  filler->FillingAmountStatus(true);
  filler->StartFilling();
  // Five steps take the bar from 0.9 to 0.95, 0.01 at a time. The threshold itself does not count
  // as full, so it takes the sixth step, to 0.96, to set off the calls. The tick after each step
  // gives the watcher time to look.
  for (int i = 0; i < 5; ++i) {
    filler->FillAmountAdder();
    world.Tick(0.11);
  }
  EXPECT_EQ(counter->calls, 0) << "0.95 is not above 0.95";
  filler->FillAmountAdder();
  world.Tick(0.11);
  EXPECT_EQ(counter->calls, 1);
  // Completion also resets the helper: the bar is emptied, both objects are hidden and the watcher
  // is disarmed again.
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_FALSE(filler->disableFillAmount);
}

TEST_F(PanelHelpersTest, TheEnableHandlerRunsItsCallsOnEveryEnableAndDisable) {
  engine::GameObject* panel = world.CreateGameObject("Panel");
  // Switched off before the handler is added, so that the first enabling happens below with both
  // lists already filled.
  panel->SetActive(false);
  auto* handler = panel->AddComponent<OnEnable_DisableHandler>();
  handler->onEnableActions = {Call(), Call()};
  handler->onDisableActions = {Call()};
  panel->SetActive(true);
  // Two calls run on enabling and one on disabling, so the total goes 2, 3, 5. The last step shows
  // that the lists are kept and run again.
  EXPECT_EQ(counter->calls, 2);
  panel->SetActive(false);
  EXPECT_EQ(counter->calls, 3);
  panel->SetActive(true);
  EXPECT_EQ(counter->calls, 5);
}

TEST(StatusBarCrossTest, ListsTheSubObjectivesWithTheCurrentOneInRed) {
  engine::World world;
  engine::ContentLoader loader{world};
  ASSERT_NO_FATAL_FAILURE(gameplay_testing::PrepareContentWorld(world, loader));
  UIManager* hud = world.CreateGameObject("HUD")->AddComponent<UIManager>();
  world.Tick(0.02);  // what the HUD brings up (the profile among it) has started
  // Index 1 is the second sub-objective, the entry expected in red below. The level therefore
  // needs at least two.
  hud->currentMiniLevel = 1;
  UserPrefs::player.CurrentLevel = 3;
  const LevelBO& level = *LevelManager::Instance(world)->GetLevel(3);
  ASSERT_GE(level.hints.size(), 2u);

  engine::GameObject* panel = world.CreateGameObject("StatusPanel");
  // Built while inactive: the list is filled on enabling, when the template, the target and both
  // labels must already be assigned.
  panel->SetActive(false);
  engine::GameObject* line = world.CreateGameObject("Line", panel->transform());
  line->AddComponent<engine::Text>();
  // The template itself stays hidden, so the entries made from it have to be switched on, which
  // the loop below checks.
  line->SetActive(false);
  engine::GameObject* list = world.CreateGameObject("List", panel->transform());
  // A leftover from an earlier opening. If it were not cleared, the list would hold one child more
  // than the level has hints.
  world.CreateGameObject("Stale", list->transform());
  auto* status = panel->AddComponent<StatusBarCross>();
  status->text_Prefab = line;
  status->content_Transform = list->transform();
  status->lvlNameTxt = world.CreateGameObject("Name", panel->transform())->AddComponent<engine::Text>();
  status->lvlNoTxt = world.CreateGameObject("Number", panel->transform())->AddComponent<engine::Text>();

  panel->SetActive(true);
  world.Tick(0.02);  // the stale line goes at the end of the frame
  ASSERT_EQ(list->transform()->childCount(), static_cast<int>(level.hints.size()));
  for (int k = 0; k < list->transform()->childCount(); ++k) {
    SCOPED_TRACE(k);
    engine::GameObject* entry = list->transform()->GetChild(k)->gameObject();
    EXPECT_TRUE(entry->activeSelf());
    const auto* text = entry->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "* " + level.hints[static_cast<size_t>(k)].subLevelObjective);
    EXPECT_EQ(text->color, k == 1 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 0, 1));
  }
  EXPECT_EQ(status->lvlNameTxt->text, level.levelName);
  EXPECT_EQ(status->lvlNoTxt->text, "Level 3");
  // The profile is static and would carry the current level over into later tests.
  UserPrefs::Reset();
}

}  // namespace
}  // namespace game
