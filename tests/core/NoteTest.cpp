/*
 * Exercises the dialogue from creation to closing, using the real note template.
 * GameManager::CreateDialogue goes through the menu router to the template held in noteObj and
 * yields an active note with one button for each requested kind. A press looks at the object
 * selected in the event system, raises the event of the kind its name matches, plays the click cue
 * and closes the note. The closed note is gone after the next tick. The last test reaches the same
 * dialogue from the other side, through a profile save that fails.
 */
#include "core/Note.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/SoundStateFwd.h"
#include "core/UserPrefs.h"
#include "hud/MenuManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/EngineTypes.h"
#include "app/GameTypes.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

/// The real dialogue template under a router on a canvas, as the menu scene has them.
class NoteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UserPrefs::Reset();
    // Types come before the template is instantiated, and the canvas before the note that is
    // parented to it. A fatal failure in this method keeps the test body from running.
    engine::RegisterEngineTypes(world.types());
    RegisterGameTypes(world.types());
    world.SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    manager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    canvas = world.CreateGameObject("MainCanvas");
    router = canvas->AddComponent<MenuManager>();
    router->mainCanvas = canvas;
    engine::GameObject* note = content.InstantiateTemplate("ui/Note", canvas->transform());
    ASSERT_NE(note, nullptr);
    // The template stays inactive so that it is not itself shown as a dialogue. The notes made
    // from it are active.
    note->SetActive(false);
    router->noteObj = note;
    manager->OnSoundStateChange.Subscribe(
        [this] { cues.push_back(std::string(SoundStateName(manager->GetCurrentSoundState()))); });
  }
  void TearDown() override { UserPrefs::Reset(); }

  // Lists the buttons as name=label in child order, so one comparison covers order, object names
  // and texts. A button without a Lbl child shows up as "?".
  std::vector<std::string> ButtonLabels(Note& note) {
    std::vector<std::string> out;
    for (int i = 0; i < note.buttonParent->childCount(); ++i) {
      engine::Transform* child = note.buttonParent->GetChild(i);
      engine::Transform* lbl = child->Find("Lbl");
      out.push_back(child->gameObject()->name() + "=" + (lbl ? lbl->gameObject()->GetComponent<engine::Text>()->text : "?"));
    }
    return out;
  }

  void Press(Note& note, const std::string& name) {
    engine::Transform* button = note.buttonParent->Find(name);
    ASSERT_NE(button, nullptr) << name;
    // Clicking alone is not enough: the note works out which button was pressed from the selected
    // object, so the selection has to be set before the click.
    engine::EventSystem::Get(world).SetSelectedGameObject(button->gameObject());
    button->gameObject()->GetComponent<engine::Button>()->Click();
  }

  engine::World world;
  engine::ContentLoader content{world};
  GameManager* manager = nullptr;
  engine::GameObject* canvas = nullptr;
  MenuManager* router = nullptr;
  std::vector<std::string> cues;
};

TEST_F(NoteTest, ShowsTheButtonsInOrderAndClosesOnAPressWithoutSubscribers) {
  Note* note = manager->CreateDialogue(nullptr, "Exit", "Leave the house already?", {Note::ButtonType::Yes, Note::ButtonType::No});
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->transform()->parent(), canvas->transform());  // no parent: the main canvas
  EXPECT_TRUE(note->gameObject()->activeInHierarchy());
  EXPECT_EQ(note->title->text, "Exit");
  EXPECT_EQ(note->message->text, "Leave the house already?");
  EXPECT_EQ(ButtonLabels(*note), (std::vector<std::string>{"Yes=Yes", "No=No"}));

  // Kept for comparing addresses only. The object may be destroyed by the tick below, so it must
  // not be dereferenced after that.
  engine::GameObject* noteObject = note->gameObject();
  Press(*note, "No");
  // Closing takes effect with the frame, so the canvas is searched after a tick.
  world.Tick(0.02);
  EXPECT_EQ(cues, (std::vector<std::string>{"ButtonClicked"}));
  for (int i = 0; i < canvas->transform()->childCount(); ++i)
    EXPECT_NE(canvas->transform()->GetChild(i)->gameObject(), noteObject);
  EXPECT_TRUE(router->noteObj);  // the template stays
}

TEST_F(NoteTest, EachKindRaisesItsOwnEventAndLabel) {
  struct Case {
    Note::ButtonType kind;
    const char* label;
  };
  // Labels do not always equal the kind's name: PrivacyPolicy reads "Terms & Condition" and RateUs
  // gets a space. The button object still carries the plain kind name, which is what the press is
  // matched on.
  const Case cases[] = {{Note::ButtonType::PrivacyPolicy, "Terms & Condition"}, {Note::ButtonType::RateUs, "Rate Us"},
                        {Note::ButtonType::Ok, "Ok"},         {Note::ButtonType::Cancel, "Cancel"},
                        {Note::ButtonType::Resume, "Resume"}, {Note::ButtonType::Exit, "Exit"},
                        {Note::ButtonType::Skip, "Skip"},     {Note::ButtonType::Yes, "Yes"},
                        {Note::ButtonType::No, "No"}};
  for (const Case& c : cases) {
    Note* note = manager->CreateDialogue(nullptr, "Info", "text", {c.kind});
    ASSERT_NE(note, nullptr);
    const std::string name(engine::EnumName(c.kind));
    EXPECT_EQ(ButtonLabels(*note), (std::vector<std::string>{name + "=" + c.label}));
    int raised = 0, others = 0;
    // Covers the nine kinds, 0 to 8, so an event raised for the wrong kind is caught in others. A
    // new kind needs both this bound and the table above extended.
    for (int k = 0; k <= 8; ++k) {
      auto kind = static_cast<Note::ButtonType>(k);
      // The kind is captured by value because it changes with each pass, while the counters are
      // shared by reference and outlive the note, which is closed before the pass ends.
      note->ClickEventOf(kind).Subscribe([&, kind] { kind == c.kind ? ++raised : ++others; });
    }
    Press(*note, name);
    EXPECT_EQ(raised, 1) << name;
    EXPECT_EQ(others, 0) << name;
    world.Tick(0.02);
  }
}

TEST_F(NoteTest, APressOfAnUnknownButtonOnlyClicksAndCloses) {
  for (const bool selectedUnknown : {false, true}) {
    SCOPED_TRACE(selectedUnknown ? "a selected object named no kind" : "nothing selected");
    cues.clear();
    Note* note = manager->CreateDialogue(canvas->transform(), "Oops!!", "Nothing here", {Note::ButtonType::Yes});
    ASSERT_NE(note, nullptr);
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    const engine::Ref<engine::GameObject> noteObject(note->gameObject());
    int raised = 0;
    for (int k = 0; k <= 8; ++k) note->ClickEventOf(static_cast<Note::ButtonType>(k)).Subscribe([&] { ++raised; });
    engine::GameObject* selected = nullptr;
    if (selectedUnknown) {
      selected = note->buttonParent->Find("Yes")->gameObject();
      // Renaming a real button gives a selected object that matches no kind, separating that case
      // from having no selection.
      selected->SetName("Maybe");
    }
    engine::EventSystem::Get(world).SetSelectedGameObject(selected);
    // Called directly because a click through Press would set the selection itself.
    note->OnClick();
    world.Tick(0.02);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(cues, (std::vector<std::string>{"ButtonClicked"}));
    EXPECT_FALSE(noteObject);
  }
}

TEST_F(NoteTest, WithoutATemplateNoDialogueIsMade) {
  // The router is where the template is looked up, so clearing it is enough to make creation
  // return null.
  router->noteObj = nullptr;
  EXPECT_EQ(manager->CreateDialogue(nullptr, "Error", "x", {Note::ButtonType::Ok}), nullptr);
}

// A profile that cannot be saved is said once, not on every later failing save.
TEST_F(NoteTest, AFailingSaveIsToldOnceAsAnErrorDialogue) {
  // The folder does not exist, so the database file cannot be created there. The service is
  // replaced before the profile is loaded, because loading is what ties UserPrefs to the store.
  world.SetService<engine::PreferenceStore>(
      std::make_shared<engine::SqlitePreferenceStore>("/nonexistent-prankhouse-folder/prefs.db"));
  UserPrefs::InitDefaultValues(world);
  auto errorDialogues = [&] {
    int count = 0;
    for (int i = 0; i < canvas->transform()->childCount(); ++i) {
      Note* note = canvas->transform()->GetChild(i)->gameObject()->GetComponent<Note>();
      // The inactive template is also a child of the canvas with a Note on it, so the active flag
      // keeps it out of the count.
      if (note && note->gameObject()->activeSelf() && note->title && note->title->text == "Error") ++count;
    }
    return count;
  };
  // Counting from here keeps a dialogue already raised by the loading step out of the result.
  const int before = errorDialogues();
  UserPrefs::UpdateCoins(10, false, false);
  UserPrefs::UpdateCoins(10, false, false);
  EXPECT_EQ(errorDialogues(), before + 1);
}

}  // namespace
}  // namespace game
