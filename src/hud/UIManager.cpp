/*
 * Runs the in-level interface: the objective and hint line, messages, alert effect, enemy camera
 * inset, pause, level end and the lock on the tool store. Awake publishes Instance, OnEnable puts
 * the screen into its tutorial (level 0) or normal form, and Start connects the buttons and,
 * shortly after, finds the enemy. Text for the hint line is first written to hintLbl and then
 * typed out by TypeHintBar, which reads it back from there. currentMiniLevel chooses the
 * sub-objective and queueHint holds its unused hints. Screens are opened through MenuManager, and
 * level scripts are reached by operation name.
 */
#include "hud/UIManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "economy/InventoryStore.h"
#include "enemy/EnemyAI.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InventoryController.h"
#include "hud/MenuManager.h"
#include "menus/GenericMiniMessage.h"
#include "missions/ILevelScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

// Compared whole with ILevelScript::LevelScriptName(), so the spelling has to equal what the
// script returns.
constexpr std::string_view kTutorialScript = "TurorialLevel";
constexpr std::string_view kNoiseMachineScript = "NoiseMachineLevel";

const engine::Color kStoreGrey{0.7490196f, 0.7490196f, 0.7490196f, 0.50980395f};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};

void Cue(engine::World& world, SoundState state) { GameManager::Instance(world)->ChangeState(state); }

int CurrentLevel() { return UserPrefs::player.CurrentLevel; }

const LevelBO* CurrentLevelData(engine::World& world) { return LevelManager::Instance(world)->GetLevel(CurrentLevel()); }

/// The level script of that class on the current level object, as a component.
engine::Component* LevelScript(engine::World& world, std::string_view name) {
  GameplayManager* level = GameplayManager::Live(world);
  if (!level || !level->currentLevelObject) return nullptr;
  // Takes the first script of that name; the cast gives null if its object is not a component.
  for (ILevelScript* script : level->currentLevelObject->GetComponents<ILevelScript>())
    if (script->LevelScriptName() == name) return dynamic_cast<engine::Component*>(script);
  return nullptr;
}

/// Runs an argument-less operation a component declares by name; false when it has none.
bool CallOperation(engine::Component* component, std::string_view operation) {
  if (!component) return false;
  const engine::OperationInfo* call = component->type().FindOperation(operation);
  if (!call) return false;
  call->call(*component);
  return true;
}

// The fallback serves three cases: no script, a component that is no level script, and a flag the
// script does not have.
bool ScriptFlag(engine::Component* script, std::string_view name, bool otherwise) {
  auto* level = dynamic_cast<ILevelScript*>(script);
  const bool* flag = level ? level->Flag(name) : nullptr;
  return flag ? *flag : otherwise;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

/// The length of the first `letters` letters of UTF-8 text, in bytes.
size_t PrefixBytes(const std::string& text, size_t letters) {
  // For é! (bytes C3 A9 21) one letter gives 2 and two give 3; asking for more letters than there
  // are stops at the text's size.
  size_t bytes = 0;
  for (size_t seen = 0; bytes < text.size() && seen < letters; ++seen) {
    ++bytes;
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return bytes;
}

// Counts the bytes that start a letter, so é! has 2 letters in 3 bytes.
size_t LetterCount(const std::string& text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

template <class T>
T* ComponentAt(engine::Transform* entry, std::initializer_list<int> path) {
  // The path is a list of child indexes: {2, 0} is the first child of the entry's third child. A
  // step that does not exist gives null, which Tint accepts.
  engine::Transform* at = entry;
  for (int index : path) {
    if (!at || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

void Tint(engine::Graphic* graphic, const engine::Color& color) {
  if (graphic) graphic->color = color;
}

}  // namespace

// The operations are also run by their names: Invoke and InvokeRepeating use AnimateHint,
// AnimateHintButton, HideTaskPopUp and LockShopButton, so these strings must match theirs.
void UIManager::Describe(engine::TypeBuilder<UIManager>& t) {
  t.Field("controlPanelObj", &UIManager::controlPanelObj)
      .Field("enemyCameraRender", &UIManager::enemyCameraRender)
      .Field("enemyCameraToggle", &UIManager::enemyCameraToggle)
      .Field("pauseGameButton", &UIManager::pauseGameButton)
      .Field("hintButton", &UIManager::hintButton)
      .Field("messageMiniPrefab", &UIManager::messageMiniPrefab)
      .Field("messageInfoPrefab", &UIManager::messageInfoPrefab)
      .Field("hintBottleLbl", &UIManager::hintBottleLbl)
      .Field("hintLbl", &UIManager::hintLbl)
      .Field("offScreenIndicator", &UIManager::offScreenIndicator)
      .Field("HintBar", &UIManager::HintBar)
      .Field("HintText", &UIManager::HintText)
      .Field("AlertEffect", &UIManager::AlertEffect)
      .Field("anim", &UIManager::anim)
      .Field("Delay", &UIManager::Delay)
      .Field("taskImage", &UIManager::taskImage)
      .Field("progressBarImage", &UIManager::progressBarImage)
      .Operation("ReAssignReferences", &UIManager::ReAssignReferences)
      .Operation("CameraResume", &UIManager::CameraResume)
      .Operation("AnimateHint", &UIManager::AnimateHint)
      .Operation("AnimateHintButton", &UIManager::AnimateHintButton)
      .Operation("HideTaskPopUp", &UIManager::HideTaskPopUp)
      .Operation("LockShopButton", &UIManager::LockShopButton)
      .Operation("ChangeAlertEffect", &UIManager::ChangeAlertEffect)
      .Operation("ChangeAlertEffectMid", &UIManager::ChangeAlertEffectMid)
      .Operation("ChangeAlertEffect0", &UIManager::ChangeAlertEffect0);
}

// The event belongs to UserPrefs and not to this object, so a subscription left behind would call
// a dead handler.
UIManager::~UIManager() { UserPrefs::OnHintStateChange.UnsubscribeAll(this); }

void UIManager::Awake() {
  Instance = this;
  // The in-level tool store comes with this interface; the router shows and hides it as its own.
  MenuManager* router = MenuManager::Instance(world());
  if (!router->inventoryObj)
    if (auto* store = gameObject()->GetComponentInChildren<InventoryStore>(true)) router->inventoryObj = store->gameObject();
}

void UIManager::OnEnable() {
  if (HintBar)
    if (auto* animator = HintBar->GetComponent<engine::Animator>()) animator->Play("HintImage_i", 1, 1);
  // The event reports later changes, so the count is also written once by hand.
  UserPrefs::OnHintStateChange.Subscribe(this, &UIManager::ShowHintCount);
  ShowHintCount();

  // Reset before UpdateHints, which uses it as the index of the sub-objective.
  currentMiniLevel = 0;
  UpdateHints(false);

  ControlPanel* panel = controlPanelObj.Get();
  if (CurrentLevel() != 0) {
    SetActive(offScreenIndicator.Get(), true);
    if (panel) SetActive(panel->revealButton.Get(), true);
    UnlockInventoryStore();
  } else {
    SetActive(offScreenIndicator.Get(), true);
    // StartTutorial is called by name, so a level without the script or the operation is passed
    // over.
    TutorialLevel = TutorialScript();
    CallOperation(TutorialLevel.Get(), "StartTutorial");
    // Replaces the text UpdateHints has just set; TypeHintBar then stops the typewriter
    // UpdateHints started.
    if (hintLbl) hintLbl->text = "Use Joystick to Move";
    TypeHintBar();
    // After UpdateHints, because that shows the button whenever the first sub-objective has hints.
    SetActive(hintButton.Get(), false);
    if (panel && panel->joystick)
      if (auto* clip = panel->joystick->GetComponent<engine::ClipPlayer>()) clip->Play();
    if (enemyCameraRender)
      if (auto* clip = enemyCameraRender->GetComponentInChildren<engine::ClipPlayer>(true)) clip->Play();
    if (panel) SetActive(panel->revealButton.Get(), false);
    // Locks the entries of the store; the inventory's shop button follows half a second later
    // through LockShopButton.
    LockInventoryStore();
    Invoke("LockShopButton", 0.5);
  }

  if (progressBarImage) {
    float fill = 0;
    // The bar gets one step less than LevelCleared: 5 gives 4 steps, while 0 and 1 leave it empty.
    for (int i = 0; i < UserPrefs::player.LevelCleared - 1; ++i) {
      fill += kProgressPerLevel;
      if (UserPrefs::player.LevelCleared == 20) fill += kProgressPerLevel;
    }
    progressBarImage->SetFillAmount(fill);
  }
}

void UIManager::OnDisable() { UserPrefs::OnHintStateChange.Unsubscribe(this, &UIManager::ShowHintCount); }

void UIManager::OnDestroy() {
  // A newer UIManager may have taken Instance by now; it must not be cleared by the old one.
  if (Instance.Get() == this) Instance = nullptr;
}

void UIManager::Start() {
  Instance = this;
  WireButtons();
  StartCoroutine(ReferenceRoutine());
  InvokeRepeating("AnimateHint", kAnimateHintPeriod, kAnimateHintPeriod);
}

void UIManager::WireButtons() {
  // A failure while connecting is logged and Start goes on; the buttons connected before it stay
  // connected.
  try {
    const auto wire = [this](engine::GameObject* object, void (UIManager::*handler)()) {
      if (!object) return;
      if (auto* button = object->GetComponent<engine::Button>()) button->onClick.Subscribe(this, handler);
    };
    wire(pauseGameButton.Get(), &UIManager::PauseButtonClicked);
    wire(hintButton.Get(), &UIManager::HintButtonClicked);
    wire(enemyCameraToggle.Get(), &UIManager::EnemyCameraToggle);
    // The inset and its button share one handler, so a tap on either flips between them.
    wire(enemyCameraRender.Get(), &UIManager::EnemyCameraToggle);
  } catch (const std::exception& e) {
    AdsManager::Instance(world())->EventLogs(std::string("Exception UIManager.ButtonEvents: ") + e.what());
  }
}

engine::Routine UIManager::ReferenceRoutine() {
  // The short wait lets Start finish before the enemy is looked up.
  co_await engine::WaitForSeconds(world().time().deltaTime() * 0.1);
  TakeScientist();
  // Flips the inset from the state it has now: one authored as shown starts hidden, and the other
  // way round.
  EnemyCameraToggle();
}

void UIManager::TakeScientist() {
  GameplayManager* level = GameplayManager::Live(world());
  // Null when no level is live or it has no enemy; this overwrites a reference kept from before.
  enemyController = level && level->enemyCharacter ? level->enemyCharacter->GetComponentInChildren<EnemyAI>(true) : nullptr;
  enemyRenderImage = enemyCameraToggle ? enemyCameraToggle->GetComponent<engine::Image>() : nullptr;
}

engine::Component* UIManager::TutorialScript() const { return LevelScript(world(), kTutorialScript); }

void UIManager::ShowHintCount() {
  if (hintBottleLbl) hintBottleLbl->text = std::to_string(UserPrefs::player.Hint);
}

// --- Sub-objectives and hints -------------------------------------------------------------------

void UIManager::UpdateHints(bool isSubCompleted) {
  if (isSubCompleted) {
    // Moves on first, so the rest of the method works with the next sub-objective.
    ++currentMiniLevel;
    MiniMessage(messagesApplaud[static_cast<size_t>(world().random().Range(0, static_cast<int>(messagesApplaud.size())))]);
    if (enemyController && !CallOperation(enemyController.Get(), "MoveToPrviousObjective"))
      engine::Log::Debug("ui", "the scientist has no MoveToPrviousObjective");
    if (hintButton)
      if (auto* animator = hintButton->GetComponent<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->Play("HintButton", engine::Animator::kAnyLayer, 0);
      }
  }
  const LevelBO* level = CurrentLevelData(world());
  // With 3 entries the valid indexes are 0 to 2; finishing the third makes it 3 and ends here,
  // with the old text, picture and queue still in place.
  if (!level || currentMiniLevel < 0 || currentMiniLevel >= static_cast<int>(level->hints.size())) {
    engine::Log::Debug("ui", "No More Hints to Add in Queue");
    return;
  }
  const HintsPerLevel& current = level->hints[static_cast<size_t>(currentMiniLevel)];
  if (hintLbl) hintLbl->text = current.subLevelObjective;
  TypeHintBar();

  if (!TutorialScript()) {
    const size_t index = static_cast<size_t>(currentMiniLevel);
    // The picture list may be shorter than the hints; an empty name is used then.
    const std::string picture = index < level->taskImage.size() ? level->taskImage[index] : std::string();
    if (taskImage) {
      taskImage->sprite = picture;
      taskImage->gameObject()->SetActive(true);
    }
    if (anim) {
      if (auto* image = anim->GetComponent<engine::Image>()) image->sprite = picture;
      anim->SetActive(true);
      if (auto* clip = anim->GetComponent<engine::ClipPlayer>()) clip->Play();
      // Cancels the timer of an earlier pop-up, which would otherwise hide this one too soon.
      CancelInvoke("HideTaskPopUp");
      Invoke("HideTaskPopUp", kTaskPopUpSeconds);
    }
  } else if (taskImage) {
    taskImage->gameObject()->SetActive(false);
  }

  // Hints left over from the previous sub-objective are dropped here.
  queueHint.assign(current.hints.begin(), current.hints.end());
  if (!queueHint.empty()) SetActive(hintButton.Get(), true);
}

void UIManager::HideTaskPopUp() { SetActive(anim.Get(), false); }

void UIManager::HintButtonClicked() {
  Cue(world(), SoundState::ButtonClicked);
  // Runs once per setting of the flag: a tap puts the button's animation off by kHintButtonDelay,
  // and clearing the flag keeps further taps from doing so.
  if (UserPrefs::isHintTriggerTime) {
    CancelInvoke("AnimateHintButton");
    Invoke("AnimateHintButton", kHintButtonDelay);
    UserPrefs::isHintTriggerTime = false;
  }
  // Without hints in stock the tap opens HintScreen and takes nothing; an empty queue takes
  // nothing either.
  if (UserPrefs::player.Hint <= 0) {
    MenuManager::Instance(world())->HintScreen();
  } else if (!queueHint.empty()) {
    UserPrefs::UpdateHint(1, true, false);
    // Goes into the label before TypeHintBar below, which reads its text from there.
    if (hintLbl) hintLbl->text = queueHint.front();
    queueHint.pop_front();
    GameManager* manager = GameManager::Instance(world());
    if (manager->GetCurrentGameState() == GameState::GamePlay)
      AdsManager::Instance(world())->EventLogs("Hint Consumed During Gameplay: " + std::to_string(CurrentLevel()));
    AnalyticsManager::Instance(world())->CustomEvent(
        AnalyticsManager::Consts::Hint_Consumed,
        {{std::string(AnalyticsManager::ParameterSelectItem), " Hint Used In Level: " + std::to_string(CurrentLevel())}});
    if (!MenuManager::Instance(world())->isPowerUpSkip)
      CallOperation(LevelScript(world(), kNoiseMachineScript), "TurnOffColliders");
    TypeHintBar();
  }
  // The fallbacks are chosen so that a missing flag stops the call: step ten counts as not reached
  // and the inventory as open.
  if (engine::Component* tutorial = TutorialScript())
    if (ScriptFlag(tutorial, "isStepTenActivated", false) && !ScriptFlag(tutorial, "isInventoryOpen", true))
      CallOperation(tutorial, "InventoryOpen");
}

void UIManager::TypeHintBar() {
  // The newest text wins: an older typewriter left running would type its own text over it.
  if (typewriter_) StopCoroutine(typewriter_);
  typewriter_ = StartCoroutine(ShowText());
}

engine::Routine UIManager::ShowText() {
  // The label is read once, before it is overwritten letter by letter, so callers must put the
  // full text there before TypeHintBar.
  fullText = hintLbl ? hintLbl->text : std::string();
  const std::string text = fullText;
  const size_t letters = LetterCount(text);
  // One pass more than there are letters: Hi shows as nothing, H and Hi. TextTyping sounds after
  // each wait.
  for (size_t i = 0; i <= letters; ++i) {
    currentText = text.substr(0, PrefixBytes(text, i));
    if (hintLbl) hintLbl->text = currentText;
    co_await engine::WaitForSeconds(Delay);
    Cue(world(), SoundState::TextTyping);
  }
}

void UIManager::AnimateHint() {
  if (!HintBar) return;
  if (auto* animator = HintBar->GetComponent<engine::Animator>()) {
    animator->SetEnabled(true);
    animator->Play("Hints", engine::Animator::kAnyLayer, 0);
  }
}

void UIManager::AnimateHintButton() {
  if (!hintButton) return;
  if (auto* animator = hintButton->GetComponent<engine::Animator>()) {
    animator->SetEnabled(true);
    animator->Play("HintButton", engine::Animator::kAnyLayer, 0);
  }
}

// --- Messages -----------------------------------------------------------------------------------

void UIManager::MiniMessage(std::string_view message) { ShowMessage(messageMiniPrefab.Get(), message); }

void UIManager::MiniInfoMessage(std::string_view message) { ShowMessage(messageInfoPrefab.Get(), message); }

void UIManager::ShowMessage(const engine::GameObject* prefab, std::string_view message) {
  // Recorded before the prefab check, so a message counts here even when it cannot be shown; the
  // oldest goes once there are more than kKeptMessages.
  lastMessages_.emplace_back(message);
  if (lastMessages_.size() > kKeptMessages) lastMessages_.pop_front();
  if (!prefab) return;
  engine::Transform* parent = controlPanelObj ? controlPanelObj->transform() : transform();
  engine::GameObject* copy = world().Instantiate(*prefab, parent);
  if (!copy) return;
  if (auto* mini = copy->GetComponent<GenericMiniMessage>()) mini->UpdateMessage(message);
  copy->SetActive(true);
}

// --- Alert vignette -----------------------------------------------------------------------------

void UIManager::SetAlert(float red, std::string_view clip) {
  if (!AlertEffect) return;
  if (auto* image = AlertEffect->GetComponent<engine::Image>()) image->color = engine::Color{red, 0, 0, 1};
  if (auto* player = AlertEffect->GetComponent<engine::ClipPlayer>()) player->Play(clip);
}

// The three effects differ in red, 0.25 here, 0.36 in ChangeAlertEffectMid and 0.48 in
// ChangeAlertEffect0, and in the clip they play.
void UIManager::ChangeAlertEffect() { SetAlert(0.25490198f, "AlertFadeSpeed"); }

void UIManager::ChangeAlertEffectMid() {
  // Colour, camera shake and clip run in this order, so SetAlert, which joins colour and clip, is
  // not used; the shake is tried even without AlertEffect.
  if (AlertEffect)
    if (auto* image = AlertEffect->GetComponent<engine::Image>()) image->color = engine::Color{0.36078432f, 0, 0, 1};
  if (enemyController && !CallOperation(enemyController.Get(), "CameraStartShaking"))
    engine::Log::Debug("ui", "the scientist has no CameraStartShaking");
  if (AlertEffect)
    if (auto* player = AlertEffect->GetComponent<engine::ClipPlayer>()) player->Play("AlertFade");
}

void UIManager::ChangeAlertEffect0() {
  // Switched on before the clip starts; the other two effects leave the object's active state
  // alone.
  SetActive(AlertEffect.Get(), true);
  SetAlert(0.48235294f, "AlertFadeSlow");
}

// --- The scientist's camera inset ---------------------------------------------------------------

engine::Camera* UIManager::EnemyRenderCamera() const {
  EnemyAI* enemy = enemyController.Get();
  if (!enemy) return nullptr;
  if (engine::Camera* own = enemy->RenderCamera.Get()) return own;
  // Fallback: a child camera that draws to a texture. The enemy's own object is ruled out because
  // callers switch the camera's object off, which would take the enemy with it.
  for (engine::Camera* camera : enemy->gameObject()->GetComponentsInChildren<engine::Camera>(true))
    if (!camera->targetTexture.empty() && camera->gameObject() != enemy->gameObject()) return camera;
  return nullptr;
}

void UIManager::EnemyCameraToggle() {
  // Looks the enemy up again when no camera is found, as one may have come since the last look.
  if (!EnemyRenderCamera()) TakeScientist();
  Cue(world(), SoundState::ButtonClicked);
  // Read before anything changes: inset and camera take the opposite state, the button that opens
  // the inset takes this one.
  const bool shown = enemyCameraRender && enemyCameraRender->activeSelf();
  if (engine::Camera* camera = EnemyRenderCamera()) camera->gameObject()->SetActive(!shown);
  SetActive(enemyCameraRender.Get(), !shown);
  SetActive(enemyCameraToggle.Get(), shown);
}

void UIManager::CameraResume() {
  // Closes the inset whatever its state, unlike the toggle, after renewing the enemy reference.
  TakeScientist();
  if (engine::Camera* camera = EnemyRenderCamera()) camera->gameObject()->SetActive(false);
  SetActive(enemyCameraRender.Get(), false);
  SetActive(enemyCameraToggle.Get(), true);
}

// --- Pause and level end ------------------------------------------------------------------------

void UIManager::PauseButtonClicked() {
  Cue(world(), SoundState::ButtonClicked);
  Cue(world(), SoundState::PauseMenu);
  Cue(world(), SoundState::PauseState);
  MenuManager::Instance(world())->PauseScreen();
}

void UIManager::IsLevelCompleted(bool isCompleted) {
  levelOutcome_ = isCompleted;
  MenuManager* router = MenuManager::Instance(world());
  if (controlPanelObj) controlPanelObj->gameObject()->SetActive(false);
  SetActive(router->inventoryObj.Get(), false);
  GameplayManager* level = GameplayManager::Live(world());
  if (isCompleted) {
    if (level) level->DestroyObjectsOnComplete();
    router->PlayLevelVideo(false);
  } else {
    router->FailScreen(false);
  }
  // Both outcomes end with the inset and the enemy hidden.
  SetActive(enemyCameraRender.Get(), false);
  if (level && level->enemyCharacter) level->enemyCharacter->SetActive(false);
}

void UIManager::ReAssignReferences() {
  GameplayManager* level = GameplayManager::Live(world());
  enemyController = level && level->enemyCharacter ? level->enemyCharacter->GetComponentInChildren<EnemyAI>(true) : nullptr;
  if (ControlPanel* panel = controlPanelObj.Get()) {
    // References first, then the panel is shown, as IsLevelCompleted may have hidden it.
    panel->ReAssignReferences();
    panel->gameObject()->SetActive(true);
  }
}

// --- The in-level tool store ----------------------------------------------------------------------

void UIManager::LockInventoryStore() { SetInventoryStoreLocked(true); }

void UIManager::UnlockInventoryStore() { SetInventoryStoreLocked(false); }

void UIManager::SetInventoryStoreLocked(bool locked) {
  engine::GameObject* screen = MenuManager::Instance(world())->inventoryObj.Get();
  InventoryStore* store = screen ? screen->GetComponentInChildren<InventoryStore>(true) : nullptr;
  engine::Transform* content = store ? store->contentObj.Get() : nullptr;
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i) {
    engine::Transform* entry = content->GetChild(i);
    if (auto* button = entry->gameObject()->GetComponent<engine::Button>()) button->interactable = !locked;
    // The second and third entries get their picture and text parts coloured by hand.
    if (i == 1 || i == 2) {
      Tint(ComponentAt<engine::Image>(entry, {0, 0}), locked ? kStoreGrey : kWhite);
      Tint(ComponentAt<engine::Text>(entry, {0, 1}), locked ? kStoreGrey : kWhite);
      Tint(ComponentAt<engine::Image>(entry, {2}), locked ? kStoreGrey : kWhite);
      Tint(ComponentAt<engine::Text>(entry, {2, 0}), locked ? kStoreGrey : kBlack);
    }
    // Done on unlocking and not undone on locking.
    if (i == 0 && !locked) {
      if (auto* image = entry->gameObject()->GetComponent<engine::Image>()) image->material.clear();
      if (auto* mask = entry->gameObject()->GetComponent<engine::Mask>()) mask->SetEnabled(true);
    }
  }
  // The ScrollRect is looked for two levels above the content, and scrolling is off while the
  // store is locked.
  engine::Transform* holder = content->parent() ? content->parent()->parent() : nullptr;
  if (auto* scroll = holder ? holder->gameObject()->GetComponent<engine::ScrollRect>() : nullptr) scroll->SetEnabled(!locked);
}

void UIManager::LockShopButton() {
  ControlPanel* panel = controlPanelObj.Get();
  InventoryController* inventory =
      panel && panel->inventoryPanel ? panel->inventoryPanel->GetComponent<InventoryController>() : nullptr;
  if (!inventory || !inventory->shopButton) return;
  if (auto* button = inventory->shopButton->GetComponent<engine::Button>()) button->interactable = false;
}

}  // namespace game
