/*
 * Drives the level selection screen inside a fully booted game and checks what it leaves in the
 * profile, the preference store, the game state and the recorded cues. The fixture gets past the
 * first-start dialogues, empties the cue list and opens the screen, so a test body starts with the
 * screen already opened once. Open and Close only change the game state and run frames, which
 * makes a Close and Open pair the way to run the opening work again. The tests reach the widgets
 * through the levels pointer, which Open fetches from the router, so nothing may use it before
 * Open has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MenuRun.h"
#include "core/LevelManager.h"
#include "menus/LevelSelectionData.h"
#include "menus/LevelSelectionIcon.h"
#include "platform/ui/Image.h"
#include "platform/Transform.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

class LevelSelectionTest : public menus_testing::MenuRun {
 protected:
  void SetUp() override {
    MenuRun::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the fixture would go on with a game that did not boot.
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(AnswerFirstStart());
    // Cues from the boot and the first-start answers are dropped here, so the counts in the tests
    // start from zero. Cues raised by the opening on the next line are still counted.
    cues.clear();
    Open();
  }
  // A failed assertion in here returns only from this helper. In SetUp that is enough, because it
  // is the last call there and gtest skips the test body after a fatal failure in SetUp.
  void Open() {
    Manager()->ChangeState(GameState::LevelSelection);
    Frames(3);
    levels = Levels();
    ASSERT_TRUE(levels && levels->isActiveAndEnabled());
  }
  // The screen object outlives the closing, so levels may still be read afterwards, as the hint
  // test does.
  void Close() {
    Manager()->ChangeState(GameState::MainMenu);
    Frames(1);
  }
  engine::ScrollRect& List() { return *levels->levelsScrollRect; }
  LevelSelection* levels = nullptr;
};

TEST_F(LevelSelectionTest, OpeningMarksEveryLevelReachedAndEndsScrolledFullyRight) {
  // The value 3 is set before the screen is shown again, so the 20 read below can only come from
  // the opening itself. Close has to come first: the screen is already open from SetUp, and Open
  // needs a real change of state.
  UserPrefs::player.LevelCleared = 3;
  Close();
  Open();
  EXPECT_EQ(UserPrefs::player.LevelCleared, 20);
  EXPECT_FLOAT_EQ(List().horizontalNormalizedPosition(), 1.0f);
  ASSERT_TRUE(levels->currentLevelSelectionIcon);
  // Icons are named by their child index from 0, as the loop below checks, so with 20 in
  // LevelCleared the current icon is "19".
  EXPECT_EQ(levels->currentLevelSelectionIcon->gameObject()->name(), "19");
  for (int i = 0; i < levels->content->childCount(); ++i) {
    engine::Transform* icon = levels->content->GetChild(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(icon->gameObject()->name(), std::to_string(i));
    EXPECT_FALSE(icon->Find("Completed")->gameObject()->activeSelf());
    EXPECT_FALSE(icon->Find("Locked")->gameObject()->activeSelf());
  }
  EXPECT_FALSE(levels->scrollRectNextBtn->gameObject()->activeSelf()) << "nothing further right";
  EXPECT_TRUE(levels->scrollRectPreviousBtn->gameObject()->activeSelf());
}

// Next is expected to move the list by 0.1 and previous by 0.2, and a page that would stop close
// to an end goes all the way. So 0.45 becomes 0.55 or 0.25, but 0.85 becomes 1.0 instead of 0.95,
// and 0.25 becomes 0.0 instead of 0.05.
TEST_F(LevelSelectionTest, TheArrowsPageTheListAndShowWhereThereIsMore) {
  const struct {
    float from;
    bool next;
    float to;
  } cases[] = {{0.45f, true, 0.55f}, {0.85f, true, 1.0f}, {0.3f, true, 0.4f}, {0.45f, false, 0.25f},
               {0.25f, false, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " previous"));
    List().SetHorizontalNormalizedPosition(c.from);
    // The arrows follow the scroll position only once a frame has run, so the frame must come
    // before their visibility is read.
    Frames(1);
    // A shown arrow is pressed; past the middle the next arrow is hidden, but its operation pages.
    const engine::Ref<engine::Button>& arrow = c.next ? levels->scrollRectNextBtn : levels->scrollRectPreviousBtn;
    if (arrow->gameObject()->activeInHierarchy()) {
      ASSERT_NO_FATAL_FAILURE(Click(arrow));
    } else if (c.next) {
      // Reached from 0.85, for example, where the next arrow is hidden. Click asserts that its
      // button is active, so the operation is called directly.
      levels->NextClicked();
    } else {
      levels->PreviousClicked();
    }
    // The page is a movement over kArrowSeconds. The extra 0.1 lets it end before the position is
    // compared, and the tolerance below absorbs the rounding of the steps.
    Seconds(LevelSelection::kArrowSeconds + 0.1);
    EXPECT_NEAR(List().horizontalNormalizedPosition(), c.to, 1e-3);
  }
  // Next is already hidden at 0.5, well before the right end, while previous is hidden near the
  // left end. At 0.3 both show.
  const struct {
    float at;
    bool next, previous;
  } shown[] = {{0.05f, true, false}, {0.3f, true, true}, {0.5f, false, true}, {1.0f, false, true}};
  for (const auto& s : shown) {
    SCOPED_TRACE(s.at);
    List().SetHorizontalNormalizedPosition(s.at);
    Frames(1);
    EXPECT_EQ(levels->scrollRectNextBtn->gameObject()->activeSelf(), s.next);
    EXPECT_EQ(levels->scrollRectPreviousBtn->gameObject()->activeSelf(), s.previous);
  }
}

// The first opening is the one in SetUp, so the marker key and the count of 2 are already stored
// when the body starts.
TEST_F(LevelSelectionTest, TheAdCountersAreSetOnlyOnTheFirstOpening) {
  engine::PreferenceStore* prefs = UserPrefs::store();
  EXPECT_EQ(prefs->GetInt(LevelSelection::kAdsCounterSetKey, 0), 1);
  EXPECT_EQ(prefs->GetInt("AdsWatched0", 0), 2);
  // A value other than the initial 2 is needed here: if the second opening set the counters again,
  // the final check would read 2 instead of 1.
  prefs->SetInt("AdsWatched0", 1);
  Close();
  Open();
  EXPECT_EQ(prefs->GetInt("AdsWatched0", 0), 1) << "a second opening keeps what was counted";
}

TEST_F(LevelSelectionTest, TappingAnIconStartsItsLevel) {
  // Starting from 3 makes sure that the 12 read below was written by the tap.
  UserPrefs::player.CurrentLevel = 3;
  engine::Transform* icon = levels->content->Find("12");
  ASSERT_TRUE(icon);
  // The button sits on the child DefaultImg, while the level number is the name of the icon above
  // it. Click also makes this child the selected object, which matters because StartLevel takes no
  // argument and depends on the selection.
  auto* picture = icon->Find("DefaultImg")->gameObject()->GetComponent<engine::Button>();
  ASSERT_NO_FATAL_FAILURE(Click(picture));
  EXPECT_EQ(UserPrefs::player.CurrentLevel, 12);
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::GamePlay);
  EXPECT_EQ(CuesOf(SoundState::ButtonClicked), 1u);
}

// StartLevel is called directly with two selections that name no level: none at all, and the back
// button, which is a real object but no level icon. In both cases the state must stay on the level
// selection.
TEST_F(LevelSelectionTest, ATapThatSelectsNothingOrNoLevelStartsNothing) {
  engine::EventSystem::Get(world()).SetSelectedGameObject(nullptr);
  levels->StartLevel();
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::LevelSelection);
  engine::EventSystem::Get(world()).SetSelectedGameObject(levels->backBtn->gameObject());
  levels->StartLevel();
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::LevelSelection);
}

TEST_F(LevelSelectionTest, AnAdWatchedHereUnlocksTheNextLevelButNeverPastTheLast) {
  // From 3 the current level becomes 4. From the last level the expected std::min keeps it where
  // it is, while LevelCleared is still expected to rise by one in both passes.
  for (const int from : {3, UserPrefs::kLastLevel}) {
    SCOPED_TRACE(from);
    UserPrefs::player.CurrentLevel = from;
    const int cleared = UserPrefs::player.LevelCleared;
    levels->UnlockLevelOnAd();
    // The reward does not arrive within the call, so the test waits for its note. The wait ends as
    // soon as a note is there, and Notes()[0] is valid only after it succeeded.
    ASSERT_TRUE(Until([&] { return !Notes().empty(); }, 30)) << "the house ad grants its reward";
    EXPECT_EQ(Notes()[0]->title->text, "Congratulations");
    EXPECT_EQ(Notes()[0]->message->text, "You have successfully unlocked a level.");
    EXPECT_EQ(UserPrefs::player.CurrentLevel, std::min(from + 1, UserPrefs::kLastLevel));
    EXPECT_EQ(UserPrefs::player.LevelCleared, cleared + 1);
    // The cue list is not emptied between the passes, so the count is 1 after the first and 2
    // after the second.
    EXPECT_EQ(CuesOf(SoundState::LikeUsButton), from == 3 ? 1u : 2u);
    // The note has to be gone before the next pass. Otherwise the wait there would end at once on
    // the old note, before the second reward was granted.
    for (Note* note : Notes()) world().Destroy(note->gameObject());
    Frames(1);
  }
}

TEST_F(LevelSelectionTest, ThePreviewShowsTheFirstLevel) {
  // An authored preview widget: a button, a picture and a label.
  engine::GameObject* preview = world().CreateGameObject("Preview", levels->transform());
  // The preview stays inactive while it is put together, so it is first activated with its button,
  // picture and label references set.
  preview->SetActive(false);
  auto* data = preview->AddComponent<LevelSelectionData>();
  engine::GameObject* press = world().CreateGameObject("Level1", preview->transform());
  data->level1 = press->AddComponent<engine::Button>();
  engine::GameObject* picture = world().CreateGameObject("Image", preview->transform());
  picture->AddComponent<engine::Image>();
  data->image = picture->transform();
  engine::GameObject* name = world().CreateGameObject("Name", preview->transform());
  name->AddComponent<engine::Text>();
  data->levelName = name->transform();
  preview->SetActive(true);
  data->level1->Click();
  // The expected name and picture are read from the level manager, so the test holds whatever the
  // first level is called.
  const LevelBO* one = LevelManager::Instance(world())->GetLevel(1);
  ASSERT_TRUE(one);
  EXPECT_EQ(name->GetComponent<engine::Text>()->text, one->levelName);
  EXPECT_EQ(picture->GetComponent<engine::Image>()->sprite, one->levelRender);
}

TEST_F(LevelSelectionTest, TheHintCountFollowsTheProfile) {
  EXPECT_EQ(levels->hintBottleLbl->text, std::to_string(UserPrefs::player.Hint));
  // No frame runs between the update and the check, so the label has to change within the
  // UpdateHint call.
  UserPrefs::UpdateHint(3, false, false);
  EXPECT_EQ(levels->hintBottleLbl->text, std::to_string(UserPrefs::player.Hint));
  Close();
  // The text is taken after closing, so that only the update made while the screen is hidden could
  // change it.
  const std::string shown = levels->hintBottleLbl->text;
  UserPrefs::UpdateHint(1, false, false);
  EXPECT_EQ(levels->hintBottleLbl->text, shown) << "a hidden screen does not listen";
}

}  // namespace
}  // namespace game
