#pragma once
// The whole game, headless, as the executable runs it: the real boot, content, house, preference
// database and house ads. Tests drive it by frames and by pressing the buttons a player sees.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/GameReport.h"
#include "app/LevelLauncher.h"
#include "core/GameManager.h"
#include "core/Note.h"
#include "core/UserPrefs.h"
#include "gameplay/GameplayManager.h"
#include "hud/MenuManager.h"
#include "hud/ObjectivePanel.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace game::hud_testing {

class GameRun : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    UserPrefs::Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    data_ = std::filesystem::path(::testing::TempDir()) / (std::string("gamerun_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(data_);
    app::Options options;
    options.headless = true;
    options.dataDir = data_;
    options.logLevel = "off";
    app_ = std::make_unique<app::Application>(options);
    ASSERT_TRUE(app_->Start());
    ASSERT_TRUE(Until([&] { return Manager() && Manager()->GetCurrentGameState() == GameState::MainMenu; }, 10));
  }
  void TearDown() override {
    app_.reset();
    UserPrefs::Reset();
    std::filesystem::remove_all(data_);
  }

  engine::World& world() { return app_->world(); }
  GameManager* Manager() { return app_->gameReport() ? app_->gameReport()->gameManager() : nullptr; }
  MenuManager* Router() { return MenuManager::Instance(world()); }
  GameplayManager* Level() { return GameplayManager::Live(world()); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) app_->Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  /// Runs frames until the condition holds; false when `seconds` of frames pass first.
  bool Until(const std::function<bool()>& condition, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (condition()) return true;
      app_->Frame(kFrame);
    }
    return condition();
  }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
  static bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject()->activeInHierarchy(); }

  /// A player's tap: only a shown, interactable button can be pressed; the press selects it, as a
  /// pointer does. Then one frame runs.
  void Press(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name() << " is hidden";
    ASSERT_TRUE(button->IsInteractable()) << button->gameObject()->name() << " cannot be pressed";
    engine::EventSystem::Get(world()).SetSelectedGameObject(button->gameObject());
    button->Click();
    Frames(1);
  }

  /// Level selection's start: the router loads the gameplay scene, the intro (or none) leads to
  /// the objective panel, which is up with its play button.
  void OpenLevel(int level) {
    app::StartLevel(*Manager(), level);
    ASSERT_TRUE(Until([&] { return Objective() && Shown(Objective()->playBtn); }, 20)) << "no objective panel for level " << level;
  }
  /// The objective panel's play button; the level runs.
  void Play() {
    ASSERT_TRUE(Until([&] { return Objective() && Shown(Objective()->playBtn); }, 20)) << "no objective panel";
    ASSERT_NO_FATAL_FAILURE(Press(Objective()->playBtn));
    ASSERT_TRUE(Until([&] { return Level() && Level()->isGamePlaying; }, 5));
  }
  ObjectivePanel* Objective() {
    MenuManager* router = Router();
    return router && Shown(router->objectiveObj) ? router->objectiveObj->GetComponent<ObjectivePanel>() : nullptr;
  }
  void StartLevel(int level) {
    OpenLevel(level);
    Play();
  }

  /// A new profile's first start, answered as a player does: the main menu's terms accepted with
  /// their Ok, and the daily reward it opens (when due) left for the main menu again.
  void AnswerFirstStart() {
    Note* terms = nullptr;
    ASSERT_TRUE(Until([&] {
      for (Note* note : world().FindObjectsOfType<Note>())
        if (note->gameObject() != Router()->noteObj.Get()) terms = note;
      return terms != nullptr;
    }, 5)) << "the main menu asks for the terms on a first start";
    engine::Transform* ok = terms->buttonParent ? terms->buttonParent->Find("Ok") : nullptr;
    ASSERT_TRUE(ok) << "the terms have an Ok";
    ASSERT_NO_FATAL_FAILURE(Press(ok->gameObject()->GetComponent<engine::Button>()));
    if (Manager()->GetCurrentGameState() != GameState::MainMenu) {
      Manager()->ChangeState(GameState::MainMenu);
      Frames(1);
    }
  }

  std::unique_ptr<app::Application> app_;
  std::filesystem::path data_;
};

}  // namespace game::hud_testing
