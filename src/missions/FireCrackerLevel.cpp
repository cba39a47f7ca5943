/*
 * Runs a small tutorial that types hints into the HUD, switches tutorial lines, pointer hands and
 * markers, and plays voice lines. StartTutorial arms a walking test in Update, which moves on to
 * the second step by itself once the player walks; the remaining steps wait for calls from
 * elsewhere. Hints pass through SetHint to a coroutine that types them out letter by letter.
 * Lookups of the HUD and the panel may come back empty, and the helpers then skip their work.
 */
#include "missions/FireCrackerLevel.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/ui/Text.h"
#include "platform/walker/CharacterWalker.h"

namespace game {
namespace {

// Horizontal speed above which the player counts as walking.
constexpr float kWalkDetected = 0.1f;

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetIndicator(engine::TargetIndicator* indicator, bool shown) {
  if (indicator) indicator->SetEnabled(shown);
}

}  // namespace

void FireCrackerLevel::Describe(engine::TypeBuilder<FireCrackerLevel>& t) {
  t.Field("fireCrackerTarget", &FireCrackerLevel::fireCrackerTarget)
      .Field("baseBallTarget", &FireCrackerLevel::baseBallTarget)
      .Field("TutorialLine", &FireCrackerLevel::TutorialLine)
      .Field("Delay", &FireCrackerLevel::Delay)
      .Operation("TaskOneCompleted", &FireCrackerLevel::TaskOneCompleted)
      .Operation("StartTutorial", &FireCrackerLevel::StartTutorial)
      .Operation("TutorialStepTwo", &FireCrackerLevel::TutorialStepTwo)
      .Operation("TutorialStepThree", &FireCrackerLevel::TutorialStepThree)
      .Operation("InitializeTaskOne", &FireCrackerLevel::InitializeTaskOne)
      .Operation("TeachLessonLine", &FireCrackerLevel::TeachLessonLine);
}

// Hands out a pointer to the member itself, so a caller can write the flag as well as read it. A
// name not listed here gives null.
bool* FireCrackerLevel::Flag(std::string_view name) {
  if (name == "isFireCrackerPicked") return &isFireCrackerPicked;
  if (name == "isFireCrackerReplaced") return &isFireCrackerReplaced;
  if (name == "isStepThreeActivated") return &isStepThreeActivated;
  if (name == "isTutorialDone") return &isTutorialDone;
  if (name == "isCheckJoystick") return &isCheckJoystick;
  return nullptr;
}

void FireCrackerLevel::Start() { Instance = this; }

// The HUD is looked up once and then kept; while the lookup finds nothing, each call tries again.
UIManager* FireCrackerLevel::Hud() {
  if (!uIManager)
    if (GameplayManager* level = GameplayManager::Live(world()))
      if (level->uiManager) uIManager = level->uiManager->GetComponentInChildren<UIManager>(true);
  return uIManager.Get();
}

ControlPanel* FireCrackerLevel::Panel() {
  GameplayManager* level = GameplayManager::Live(world());
  return level && level->uiManager ? level->uiManager->GetComponentInChildren<ControlPanel>(true) : nullptr;
}

void FireCrackerLevel::PointerHand(size_t index, bool shown) {
  ControlPanel* panel = Panel();
  if (panel && index < panel->PointerHand.size()) SetActive(panel->PointerHand[index].Get(), shown);
}

// An index past the end of the list is ignored, so a scene with fewer tutorial lines still runs.
void FireCrackerLevel::Line(size_t index, bool shown) {
  if (index < TutorialLine.size()) SetActive(TutorialLine[index].Get(), shown);
}

// The full text goes into the label first because ShowText reads it back from there. The previous
// coroutine has to be stopped, or two of them would write to the same label and share fullText and
// currentText.
void FireCrackerLevel::SetHint(std::string_view text) {
  UIManager* hud = Hud();
  if (!hud || !hud->hintLbl) return;
  hud->hintLbl->text = std::string(text);
  StopCoroutine(typing_);
  typing_ = StartCoroutine(ShowText());
}

engine::Routine FireCrackerLevel::ShowText() {
  engine::Ref<UIManager> hud = Hud();
  if (!hud || !hud->hintLbl) co_return;
  fullText = hud->hintLbl->text;
  // The bound is inclusive so that the last pass shows the whole text. "Hi" takes three passes:
  // empty, "H" and "Hi". The 23 letters of "Great! Go near the Door" take 24 passes, about 0.24
  // seconds of waiting at the default Delay.
  for (size_t i = 0; i <= fullText.size(); ++i) {
    currentText = fullText.substr(0, i);
    // Tested again on each pass, because the HUD or its label can disappear while the coroutine is
    // waiting.
    if (!hud || !hud->hintLbl) co_return;
    hud->hintLbl->text = currentText;
    co_await engine::WaitForSeconds(Delay);
    GameManager::Instance(world())->ChangeState(SoundState::TextTyping);
  }
}

// The flag guards only the hint update and the ball's marker. Lines, sound and pointer hand are
// handled on each call, so a second pickup replays the voice line.
void FireCrackerLevel::TaskOneCompleted() {
  Hud();
  Line(0, false);
  Line(1, true);
  if (!isFireCrackerPicked) {
    if (UIManager* hud = Hud()) {
      if constexpr (requires { hud->UpdateHints(true); }) hud->UpdateHints(true);
    }
    isFireCrackerPicked = true;
    SetIndicator(baseBallTarget.Get(), true);
  }
  if (engine::AudioEmitter* emitter = SoundManager::Instance(world())->Emitter(SoundEmitter::LevelwiseSound)) {
    emitter->SetEnabled(true);
    emitter->Play();
  }
  GameManager::Instance(world())->ChangeState(SoundState::Level1_GetMyBallBack_12);
  PointerHand(2, false);
}

// If no walker is found, the flag is still set but Update keeps returning early, and the second
// step has to be called directly.
void FireCrackerLevel::StartTutorial() {
  if (GameplayManager* level = GameplayManager::Live(world()))
    if (level->playerCharacter) walker = level->playerCharacter->GetComponentInChildren<engine::CharacterWalker>(true);
  isCheckJoystick = true;
}

void FireCrackerLevel::Update() {
  if (!isCheckJoystick || !walker) return;
  const engine::Vec3& v = walker->velocity();
  // Compares squares to avoid a root and leaves out the vertical speed, so falling does not count
  // as walking. With x 0.06 and z 0.09 the sum is 0.0117, above 0.01, and the step goes ahead.
  if (v.x * v.x + v.z * v.z <= kWalkDetected * kWalkDetected) return;
  // Cleared before the step runs, so the hint is started once and not again on each frame of
  // walking.
  isCheckJoystick = false;
  TutorialStepTwo();
}

void FireCrackerLevel::TutorialStepTwo() {
  if (ControlPanel* panel = Panel()) SetActive(panel->interactionButton.Get(), true);
  SetHint("Great! Go near the Door");
}

void FireCrackerLevel::TutorialStepThree() {
  if (isStepThreeActivated) return;
  isStepThreeActivated = true;
  PointerHand(1, true);
  PointerHand(0, false);
  SetHint("Wow! Press Interact button to open the Door");
}

void FireCrackerLevel::InitializeTaskOne() {
  if (isInitializeTaskOne) return;
  isInitializeTaskOne = true;
  SetIndicator(fireCrackerTarget.Get(), true);
  if (UIManager* hud = Hud()) {
    if constexpr (requires { hud->UpdateHints(false); }) hud->UpdateHints(false);
  }
  PointerHand(1, false);
}

// The target is used only to find a marker when fireCrackerTarget is empty; it may be null. There
// is no guard against repeats, so each call schedules the lesson line again.
void FireCrackerLevel::TaskTwoCompleted(engine::GameObject* target) {
  if (!fireCrackerTarget && target) fireCrackerTarget = target->GetComponent<engine::TargetIndicator>();
  SetIndicator(fireCrackerTarget.Get(), false);
  SetIndicator(baseBallTarget.Get(), false);
  Line(1, false);
  Line(2, true);
  Invoke("TeachLessonLine", 0.5);
  GameManager::Instance(world())->ChangeState(SoundState::TaskComplete);
  isFireCrackerReplaced = true;
  isTutorialDone = true;
}

void FireCrackerLevel::TeachLessonLine() {
  if (engine::AudioEmitter* emitter = SoundManager::Instance(world())->Emitter(SoundEmitter::LevelwiseSound)) {
    emitter->SetEnabled(true);
    emitter->Play();
  }
  GameManager::Instance(world())->ChangeState(SoundState::Level5_TeachhimaLesson_53);
}

}  // namespace game
