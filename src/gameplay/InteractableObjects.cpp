#include "gameplay/InteractableObjects.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "enemy/VendingMachine.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/MissionRouting.h"
#include "gameplay/OcclusionPortal.h"
#include "gameplay/PlayerController.h"
#include "hud/EngeryBarManager.h"
#include "hud/MenuManager.h"
#include "core/Note.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/TypeInfo.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/physics/Collision.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

constexpr std::string_view kLog = "objects";
using S = AnimationState;
using K = AnimationObject;

GameplayManager* LevelController(engine::World& world) { return GameplayManager::Live(world); }

ControlPanel* Controls(engine::World& world) {
  GameplayManager* level = LevelController(world);
  engine::GameObject* ui = level ? level->uiManager.Get() : nullptr;
  return ui ? ui->GetComponentInChildren<ControlPanel>(true) : nullptr;
}

EnemyAI* Scientist(engine::World& world) {
  GameplayManager* level = LevelController(world);
  engine::GameObject* enemy = level ? level->enemyCharacter.Get() : nullptr;
  return enemy ? enemy->GetComponentInChildren<EnemyAI>(true) : nullptr;
}

/// The scientist's reactions are argument-less operations of his type, called by name
/// so that they work with whatever reactions his component offers.
void React(EnemyAI& scientist, std::string_view reaction) {
  if (const engine::OperationInfo* operation = scientist.type().FindOperation(reaction))
    operation->call(scientist);
  else
    engine::Log::Debug(kLog, "The scientist has no reaction ", reaction);
}

void ShowLabel(engine::Text* label, bool shown) {
  if (label) label->gameObject()->SetActive(shown);
}

/// An analytics event with the current level as its one parameter.
void LevelEvent(engine::World& world, AnalyticsManager::Consts event) {
  AnalyticsManager::Instance(world)->CustomEvent(
      event, {{std::string(AnalyticsManager::ParameterLevel), int64_t{UserPrefs::player.CurrentLevel}}});
}

/// A collected bottle: the engine-channel log line and the analytics event.
void CollectLog(engine::World& world, std::string_view adLog, AnalyticsManager::Consts event) {
  AdsManager::Instance(world)->EventLogs(std::string(adLog) + std::to_string(UserPrefs::player.CurrentLevel));
  LevelEvent(world, event);
}

bool In(S state, std::initializer_list<S> states) {
  for (S s : states)
    if (s == state) return true;
  return false;
}

/// Kinds that act on the item states `Pin`, `Cake` and `Salt`; every other kind ignores them.
bool ActsOnItemStates(K kind) {
  switch (kind) {
    case K::DoorBell: case K::Microwave: case K::MicrowaveDoor: case K::Faucet: case K::Fridge: case K::Stove:
    case K::ShowerTap: case K::Geyser: case K::Circuit: case K::Screen: case K::Bonnet: case K::CodePage:
    case K::EnergyDrink: case K::HintCollect: case K::LiftBell: case K::Elevator: case K::DoubleDoor:
    case K::SingleDoor: case K::Giftbox: case K::Basement:
      return true;
    default:
      return false;
  }
}

/// States n of a numbered pair family: Checker k, Drawer n, Jar k.
S Offset(S first, int index) { return static_cast<S>(static_cast<int32_t>(first) + index); }

}  // namespace

void InteractableObjects::Describe(engine::TypeBuilder<InteractableObjects>& t) {
  t.Field("animationObj", &InteractableObjects::animationObj)
      .Field("animationObject", &InteractableObjects::animationObject)
      .Field("unLockWith", &InteractableObjects::unLockWith)
      .Field("currentAnimationState", &InteractableObjects::currentAnimationState)
      .Field("whoTriggered", &InteractableObjects::whoTriggered)
      .Field("missionObject", &InteractableObjects::missionObject)
      .Field("doorOpened", &InteractableObjects::doorOpened)
      .Field("doorBigOpened", &InteractableObjects::doorBigOpened)
      .Field("windowOpened", &InteractableObjects::windowOpened)
      .Field("positionOffset", &InteractableObjects::positionOffset)
      .Field("rotationOffset", &InteractableObjects::rotationOffset)
      .Field("positionOffsetGloves", &InteractableObjects::positionOffsetGloves)
      .Field("finalPosition", &InteractableObjects::finalPosition)
      .Field("finalRotation", &InteractableObjects::finalRotation)
      .Field("finalScale", &InteractableObjects::finalScale);
  t.Operation("PlayAnimation", &InteractableObjects::PlayAnimation);
  t.Operation("CloseDoor", &InteractableObjects::CloseDoor);
}

InteractableObjects::~InteractableObjects() {
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &InteractableObjects::HandleRewardedAdShown);
}

void InteractableObjects::SetAnimationState(std::string_view animationName) {
  if (currentAnimationState != S::None) return;
  if (auto state = engine::EnumFromName<S>(animationName))
    currentAnimationState = *state;
  else
    engine::Log::Debug(kLog, "Animation not found... : ", animationName);
}

void InteractableObjects::CloseDoor() { PlayAnimation(); }

void InteractableObjects::OnEnable() {
  AdsManager::OnRewardedAdShown().Subscribe(this, &InteractableObjects::HandleRewardedAdShown);
}

void InteractableObjects::OnDisable() {
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &InteractableObjects::HandleRewardedAdShown);
}

void InteractableObjects::Start() {
  if (!animationObj) animationObj = GetComponent<engine::ClipPlayer>();
  Instance = this;
}

void InteractableObjects::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Basement"))
    SoundManager::Instance(world())->ItemDetectionSound("Metal");
}

void InteractableObjects::PlayAnimation() {
  if (animationObject == K::None) {
    engine::Log::Debug(kLog, "Animation Object is not declared...!");
    return;
  }
  if (currentAnimationState == S::None) {
    engine::Log::Debug(kLog, "Animation State is not declared...!");
    return;
  }
  engine::ClipPlayer* player = animationObj.Get();
  if (!player) return;
  const std::string_view clip = engine::EnumName(currentAnimationState);
  if (!player->clip(clip)) {
    engine::Log::Debug(kLog, " Animation Clip ", clip, " not Found in ", player->name(),
                       "...! TotalClipCount: ", player->GetClipCount());
    return;
  }
  if (!ActsOnItemStates(animationObject) && In(currentAnimationState, {S::Pin, S::Cake, S::Salt})) return;
  Operate(*player);
}

void InteractableObjects::Operate(engine::ClipPlayer& player) {
  const S state = currentAnimationState;
  switch (animationObject) {
    case K::DoubleDoor:
      OperateDoor(player, S::DoubleDoor_OpenInside, S::DoubleDoor_CloseInside, S::DoubleDoor_OpenOutside,
                  S::DoubleDoor_CloseOutside);
      break;
    case K::SingleDoor:
      OperateDoor(player, S::SingleDoor_OpenInside, S::SingleDoor_CloseInside, S::SingleDoor_OpenOutside,
                  S::SingleDoor_CloseOutside);
      break;
    case K::Giftbox:
      if (player.IsPlaying()) break;
      PlayState(player);
      Toggle(S::GiftBox_Open, S::GiftBox_Close);
      break;
    case K::Basement:
      PlayState(player);
      Cue(SoundState::FountainSound);
      break;
    case K::DoorBell: case K::Microwave: case K::ShowerTap: case K::Geyser: case K::Screen: case K::CodePage:
    case K::BasementLight: case K::Salt:
      PlayState(player);
      break;
    case K::MicrowaveDoor:
      PlayState(player);
      Toggle(S::MicrowaveOpen, S::MicrowaveClose);
      break;
    case K::Faucet:
      PlayState(player);
      Toggle(S::FaucetOn, S::FaucetOff);
      break;
    case K::Fridge:
      PlayState(player);
      if (state == S::FridgeOpen) {
        currentAnimationState = S::FridgeClose;
        Cue(SoundState::FridgeClose);
      } else if (state == S::FridgeClose) {
        currentAnimationState = S::FridgeOpen;
        Cue(SoundState::FridgeOpen);
      }
      break;
    case K::Stove:
      PlayState(player);
      Toggle(S::StoveOn, S::StoveOff);
      break;
    case K::Circuit:
      PlayState(player);
      if (state == S::Screen_turn_off) currentAnimationState = S::None;
      break;
    case K::Bonnet:
      PlayState(player);
      if (state == S::BonnetOpening) {
        currentAnimationState = S::BonnetClosing;
        Cue(SoundState::BonetClosingsound);
      } else if (state == S::BonnetClosing) {
        currentAnimationState = S::BonnetOpening;
        Cue(SoundState::BonetOpeningsound);
      }
      break;
    case K::EnergyDrink:
      PlayState(player);
      Cue(SoundState::DiffGrabSound);
      PickupGesture();
      CollectLog(world(), "Energy Collected During Gameplay: ", AnalyticsManager::Consts::Energy_Collected);
      break;
    case K::HintCollect:
      PlayState(player);
      Cue(SoundState::GrabGlass);
      PickupGesture();
      CollectLog(world(), "Hint Collected During Gameplay: ", AnalyticsManager::Consts::Hint_Collected);
      if (!MenuManager::Instance(world())->isPowerUpSkip) MissionRouting::StepCall(world(), "NoiseMachineLevel", "EffectOff");
      break;
    case K::LiftBell:
      Cue(SoundState::Elevator);
      Cue(SoundState::LiftFall);
      PlayState(player);
      SoundManager::Instance(world())->TutorialDialogues(6);
      break;
    case K::Elevator:
      if (In(state, {S::ElevatorDoorCloseBasement, S::ElevatorDoorClose})) {
        PlayState(player);
        Cue(SoundState::Elevator);
        Cue(SoundState::ElevatorCloseSound);
      }
      break;
    case K::Drawer:
      PlayState(player);
      for (int n = 0; n < 7; ++n) {
        if (state == Offset(S::DrawerOpen1, n)) {
          currentAnimationState = Offset(S::DrawerClose1, n);
          Cue(SoundState::DrawerClose);
        } else if (state == Offset(S::DrawerClose1, n)) {
          currentAnimationState = Offset(S::DrawerOpen1, n);
          Cue(SoundState::DrawerOpen);
        }
      }
      break;
    case K::Window:
      OperateWindow(player, S::WindowOpenInside, S::WindowCloseInside, S::WindowOpenOutside, S::WindowCloseOutside);
      break;
    case K::BigWindow:
      OperateWindow(player, S::BigWindowCloseLeft, S::BigWindowOpenLeft);
      break;
    case K::TV:
      PlayState(player);
      if (state == S::TvOn) {
        currentAnimationState = S::TvClose;
      } else if (state == S::TvClose) {
        currentAnimationState = S::TvOn;
        Cue(SoundState::TVOff);
      }
      break;
    case K::CoffeeMachine:
      PlayState(player);
      currentAnimationState = S::CoffeeMachineOn;
      Cue(SoundState::CoffeeMachineOn);
      break;
    case K::BathRoom:
      PlayState(player);
      Toggle(S::BathtabOn, S::BathtabOff);
      Cue(SoundState::Bathtubvalve);
      break;
    case K::Lamp:
      PlayState(player);
      Toggle(S::LampLightOn, S::LampLightOff);
      Cue(SoundState::Lamp);
      break;
    case K::CamMachine:
      PlayState(player);
      if (state == S::CamMachineOn) {
        currentAnimationState = S::CamMachineOff;
        Cue(SoundState::FanOff);
        Cue(SoundState::Lamp);
      } else if (state == S::CamMachineOff) {
        currentAnimationState = S::CamMachineOn;
        Cue(SoundState::FanOn);
        Cue(SoundState::Lamp);
      }
      break;
    case K::Fan: {
      PlayState(player);
      GameplayManager* level = LevelController(world());
      engine::GameObject* fan = level ? level->Fan.Get() : nullptr;
      if (state == S::FanOn) {
        currentAnimationState = S::FanOff;
        if (fan) fan->SetActive(true);
      } else if (state == S::FanOff) {
        currentAnimationState = S::FanOn;
        Cue(SoundState::FanOn);
        Cue(SoundState::Lamp);
        if (fan) fan->SetActive(false);
      }
      break;
    }
    case K::BasinTab:
      PlayState(player);
      Toggle(S::BasinTabOn1, S::BasinTabOff1);
      Toggle(S::BasinTabOn2, S::BasinTabOff2);
      Cue(SoundState::KitchenSinkOnOff);
      break;
    case K::Holograph:
      PlayState(player);
      if (state == S::HolographOn) {
        currentAnimationState = S::HolographOff;
        Cue(SoundState::HologramOff);
      } else if (state == S::HolographOff) {
        currentAnimationState = S::HolographOn;
        Cue(SoundState::HologramOn);
      }
      break;
    case K::DrawingBoard:
      PlayState(player);
      currentAnimationState = S::DrawingBoardTurnOn;
      break;
    case K::RotateMachine:
      PlayState(player);
      Toggle(S::RotateMachineOn, S::RotateMachineOff);
      break;
    case K::Mug:
      Cue(SoundState::PencilCup);
      PlayState(player);
      if (In(state, {S::MugDrop, S::MugDrop1})) currentAnimationState = S::None;
      break;
    case K::Glass:
      PlayState(player);
      Cue(SoundState::MagnificationGlass);
      break;
    case K::File:
      PlayState(player);
      Cue(SoundState::BlueFolder);
      break;
    case K::Checker:
      Cue(SoundState::ChessMove);
      PlayState(player);
      for (int k = 0; k < 14; ++k)
        if (k != 5) Toggle(Offset(S::Checker1MoveForward, 2 * k), Offset(S::Checker1MoveBack, 2 * k));
      break;
    case K::Radio:
      PlayState(player);
      if (state == S::RadioOn) {
        currentAnimationState = S::RadioOff;
        Cue(SoundState::RadioOn);
      } else if (state == S::RadioOff) {
        currentAnimationState = S::RadioOn;
        Cue(SoundState::RadioOff);
      }
      break;
    case K::Role:
      Cue(SoundState::PaperScrollRoll);
      PlayState(player);
      if (In(state, {S::RoleScrollDown, S::RoleScrollBack})) {
        Toggle(S::RoleScrollDown, S::RoleScrollBack);
        Cue(SoundState::PaperScrollRoll);
      }
      break;
    case K::Hanger:
      PlayState(player);
      if (state == S::Hanger1Move) {
        Cue(SoundState::MetalHangerSound);
      } else if (state == S::Hanger2Move) {
        Cue(SoundState::WoodenHangerSound);
      } else if (In(state, {S::Hanger3Drop, S::Hanger3Move})) {
        Toggle(S::Hanger3Drop, S::Hanger3Move);
        Cue(SoundState::WoodenStand);
      }
      break;
    case K::Bin:
      PlayState(player);
      Cue(SoundState::MetalCylinder);
      Toggle(S::Bin2Move, S::Bin2MoveBack);
      break;
    case K::RedBooks:
      OperateRedBooks(player);
      break;
    case K::PageBook:
      Cue(SoundState::PaperfloorMovement);
      PlayState(player);
      if (In(state, {S::BookPage1Move, S::BookPage4Move})) currentAnimationState = S::None;
      break;
    case K::Cooker:
      PlayState(player);
      Cue(SoundState::CookingPot);
      break;
    case K::Jar:
      PlayState(player);
      for (int k = 0; k < 4; ++k) {
        if (state == Offset(S::Jar1LidMove, k)) {
          currentAnimationState = Offset(S::Jar1LidMoveBack, k);
          Cue(SoundState::JarClose);
        } else if (state == Offset(S::Jar1LidMoveBack, k)) {
          currentAnimationState = Offset(S::Jar1LidMove, k);
          Cue(SoundState::JarOpen);
        }
      }
      break;
    case K::Lab:
      PlayState(player);
      if (state == S::LabSphereBubbles)
        Cue(SoundState::BubblesSound);
      else if (In(state, {S::LabCircleMove, S::LabCircle1Move, S::LabCircle2Move}))
        Cue(SoundState::GlassTubeMovement);
      break;
    case K::Vas:
      PlayState(player);
      Cue(SoundState::VaseWebble);
      break;
    case K::BrownChair:
      Cue(SoundState::ChairSlide);
      PlayState(player);
      Toggle(S::ChairMove, S::ChairMoveBack);
      break;
    case K::FramePicture:
      PlayState(player);
      if (state == S::PictureMove) currentAnimationState = S::None;
      break;
    case K::SwitchBoard:
      PlayState(player);
      Toggle(S::KitchenBulbOn, S::KitchenBulbOff);
      Cue(SoundState::Elevator);
      break;
    case K::SkullFace:
      PlayState(player);
      if (state == S::SkullMove) {
        Cue(SoundState::EvilSkullSound);
      } else if (In(state, {S::FaceMove, S::FaceMoveBack})) {
        Toggle(S::FaceMove, S::FaceMoveBack);
        Cue(SoundState::SkullHeadMoveSound);
      }
      break;
    case K::BrokenTable:
      PlayState(player);
      if (state == S::TableMove) {
        currentAnimationState = S::None;
        Cue(SoundState::WoodenTableFallSound);
      }
      break;
    case K::BlueBook:
      OperateBookRack(player);
      break;
    case K::Pin:
      if (EnemyAI* scientist = Scientist(world())) React(*scientist, "AnimPin");
      break;
    case K::BoxBasement:
      PlayState(player);
      if (state == S::BoxMove) currentAnimationState = S::None;
      break;
    case K::CircuitEnv:
      PlayState(player);
      Cue(SoundState::CircuitOff);
      if (state == S::CircuitOffEnv) currentAnimationState = S::None;
      break;
    case K::SpeedBooster:
      PromptPowerUp("Need SpeedBooster?", "Would you like to Watch an Ad, and Get a Free SpeedBoster?",
                    &InteractableObjects::isSpeed);
      break;
    case K::SleepPortion:
      PromptPowerUp("Need SleepPortion?", "Would you like to Watch an Ad, and Get a Free Sleep Portion for Scientist?",
                    &InteractableObjects::isSleep);
      break;
    case K::EnergyUnlimited:
      PromptPowerUp("Need Unlimited Energy?", "Would you like to Watch an Ad, and Get Free Unlimited Energy?",
                    &InteractableObjects::isEnergy);
      break;
    case K::GlassBroken:
      PlayState(player);
      Cue(SoundState::GlassBrokenSound);
      if (state == S::GlassBroken) currentAnimationState = S::None;
      break;
    case K::VendingMachine: {
      PlayState(player);
      GameplayManager* level = LevelController(world());
      if (VendingMachine* machine = level ? level->vendingMachine.Get() : nullptr) machine->ChecKItem();
      break;
    }
    case K::None: case K::Switch: case K::SinglePickupObject: case K::DoublePickupObject: case K::ElevatorMove:
    case K::Cake:
      break;
  }
}

void InteractableObjects::OperateDoor(engine::ClipPlayer& player, S openInside, S closeInside, S openOutside,
                                      S closeOutside) {
  if (player.IsPlaying()) return;
  PlayState(player);
  const S state = currentAnimationState;
  if (state == openInside || state == openOutside) {
    SetPortal(player, true);
    currentAnimationState = state == openInside ? closeInside : closeOutside;
    // A door opened again before it closed by itself keeps only the newest close.
    CancelInvoke("CloseDoor");
    Invoke("CloseDoor", kDoorCloseDelay);
  } else {
    StartCoroutine(ClosePortalWhenClipEnds(&player));
    currentAnimationState = S::None;
  }
  if (animationObject == K::DoubleDoor) {
    if (player.gameObject()->name() == "MainGateDoor") {
      Cue(SoundState::MainGateSound);
      return;
    }
    doorBigOpened = !doorBigOpened;
    if (TriggeredByPlayer()) Cue(doorBigOpened ? SoundState::DoorBig : SoundState::DoorClose);
  } else {
    doorOpened = !doorOpened;
    if (TriggeredByPlayer()) Cue(doorOpened ? SoundState::DoorOpen : SoundState::DoorClose);
  }
}

void InteractableObjects::OperateWindow(engine::ClipPlayer& player, S first, S second, S third, S fourth) {
  if (player.IsPlaying()) return;
  windowOpened = !windowOpened;
  PlayState(player);
  const S state = currentAnimationState;
  if (state == first)
    currentAnimationState = second;
  else if (third != S::None && state == third)
    currentAnimationState = fourth;
  else if (third == S::None && state == second)
    currentAnimationState = first;  // the big window swings back and forth on one side
  else
    currentAnimationState = S::None;
  Cue(windowOpened ? SoundState::WindowOpen : SoundState::WindowClose);
}

void InteractableObjects::OperateBookRack(engine::ClipPlayer& player) {
  if (player.IsPlaying()) return;
  PlayState(player);
  if (currentAnimationState == S::BlueBookRackOpen) {
    SetPortal(player, true);
    currentAnimationState = S::BlueBookRackClose;
    Cue(SoundState::SecretDoor);
    CancelInvoke("CloseDoor");
    Invoke("CloseDoor", kBookRackCloseDelay);
  } else {
    StartCoroutine(ClosePortalWhenClipEnds(&player));
    currentAnimationState = currentAnimationState == S::BlueBookRackClose ? S::BlueBookRackOpen : S::None;
  }
}

void InteractableObjects::OperateRedBooks(engine::ClipPlayer& player) {
  struct Book {
    S state;
    SoundState cue;  // NONE: no cue
    bool toNone;
  };
  static constexpr Book kBooks[] = {
      {S::Books2Move, SoundState::BookSlide, true},       {S::Books3Move, SoundState::NONE, true},
      {S::Books15Move, SoundState::NONE, true},           {S::Books18Move, SoundState::NONE, true},
      {S::Books4Move, SoundState::BookRemoveDrop, true},  {S::Books5Move, SoundState::BooksTwirl, false},
      {S::Books19Move, SoundState::BookRemoveDrop, true}, {S::Books20Move, SoundState::BookRemoveDrop, true},
      {S::Books21Move, SoundState::BookMove, true},       {S::Books22Move, SoundState::BooksTwirl, true},
      {S::Books23Move, SoundState::BookRemoveDrop, true}, {S::Books24Move, SoundState::BookMove, true},
      {S::Books25Move, SoundState::BookSlide, true},
  };
  PlayState(player);
  const S state = currentAnimationState;
  if (In(state, {S::Books8Move, S::Books8MoveBack})) {
    Toggle(S::Books8Move, S::Books8MoveBack);
    return;
  }
  for (const Book& book : kBooks) {
    if (book.state != state) continue;
    if (book.toNone) currentAnimationState = S::None;
    if (book.cue != SoundState::NONE) Cue(book.cue);
    return;
  }
}

void InteractableObjects::PlayState(engine::ClipPlayer& player) const {
  if (currentAnimationState != S::None) player.Play(engine::EnumName(currentAnimationState));
}

void InteractableObjects::Toggle(S a, S b) {
  if (currentAnimationState == a)
    currentAnimationState = b;
  else if (currentAnimationState == b)
    currentAnimationState = a;
}

void InteractableObjects::Cue(SoundState cue) const { GameManager::Instance(world())->ChangeState(cue); }

void InteractableObjects::SetPortal(engine::ClipPlayer& player, bool open) const {
  if (OcclusionPortal* portal = player.GetComponent<OcclusionPortal>())
    portal->open = open;
  else
    engine::Log::Debug(kLog, "No occlusion portal found for this object: ", player.name());
}

engine::Routine InteractableObjects::ClosePortalWhenClipEnds(engine::ClipPlayer* clipPlayer) {
  // The handle lives in the routine's frame and is polled in a plain loop: g++ 12 destroys a
  // by-value coroutine parameter captured by a lambda twice.
  engine::Ref<engine::ClipPlayer> player = clipPlayer;
  while (player && player->IsPlaying()) co_await engine::NextFrame();
  if (player) SetPortal(*player, false);
}

bool InteractableObjects::TriggeredByPlayer() const {
  engine::Transform* who = whoTriggered.Get();
  return who && who->gameObject()->name().find("Player") != std::string::npos;
}

void InteractableObjects::PickupGesture() const {
  GameplayManager* level = LevelController(world());
  engine::GameObject* character = level ? level->playerCharacter.Get() : nullptr;
  PlayerController* controller = character ? character->GetComponentInChildren<PlayerController>(true) : nullptr;
  if (engine::Animator* animator = controller ? controller->playerAnimator.Get() : nullptr)
    animator->SetTrigger("SingleItem_Pickup");
}

void InteractableObjects::PromptPowerUp(std::string_view title, std::string_view message,
                                        bool InteractableObjects::*pending) {
  Note* note = GameManager::Instance(world())->CreateDialogue(nullptr, title, message,
                                                              {Note::ButtonType::Yes, Note::ButtonType::No});
  if (!note) return;
  engine::Ref<InteractableObjects> self = this;
  note->YesClickEvent.Subscribe([self, pending] {
    InteractableObjects* dispenser = self.Get();
    if (!dispenser) return;
    dispenser->*pending = true;
    AdsManager::Instance(dispenser->world())->ShowRewardedInitialScreen();
  });
}

void InteractableObjects::HandleRewardedAdShown() {
  if (isSpeed)
    ClaimSpeed();
  else if (isSleep)
    ClaimSleep();
  else if (isEnergy)
    ClaimEnergy();
}

void InteractableObjects::Congratulate(std::string_view message) const {
  GameManager::Instance(world())->CreateDialogue(nullptr, "Congratulations", message, {Note::ButtonType::Ok});
}

void InteractableObjects::ClaimSpeed() {
  isSpeed = false;
  Congratulate("You have successfully claimed free SpeedBooster for 60 Seconds.");
  if (engine::ClipPlayer* player = animationObj.Get()) PlayState(*player);
  LevelEvent(world(), AnalyticsManager::Consts::SpeedPowerAd);
  Cue(SoundState::PowerUpGrabSoundSpeed);
  PickupGesture();
  UserPrefs::currentPlayerSpeed = kBoostedSpeed;
  if (ControlPanel* controls = Controls(world())) {
    controls->speedTimeDuration = kPowerUpSeconds;
    ShowLabel(controls->speedTimer.Get(), true);
  }
  StartCoroutine(SpeedBoostEnds());
}

engine::Routine InteractableObjects::SpeedBoostEnds() {
  co_await engine::WaitForSeconds(kPowerUpSeconds);
  UserPrefs::currentPlayerSpeed = kNormalSpeed;
  if (ControlPanel* controls = Controls(world())) {
    controls->speedTimeDuration = 0;
    ShowLabel(controls->speedTimer.Get(), false);
  }
  Cue(SoundState::PowerUpGrabSoundStop);
}

void InteractableObjects::ClaimSleep() {
  isSleep = false;
  Congratulate(
      "You have successfully claimed free Sleep Portion for 60 Seconds. Now you can roam freely without getting "
      "caught.");
  if (engine::ClipPlayer* player = animationObj.Get()) PlayState(*player);
  LevelEvent(world(), AnalyticsManager::Consts::SleepPowerAd);
  Cue(SoundState::PowerUpGrabSound);
  PickupGesture();
  if (ControlPanel* controls = Controls(world())) {
    controls->sleepTimeDuration = kPowerUpSeconds;
    ShowLabel(controls->sleepTimer.Get(), true);
  }
  if (EnemyAI* scientist = Scientist(world())) {
    scientist->isSleep = true;
    React(*scientist, "AnimSleepFreeze");
  }
}

void InteractableObjects::ClaimEnergy() {
  isEnergy = false;
  Congratulate("You have successfully claimed free Unlimited Energy for 15 Minutes.");
  if (engine::ClipPlayer* player = animationObj.Get()) PlayState(*player);
  LevelEvent(world(), AnalyticsManager::Consts::UnlimitedEnergyPowerAd);
  Cue(SoundState::EnergyUsed);
  PickupGesture();
  // The unlimited-energy period is the stored deadline the counters canvas counts down to.
  UserPrefs::energyUnlimitedTimeDiffernce = engine::AddSeconds(world().clock().LocalNow(), 15 * 60);
  UserPrefs::EnergyUnilimitedTimer();
  if (EngeryBarManager* meter = world().FindObjectOfType<EngeryBarManager>(true)) {
    meter->energyFull = true;
    meter->ResetTimer();
  }
}

}  // namespace game
