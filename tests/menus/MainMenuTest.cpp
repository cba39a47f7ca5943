/*
 * Checks the main menu of a booted game: what its first showing opens, where its buttons lead,
 * which counters are visible and how its two confirmation dialogues behave. The tests use the
 * MenuRun fixture as it is, which stops at the menu with the daily reward not due and the
 * first-start checks still to run. Most tests therefore begin with two frames, and those that
 * count notes or press many buttons then destroy the notes those frames raised. Screens are
 * switched through the manager's state, and the results are read from the router, the manager and
 * the platform services.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuRun.h"
#include "core/SoundState.h"
#include "hud/CanvasMain.h"
#include "platform/DateTime.h"
#include "platform/WallClock.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/app/QuitRequest.h"
#include "platform/services/app/RecordingUrlOpener.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace game {
namespace {

using MainMenuTest = menus_testing::MenuRun;

// Each row sets up one profile. The terms note depends only on whether they were answered, and the
// daily reward state needs both a due reward and a screen to show it. A new profile gets both at
// once.
TEST_F(MainMenuTest, ItsFirstShowingAsksForTheTermsAndOpensTheDailyRewardWhenDue) {
  // The boot has just reached the main menu; its first-start checks run on the next frame.
  const struct {
    const char* name;
    bool answered, due, screen;
    bool terms;
    GameState state;
  } cases[] = {
      {"new profile", false, true, true, true, GameState::DailyReward},
      {"terms answered, reward due", true, true, true, false, GameState::DailyReward},
      {"reward claimed", false, false, true, true, GameState::MainMenu},
      {"no daily reward screen", false, true, false, true, GameState::MainMenu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first showing happens once per boot, so each row boots a game of its own. The first row
    // also discards the one that gtest had already set up.
    TearDown();
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    if (c.answered) UserPrefs::store()->SetInt(AdsManager::kConsentKey, 1);
    // One second in the past makes the reward due and an hour ahead makes it not due. This
    // replaces the time that SetUp stored, and the timer call after it must come before the frames
    // below, in which the first-start checks run.
    UserPrefs::dailyRewardTimeDifference = engine::AddSeconds(world().clock().LocalNow(), c.due ? -1 : 3600);
    UserPrefs::DailyRewardTimer();
    engine::GameObject* reward = nullptr;
    if (c.screen) {
      reward = world().CreateGameObject("DailyRewardPanel", Router()->transform());
      // The panel starts inactive, so finding it active later proves that the change of state
      // showed it.
      reward->SetActive(false);
    }
    // The router's reference is written in every row. In the last one it becomes null, and the
    // menu is expected to stay although the reward is due.
    Router()->dailyRewardObj = reward;
    Frames(2);
    EXPECT_EQ(Manager()->GetCurrentGameState(), c.state);
    if (reward) {
      EXPECT_EQ(reward->activeSelf(), c.state == GameState::DailyReward);
    }
    const std::vector<Note*> notes = Notes();
    // This has to be a fatal assertion, because notes[0] below would be out of range on an empty
    // list.
    ASSERT_EQ(notes.size(), c.terms ? 1u : 0u);
    if (c.terms) {
      EXPECT_EQ(notes[0]->title->text, "Terms and Conditions");
    }
  }
}

TEST_F(MainMenuTest, EveryButtonOpensItsScreenWithItsCue) {
  Frames(2);
  // The notes are raised in the frames above, so destroying them earlier would leave nothing to
  // destroy and the dialogue would still appear.
  for (Note* note : Notes()) world().Destroy(note->gameObject());
  // The economy's screens, where this canvas has none yet: plain screens stand in for them.
  for (engine::Ref<engine::GameObject>* screen : {&Router()->spinWheelObj, &Router()->storeObj,
                                                  &Router()->dailyRewardObj, &Router()->getFreeCoinsObj})
    if (!*screen) {
      engine::GameObject* standIn = world().CreateGameObject("StandInScreen", Router()->transform());
      standIn->SetActive(false);
      *screen = standIn;
    }
  // Leaving for the settings lets the first pass of the loop show the menu again with all its
  // screens in place. A button whose screen was missing at the last showing is hidden, and Click
  // would fail on it.
  Manager()->ChangeState(GameState::Settings);
  Frames(1);
  MainMenu* menu = Menu();
  // The buttons are held as pointers to members, so a row names a button and menu->*c.button reads
  // it from the live menu.
  const struct {
    engine::Ref<engine::Button> MainMenu::*button;
    GameState state;
    SoundState cue;
  } cases[] = {
      {&MainMenu::playBtn, GameState::LevelSelection, SoundState::PlayClicked},
      {&MainMenu::spinWheelBtn, GameState::SpinWheel, SoundState::SpinWheelTab},
      {&MainMenu::SettingsBtn, GameState::Settings, SoundState::SettingTab},
      {&MainMenu::StoreBtn, GameState::Bundles, SoundState::StoreTab},
      {&MainMenu::dailyRewardBtn, GameState::DailyReward, SoundState::RewardButton},
      {&MainMenu::getFreeCoinBtn, GameState::GetFreeCoins, SoundState::RewardButton},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.state)));
    // The previous pass ended on another screen. Returning here makes the button clickable again
    // and makes the main menu the previous state that is checked below.
    if (Manager()->GetCurrentGameState() != GameState::MainMenu) Manager()->ChangeState(GameState::MainMenu);
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(Click(menu->*c.button));
    EXPECT_EQ(Manager()->GetCurrentGameState(), c.state);
    EXPECT_EQ(Manager()->GetPreviousGameState(), GameState::MainMenu);
    // The sound state holds the latest cue only, so it is read straight after the click, before
    // another frame could raise a different one.
    EXPECT_EQ(Manager()->GetCurrentSoundState(), c.cue);
    EXPECT_FALSE(Router()->mainMenuObj->activeSelf());
  }
}

TEST_F(MainMenuTest, AButtonWhoseScreenIsMissingIsNotShown) {
  Frames(2);
  MainMenu* menu = Menu();
  // The canvas without its spin wheel screen, and the menu shown again.
  Router()->spinWheelObj = nullptr;
  // Both changes of state happen without a frame between them, and the buttons are read after the
  // single frame that follows.
  Manager()->ChangeState(GameState::Settings);
  Manager()->ChangeState(GameState::MainMenu);
  Frames(1);
  EXPECT_FALSE(menu->spinWheelBtn->gameObject()->activeSelf());
  EXPECT_TRUE(menu->playBtn->gameObject()->activeSelf());
  EXPECT_TRUE(menu->SettingsBtn->gameObject()->activeSelf());
  engine::GameObject* wheel = world().CreateGameObject("SpinWheelPanel", Router()->transform());
  wheel->SetActive(false);
  Router()->spinWheelObj = wheel;
  // Giving the router the screen again is followed by a new showing, as above, because that is
  // when the menu decides which buttons to show.
  Manager()->ChangeState(GameState::Settings);
  Manager()->ChangeState(GameState::MainMenu);
  Frames(1);
  EXPECT_TRUE(menu->spinWheelBtn->gameObject()->activeSelf()) << "shown once the screen is there";
}

TEST_F(MainMenuTest, TheMenusShowTheCoinsAndHideTheEnergyWhichALevelShows) {
  Frames(2);
  CanvasMain* counters = Router()->canvasMain.Get();
  ASSERT_TRUE(counters) << "the router finds the counters on its canvas";
  // Both menus must show the coins and hide the energy, so the check is made on the main menu and
  // again on the level selection before a level turns the energy on.
  EXPECT_TRUE(counters->coinsObj->activeSelf());
  EXPECT_FALSE(counters->energyObj->activeSelf());
  Manager()->ChangeState(GameState::LevelSelection);
  Frames(1);
  EXPECT_TRUE(counters->coinsObj->activeSelf());
  EXPECT_FALSE(counters->energyObj->activeSelf());
  // OpenLevel is wrapped because a fatal failure inside a helper does not end the test on its own.
  ASSERT_NO_FATAL_FAILURE(OpenLevel(1));
  EXPECT_TRUE(counters->energyObj->activeSelf());
}

TEST_F(MainMenuTest, ExitAsksFirstAndYesQuits) {
  Frames(2);
  for (Note* note : Notes()) world().Destroy(note->gameObject());
  // The frame after the destruction clears the notes, so that the count of exactly one below is
  // the exit dialogue alone.
  Frames(1);
  auto* quit = world().GetService<engine::QuitRequest>();
  ASSERT_TRUE(quit);
  ASSERT_NO_FATAL_FAILURE(Click(Menu()->exitBtn));
  std::vector<Note*> notes = Notes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0]->title->text, "Exit");
  EXPECT_EQ(notes[0]->message->text, "Are You Sure, You Want To Exit?");
  EXPECT_TRUE(notes[0]->exit->gameObject()->activeSelf()) << "the exit dialogue shows its close mark";
  // Opening the dialogue must not quit yet; only the tap on Yes may turn the request on.
  EXPECT_FALSE(quit->requested());
  // Unlike the Click helper, this goes through the event system by name, so the Yes button must be
  // found there and accept the tap.
  EXPECT_EQ(engine::EventSystem::Get(world()).Tap("Yes"), engine::EventSystem::TapResult::Clicked);
  EXPECT_TRUE(quit->requested());
}

TEST_F(MainMenuTest, ThePrivacyPolicyOpensOnlyAfterYes) {
  Frames(2);
  for (Note* note : Notes()) world().Destroy(note->gameObject());
  Frames(1);
  // The cast gives null if the registered opener is of another type, and the assertion then ends
  // the test before links is used.
  auto* links = dynamic_cast<engine::RecordingUrlOpener*>(world().GetService<engine::UrlOpener>());
  ASSERT_TRUE(links);
  // The order matters: both answers share one list of opened links, so a single entry at the end
  // shows that No opened nothing and Yes opened one.
  for (const char* answer : {"No", "Yes"}) {
    SCOPED_TRACE(answer);
    ASSERT_NO_FATAL_FAILURE(Click(Menu()->privacyPolicyBtn));
    std::vector<Note*> notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->title->text, "Info");
    EXPECT_FALSE(notes[0]->exit->gameObject()->activeSelf());
    EXPECT_EQ(engine::EventSystem::Get(world()).Tap(answer), engine::EventSystem::TapResult::Clicked);
    // The next pass expects exactly one note, so the answered dialogue needs this frame to go away
    // first.
    Frames(1);
  }
  ASSERT_EQ(links->Opened().size(), 1u);
  EXPECT_EQ(links->Opened()[0], AdsManager::Instance(world())->PrivacyPolicy());
}

}  // namespace
}  // namespace game
