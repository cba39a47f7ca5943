/*
 * Checks the sound cue table loaded from content against a list written out in code, and checks
 * how the loader treats damaged cue files. Small builders make the expected rows, Describe turns a
 * row into one line of text, and the main test compares the two tables line by line, in order. The
 * file tests write a cue file into a temporary content root, read it back through
 * SoundCueTable::Read, and then look at the returned rows and at the captured log. The rule they
 * pin is that bad input costs a row or the whole table, and is reported in the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../helpers/TempFolder.h"
#include "audio/SoundCueTable.h"
#include "core/SoundState.h"
#include "platform/Enum.h"
#include "platform/Log.h"
#include "platform/content/ContentData.h"

namespace game {
namespace {

using S = SoundState;
using E = SoundEmitter;

// The four fields are emitter, step kind, parameter name and value. On, Off, Play and Stop leave
// the last two empty and zero, and Describe leaves them out of the text for these kinds, so a
// stray value in the content would not show up in the comparison.
SoundCueStep On(E e) { return {e, SoundStepKind::On, {}, 0}; }
SoundCueStep Off(E e) { return {e, SoundStepKind::Off, {}, 0}; }
SoundCueStep Play(E e) { return {e, SoundStepKind::Play, {}, 0}; }
SoundCueStep Stop(E e) { return {e, SoundStepKind::Stop, {}, 0}; }
// Set is the one step kind whose parameter and value count. Set(E::DiffGrabSound, "Material", 1)
// becomes the text [DiffGrabSound Set Material=1.000000] in Describe.
SoundCueStep Set(E e, std::string_view parameter, float value) {
  // The step owns its parameter name, so the view is copied into a string here and need not
  // outlive the call.
  return {e, SoundStepKind::Set, std::string(parameter), value};
}

// The steps keep the order given, and Describe prints them in that order, so a content row with
// the same steps in another order counts as different.
SoundCue Steps(S state, std::vector<SoundCueStep> steps) {
  SoundCue cue;
  cue.state = state;
  cue.kind = SoundCueKind::Emitter;
  // The vector was taken by value, so it can be moved into the cue without a second copy.
  cue.steps = std::move(steps);
  return cue;
}

// A behaviour row names an action instead of listing steps. Its steps, path and value stay at
// their defaults, so the behaviour name is what tells it apart in the text, next to state and
// kind.
SoundCue Behaviour(S state, CueBehaviour behaviour) {
  SoundCue cue;
  cue.state = state;
  cue.kind = SoundCueKind::Behaviour;
  cue.behaviour = behaviour;
  return cue;
}

// The surface number travels in the cue's general value field, which is a float, so Grass with
// surface 5 is stored as 5.0 and described as "Grass Footstep 5.000000".
SoundCue Footstep(S state, int surface) {
  SoundCue cue;
  cue.state = state;
  cue.kind = SoundCueKind::Footstep;
  cue.value = static_cast<float>(surface);
  return cue;
}

// The number of a voice line is not written in the list but worked out from the name of the state,
// so renaming such a state can change which line it asks for.
SoundCue Line(S state) {
  SoundCue cue;
  cue.state = state;
  cue.kind = SoundCueKind::VoiceLine;
  // A name that yields no number falls back to 0 here instead of failing. The number comes from
  // the table's own function, so comparing tables does not prove the rule itself; the 2.3 check in
  // the broken-row test does that with a literal.
  cue.value = SoundCueTable::VoiceLineValue(engine::EnumName(state)).value_or(0);
  return cue;
}

// Only the state is set. The rest keeps the defaults of SoundCue, so this row matches a content
// row whose kind is that default and which has no path, steps or behaviour.
SoundCue Silent(S state) {
  SoundCue cue;
  cue.state = state;
  return cue;
}

// The path is copied into the cue. Several states may share one path, as Crouch and StandtoCrouch
// do, because it is the state that must be unique in the table.
SoundCue OneShot(S state, std::string_view path) {
  SoundCue cue;
  cue.state = state;
  cue.kind = SoundCueKind::OneShot;
  cue.eventPath = path;
  return cue;
}

/// The table as the game played it before it became content, frozen.
std::vector<SoundCue> FrozenRows() {
  // The order of the rows is part of the expectation, since the comparison goes position by
  // position. The groups are 40 emitter and behaviour rows, 5 footsteps, 36 voice lines, 26 silent
  // states and 130 one-shots, together 237. A deliberate change to the content table has to be
  // made here as well, at the same position, and an added or removed row also changes the count in
  // the test. Different states may ask for the same thing: DiffGrabSound and GrabLiquid both set
  // Material to 3.
  return {
      // Emitter and bus actions.
      Behaviour(S::LevelFailed, CueBehaviour::LevelFailed),
      Steps(S::MainMusicOn, {On(E::mainMenuMusic), Play(E::mainMenuMusic)}),
      Steps(S::MainMusicOff, {Off(E::mainMenuMusic), Stop(E::mainMenuMusic)}),
      Behaviour(S::Sound, CueBehaviour::SoundVolume),
      Behaviour(S::Music, CueBehaviour::MusicVolume),
      Steps(S::Grab, {On(E::DiffGrabSound), Play(E::DiffGrabSound), Set(E::DiffGrabSound, "Material", 1)}),
      Steps(S::DifficultyMode, {On(E::DifficultyMode), Play(E::DifficultyMode), Set(E::DifficultyMode, "Setting", 2)}),
      Steps(S::DifficultyMedMode,
            {On(E::DifficultyMode), Play(E::DifficultyMode), Set(E::DifficultyMode, "Setting", 1)}),
      Steps(S::DifficultyEasyMode,
            {On(E::DifficultyMode), Play(E::DifficultyMode), Set(E::DifficultyMode, "Setting", 0)}),
      Behaviour(S::EnergyWarning, CueBehaviour::EnergyWarningOn),
      Steps(S::PauseState, {On(E::PauseSateEvent), Play(E::PauseSateEvent)}),
      Steps(S::ResumeState,
            {Off(E::PauseSateEvent), Stop(E::PauseSateEvent), Off(E::FailStateEvent), Stop(E::FailStateEvent)}),
      Behaviour(S::EnergyWarningOff, CueBehaviour::EnergyWarningOff),
      Steps(S::DiffGrabSound, {On(E::DiffGrabSound), Play(E::DiffGrabSound), Set(E::DiffGrabSound, "Material", 3)}),
      Steps(S::OutdoorAmbienceOn, {On(E::outdoorAmbience), Set(E::outdoorAmbience, "Ambience", 1)}),
      Steps(S::OutdoorAmbienceOff, {On(E::outdoorAmbience), Set(E::outdoorAmbience, "Ambience", 2)}),
      Steps(S::GrabLiquid, {On(E::DiffGrabSound), Play(E::DiffGrabSound), Set(E::DiffGrabSound, "Material", 3)}),
      Steps(S::GrabMetal, {On(E::DiffGrabSound), Play(E::DiffGrabSound), Set(E::DiffGrabSound, "Material", 2)}),
      Steps(S::GrabGlass, {On(E::DiffGrabSound), Play(E::DiffGrabSound), Set(E::DiffGrabSound, "Material", 4)}),
      Steps(S::GrabPlastic, {On(E::DiffGrabSound), Play(E::DiffGrabSound), Set(E::DiffGrabSound, "Material", 5)}),
      Steps(S::GrabWood, {On(E::DiffGrabSound), Play(E::DiffGrabSound), Set(E::DiffGrabSound, "Material", 6)}),
      Behaviour(S::Basement, CueBehaviour::BasementOn),
      Behaviour(S::BasementOff, CueBehaviour::BasementOff),
      Steps(S::BasementAmbience, {Set(E::outdoorAmbience, "Ambience", 4)}),
      Behaviour(S::ThreatSoundOn, CueBehaviour::ThreatLow),
      Behaviour(S::ThreatSoundOff, CueBehaviour::ThreatOff),
      Behaviour(S::ThreatSoundHigh, CueBehaviour::ThreatHigh),
      Steps(S::FailSnapshot, {On(E::FailStateEvent), Play(E::FailStateEvent)}),
      Steps(S::GraphicSettingsLow, {On(E::GraphicSettingsSound), Set(E::GraphicSettingsSound, "Setting", 1)}),
      Steps(S::GraphicSettingsMed, {On(E::GraphicSettingsSound), Set(E::GraphicSettingsSound, "Setting", 2)}),
      Steps(S::GraphicSettingsHigh, {On(E::GraphicSettingsSound), Set(E::GraphicSettingsSound, "Setting", 3)}),
      Behaviour(S::SettingsStop, CueBehaviour::SettingsStop),
      Steps(S::EnemyAngry, {On(E::EnemySounds), Play(E::EnemySounds), Set(E::EnemySounds, "Levels", 9)}),
      Steps(S::EnemySleep, {On(E::EnemySounds), Play(E::EnemySounds), Set(E::EnemySounds, "Levels", 6)}),
      Steps(S::EnemyFalling, {On(E::EnemySounds), Play(E::EnemySounds), Set(E::EnemySounds, "Levels", 8)}),
      Steps(S::EnemyAlert, {On(E::EnemySounds), Play(E::EnemySounds), Set(E::EnemySounds, "Levels", 2)}),
      Steps(S::EnemyChin, {On(E::EnemySounds), Play(E::EnemySounds), Set(E::EnemySounds, "Levels", 1)}),
      Steps(S::EnemyHandTest, {On(E::EnemySounds), Play(E::EnemySounds), Set(E::EnemySounds, "Levels", 4)}),
      Steps(S::PowerUpGrabSoundSpeed, {On(E::PowerSpeed), Play(E::PowerSpeed)}),
      Steps(S::PowerUpGrabSoundStop, {Off(E::PowerSpeed), Stop(E::PowerSpeed)}),

      // Footsteps, by surface.
      Footstep(S::Grass, 5),
      Footstep(S::OutDoor, 2),
      Footstep(S::InDoor, 3),
      Footstep(S::Concerete, 1),
      Footstep(S::Stairs, 4),

      // Level voice lines.
      Line(S::Level1_LetsDoThis_1),
      Line(S::Level1_SuchABigHouse_11),
      Line(S::Level1_GetMyBallBack_12),
      Line(S::Level1_ReplaceWithFireCracker_13),
      Line(S::Level2_AcuteLittleBunny_2),
      Line(S::Level2_HowcanBesoCruel_21),
      Line(S::Level2_WontLethimHarmthiBunny_22),
      Line(S::Level2_MixthisChemicals_23),
      Line(S::Level2_TasteofhisOwnMedicine_24),
      Line(S::Level3_WhereYouPlacehisTools_3),
      Line(S::Level3_LetsMessupthisMachine_31),
      Line(S::Level3_LetsDeatachtheseWires_32),
      Line(S::Level4_HowcanBesoCruel_4),
      Line(S::Level4_MixthisChemicals_41),
      Line(S::Level5_LetsGivehimASurprise_5),
      Line(S::Level5_LetsSeeHowdealwithSpider_51),
      Line(S::Level5_IneedaTape_52),
      Line(S::Level5_TeachhimaLesson_53),
      Line(S::Level6_ReadyforaBlackBath_6),
      Line(S::Level6_WaitnWatchhisFace_61),
      Line(S::Level7_DestroytheseScreens_7),
      Line(S::Level7_HopethisWorks_71),
      Line(S::Level8_WowARobot_8),
      Line(S::Level8_ThatMustBeAEvilRobot_81),
      Line(S::Level8_HowthiThingWorks_82),
      Line(S::Level9_WowItsHot_9),
      Line(S::Level9_WillneverforgetThisChair_91),
      Line(S::Level10_LetsPutOilOnStairs_10),
      Line(S::Level10_TeachhimaLesson_101),
      Line(S::Level11_WhereishisLabCoat_11),
      Line(S::Level11_ThisItchingPowdermustWork_111),
      Line(S::Level11_ReadyforsomeItchyItch_112),
      Line(S::Level12_WhereYouPlacehisTools_12),
      Line(S::Level12_ThesePipesareRusty_121),
      Line(S::Level12_ThatwasALotofWork_122),
      Line(S::Level13_NotLetyouSpreadYourStink_13),

      // Silent states.
      Silent(S::NONE),
      Silent(S::AriIdle),
      Silent(S::NotIdle),
      Silent(S::MatchBox),
      Silent(S::GeyserButton),
      Silent(S::RemoteDestroy),
      Silent(S::HammerThrow),
      Silent(S::Piano),
      Silent(S::PianoStop),
      Silent(S::WoodenChair),
      Silent(S::ItemDetection),
      Silent(S::UnlockBox),
      Silent(S::HintGameplay),
      Silent(S::CoffeeMachineOff),
      Silent(S::CabinetOpen),
      Silent(S::CabinetClose),
      Silent(S::HolographicImage),
      Silent(S::EnterCode),
      Silent(S::ReverseReaction),
      Silent(S::WeareGlasses),
      Silent(S::ChemicalSound),
      Silent(S::WoodSound),
      Silent(S::OilCan),
      Silent(S::BurningSound),
      Silent(S::CabinetSound),
      Silent(S::ThrowSound),

      // One-shots by path.
      OneShot(S::ButtonClicked, "event:/UI/Select_button"),
      OneShot(S::LevelCompleted, "event:/UI/Level_Passed"),
      OneShot(S::DoorBell, "event:/Gameplay/Door_Bell"),
      OneShot(S::DoorOpen, "event:/Gameplay/Door_Small"),
      OneShot(S::DoorClose, "event:/Gameplay/Door_Closed"),
      OneShot(S::PlayClicked, "event:/UI/Play_button"),
      OneShot(S::BackClicked, "event:/UI/Back_button"),
      OneShot(S::TaskComplete, "event:/Gameplay/Task_complete"),
      OneShot(S::StandtoCrouch, "event:/Gameplay/Player_Crouch"),
      OneShot(S::Throw, "event:/Gameplay/Player_Throw"),
      OneShot(S::HologramOn, "event:/Gameplay/HologramOn"),
      OneShot(S::HologramOff, "event:/Gameplay/HologramOff"),
      OneShot(S::KeyboardTyping, "event:/Gameplay/Keyboard_Typing"),
      OneShot(S::KeysPickup, "event:/Gameplay/Keys_Pickup"),
      OneShot(S::Crouch, "event:/Gameplay/Player_Crouch"),
      OneShot(S::Jump, "event:/Gameplay/Player_Jump"),
      OneShot(S::QuestObjective, "event:/Gameplay/Quest_Objective"),
      OneShot(S::SettingTab, "event:/UI/Settings_Tab"),
      OneShot(S::SpinWheelActive, "event:/UI/SpinWheel_Activated"),
      OneShot(S::SpinWheelTab, "event:/UI/SpinWheel_Tab"),
      OneShot(S::StoreTab, "event:/UI/Store_Tab"),
      OneShot(S::AriCaught, "event:/VO_Dialgues/Busted"),
      OneShot(S::GlovesOn, "event:/Gameplay/Level_Specific_Interactions/Gloves_On"),
      OneShot(S::GlovesOff, "event:/Gameplay/Level_Specific_Interactions/Gloves_Off"),
      OneShot(S::RewardButton, "event:/UI/Doubble_Reward"),
      OneShot(S::LikeUsButton, "event:/UI/Like_Follow_Button"),
      OneShot(S::GiftBoxOpen, "event:/Gameplay/Level_Specific_Interactions/GiftBox_Open"),
      OneShot(S::GiftBoxClose, "event:/Gameplay/Level_Specific_Interactions/GiftBox_Close"),
      OneShot(S::LiquidPour, "event:/Gameplay/Level_Specific_Interactions/Liquid_Pour"),
      OneShot(S::BubblesSound, "event:/Gameplay/Level_Specific_Interactions/Liquid_bubbling"),
      OneShot(S::WiresCutting, "event:/Gameplay/Level_Specific_Interactions/Cutting_Cables"),
      OneShot(S::DoorOpenCard, "event:/Gameplay/Level_Specific_Interactions/Door_Open"),
      OneShot(S::DoorScan, "event:/Gameplay/Level_Specific_Interactions/Chip_Door_Scan"),
      OneShot(S::HammerSound, "event:/Gameplay/Level_Specific_Interactions/Hammer_Impact_Screens"),
      OneShot(S::ElectricScrew, "event:/Gameplay/Level_Specific_Interactions/Electric_Screw"),
      OneShot(S::InkPoured, "event:/Gameplay/Level_Specific_Interactions/BathTub_Colour_Change"),
      OneShot(S::StoneSlab, "event:/Gameplay/Level_Specific_Interactions/Slab_Drop"),
      OneShot(S::ItchySprinkled, "event:/Gameplay/Level_Specific_Interactions/Itching_Powder_Sprinkled"),
      OneShot(S::RobotChip, "event:/Gameplay/Level_Specific_Interactions/Robot_Chip_Planted"),
      OneShot(S::StoneSlabPlaced, "event:/Gameplay/Level_Specific_Interactions/Slab_Drop"),
      OneShot(S::DoorBig, "event:/Gameplay/Door_Big"),
      OneShot(S::DrawerOpen, "event:/Gameplay/Level_Specific_Interactions/Drawer_Open"),
      OneShot(S::DrawerClose, "event:/Gameplay/Level_Specific_Interactions/Drawer_Close"),
      OneShot(S::SlippeyOil, "event:/Gameplay/Level_Specific_Interactions/Oil_Pour_Stairs"),
      OneShot(S::GeyserOn, "event:/Gameplay/Level_Specific_Interactions/Geyser_On"),
      OneShot(S::WaterValve, "event:/Gameplay/Level_Specific_Interactions/Water_Supply_Valve"),
      OneShot(S::WindowOpen, "event:/Gameplay/Player_Window_Open"),
      OneShot(S::WindowClose, "event:/Gameplay/Player_Window_Close"),
      OneShot(S::Bathtubvalve, "event:/Gameplay/Level_Specific_Interactions/BathTub_Tap"),
      OneShot(S::ExitFromHouseSound, "event:/VO_Dialgues/Mission_Complete"),
      OneShot(S::TVOn, "event:/Gameplay/OldSchool_Tv_On"),
      OneShot(S::TVOff, "event:/Gameplay/OldSchool_Tv_Off"),
      OneShot(S::Lamp, "event:/Gameplay/Lamps"),
      OneShot(S::KitchenSinkOnOff, "event:/Gameplay/Kitchen_Sink"),
      OneShot(S::FridgeOpen, "event:/Gameplay/Fridge_Door_Open"),
      OneShot(S::FridgeClose, "event:/Gameplay/Fridge_Door_Close"),
      OneShot(S::CoffeeMachineOn, "event:/Gameplay/Coffe_Sfx"),
      OneShot(S::FanOn, "event:/Gameplay/Wall_Fan_On"),
      OneShot(S::FanOff, "event:/Gameplay/Wall_Fan_Off"),
      OneShot(S::PauseMenu, "event:/UI/Pause_Menu"),
      OneShot(S::HintUsed, "event:/UI/Hint_Used"),
      OneShot(S::EnergyRefill, "event:/UI/Energy_Refill"),
      OneShot(S::CoinUsed, "event:/UI/Coins_Used"),
      OneShot(S::Toolsbought, "event:/UI/Tools_Bought"),
      OneShot(S::EnergyUsed, "event:/UI/Energy_Refill"),
      OneShot(S::TextTyping, "event:/UI/Text_Counter"),
      OneShot(S::Closetclose, "event:/Gameplay/Closet_Close"),
      OneShot(S::Closetopen, "event:/Gameplay/Closet_Open"),
      OneShot(S::FountainSound, "event:/Gameplay/Environment_Interactions/Fountain_Door"),
      OneShot(S::Elevator, "event:/Gameplay/Button_Elevator"),
      OneShot(S::JarOpen, "event:/Gameplay/Environment_Interactions/Jar_Open"),
      OneShot(S::JarClose, "event:/Gameplay/Environment_Interactions/Jar_Close"),
      OneShot(S::PaperfloorMovement, "event:/Gameplay/Environment_Interactions/Paper_Floor_Movement"),
      OneShot(S::PencilCup, "event:/Gameplay/Environment_Interactions/Pencil_Cup"),
      OneShot(S::PaperScrollRoll, "event:/Gameplay/Environment_Interactions/Paper_Scroll_Roll"),
      OneShot(S::MagnificationGlass, "event:/Gameplay/Environment_Interactions/Magnifcation_Glass"),
      OneShot(S::CookingPot, "event:/Gameplay/Environment_Interactions/Cooking_Pot"),
      OneShot(S::BooksTwirl, "event:/Gameplay/Environment_Interactions/Books_Twirl"),
      OneShot(S::BlueFolder, "event:/Gameplay/Environment_Interactions/Blue_Folder"),
      OneShot(S::GlassTubeMovement, "event:/Gameplay/Environment_Interactions/Glass_Tubes_Movement"),
      OneShot(S::ChairSlide, "event:/Gameplay/Environment_Interactions/Chair_Slide"),
      OneShot(S::BookRemoveDrop, "event:/Gameplay/Environment_Interactions/Book_Remove_Drop"),
      OneShot(S::BookMove, "event:/Gameplay/Environment_Interactions/Book_Move"),
      OneShot(S::BookSlide, "event:/Gameplay/Environment_Interactions/Book_Slide"),
      OneShot(S::ChessMove, "event:/Gameplay/Environment_Interactions/Chess_Move"),
      OneShot(S::BookFlip, "event:/Gameplay/Environment_Interactions/Book_Flip"),
      OneShot(S::MagicBook, "event:/Gameplay/Environment_Interactions/Magic_Book"),
      OneShot(S::RadioOn, "event:/Gameplay/Environment_Interactions/Radio"),
      OneShot(S::RadioOff, "event:/Gameplay/OldSchool_Tv_Off"),
      OneShot(S::VaseWebble, "event:/Gameplay/Environment_Interactions/Vase_Wobble"),
      OneShot(S::WoodenStand, "event:/Gameplay/Environment_Interactions/Wooden_Stand"),
      OneShot(S::MetalCylinder, "event:/Gameplay/Environment_Interactions/Metal_Cylinder_Roll"),
      OneShot(S::CementPour, "event:/Gameplay/Level_Specific_Interactions/Cement_Pour"),
      OneShot(S::CementMix, "event:/Gameplay/Level_Specific_Interactions/Cement_Mix"),
      OneShot(S::PageTear, "event:/Gameplay/Level_Specific_Interactions/Evil_Book_Page_Tear"),
      OneShot(S::PlaceBook, "event:/Gameplay/Level_Specific_Interactions/Place_Evil_Book"),
      OneShot(S::Applyglue, "event:/Gameplay/Level_Specific_Interactions/Apply_Glue"),
      OneShot(S::CircuitOff, "event:/Gameplay/Level_Specific_Interactions/Power_Circuit_Off"),
      OneShot(S::DoorUnlocking, "event:/Gameplay/Door_Unlocked"),
      OneShot(S::ChalkBoardFlip, "event:/Gameplay/Level_Specific_Interactions/Chalkboard_Flip"),
      OneShot(S::CarSound, "event:/Gameplay/Level_Specific_Interactions/Car_Start"),
      OneShot(S::CarSoundOff, "event:/Gameplay/Level_Specific_Interactions/Car_Stop"),
      OneShot(S::BonetOpeningsound, "event:/Gameplay/Level_Specific_Interactions/CarHood_Open"),
      OneShot(S::BonetClosingsound, "event:/Gameplay/Level_Specific_Interactions/CarHood_Close"),
      OneShot(S::SecretDoor, "event:/Gameplay/Environment_Interactions/Secret_Revolving_Door"),
      OneShot(S::EnergyConsume, "event:/Gameplay/Energy_Consumed"),
      OneShot(S::EvilSkullSound, "event:/Gameplay/Environment_Interactions/Evil_Skull"),
      OneShot(S::LiftDoorOpenSound, "event:/Gameplay/Environment_Interactions/Elevator_Open"),
      OneShot(S::EnemyFootStepSound, "event:/Gameplay/Dr_Footsteps"),
      OneShot(S::ElevatorCloseSound, "event:/Gameplay/Environment_Interactions/Elevator_Close"),
      OneShot(S::SkullHeadMoveSound, "event:/Gameplay/Environment_Interactions/Head_Move"),
      OneShot(S::CameraMoveSound, "event:/UI/Camera_Move"),
      OneShot(S::LiftFall, "event:/Gameplay/Elevator_Fall"),
      OneShot(S::CameraMoveBack, "event:/UI/Camera_Move_Out"),
      OneShot(S::DrIdleSound, "event:/VO_Dialgues/Idle_Longshot"),
      OneShot(S::MetalHangerSound, "event:/Gameplay/Environment_Interactions/Metal_Stand_Wobble"),
      OneShot(S::WoodenHangerSound, "event:/Gameplay/Environment_Interactions/Wooden_Stand_Wobble"),
      OneShot(S::ChasingDialogueSound, "event:/VO_Dialgues/Longshot_Chasing"),
      OneShot(S::MainGateSound, "event:/Gameplay/Level_Specific_Interactions/Metal_Gate_Open"),
      OneShot(S::LevelFailSound, "event:/UI/Level_Failed"),
      OneShot(S::DoorLockedSound, "event:/Gameplay/Door_Locked"),
      OneShot(S::WoodenTableFallSound, "event:/Gameplay/Environment_Interactions/Wooden_Table"),
      OneShot(S::AriDamage, "event:/VO_Dialgues/Ari_Damage"),
      OneShot(S::BearTrapSound, "event:/Gameplay/Environment_Interactions/Bear_Trap"),
      OneShot(S::GlassBrokenSound, "event:/Gameplay/Environment_Interactions/CB_Cover"),
      OneShot(S::PowerUpGrabSound, "event:/Gameplay/Buff_Potion_Sleep"),
      OneShot(S::TreasureOpen, "event:/UI/Treasure_Box_Open"),
      OneShot(S::SpeedFootSteps, "event:/Gameplay/Buff_Potion_SpeedSteps"),
      OneShot(S::ControlPanelLockSound, "event:/UI/Error"),
      OneShot(S::ControlPanelUnlockSound, "event:/Gameplay/ComputerLab_Unlocked"),
  };
}

// Writes a cue as state, kind and then just the fields that matter to it, so a failed comparison
// reads as words instead of raw bytes. MainMusicOn, for example, gives "MainMusicOn Emitter
// [mainMenuMusic On] [mainMenuMusic Play]". A field that is not printed here is not compared by
// the table test either, so a new field of SoundCue has to be added here to be covered.
std::string Describe(const SoundCue& cue) {
  std::string text = std::string(engine::EnumName(cue.state)) + " " + std::string(engine::EnumName(cue.kind));
  // The path is printed whenever there is one, whatever the kind, so a path left on a silent or
  // behaviour row makes the texts differ.
  if (!cue.eventPath.empty()) text += " " + cue.eventPath;
  // The brackets keep neighbouring steps apart, and a cue without steps adds nothing.
  for (const SoundCueStep& step : cue.steps) {
    text += " [" + std::string(engine::EnumName(step.emitter)) + " " + std::string(engine::EnumName(step.kind));
    // std::to_string prints six decimals, so two values that differ by less than that can give the
    // same text. The values in the list are whole numbers, which print without loss.
    if (step.kind == SoundStepKind::Set) text += " " + step.parameter + "=" + std::to_string(step.value);
    text += "]";
  }
  // Only these two kinds print the value. For other kinds a value in the content is ignored by the
  // comparison.
  if (cue.kind == SoundCueKind::Footstep || cue.kind == SoundCueKind::VoiceLine) text += " " + std::to_string(cue.value);
  // None adds nothing, so rows of other kinds do not end in a meaningless word, while a behaviour
  // set on the wrong kind of row still shows.
  if (cue.behaviour != CueBehaviour::None) text += " " + std::string(engine::EnumName(cue.behaviour));
  return text;
}

// Taking a span lets the same function describe the frozen vector and the rows of the live table.
// The result has one line for each row in the same order, and is empty for an empty table.
std::vector<std::string> Described(std::span<const SoundCue> rows) {
  std::vector<std::string> lines;
  for (const SoundCue& cue : rows) lines.push_back(Describe(cue));
  return lines;
}

// Guards against an accidental edit of the cue content: a changed path, number, step or row order
// makes the two lists of lines differ.
TEST(SoundCueContentTest, TheContentTableIsTheOneTheGamePlayedBefore) {
  const std::vector<SoundCue> frozen = FrozenRows();
  // Checks the expected list before it is used. A row dropped here and in the content together
  // would leave both sides equal, and the fixed count catches that. Being an assertion, it ends
  // the test before the comparison.
  ASSERT_EQ(frozen.size(), 237u);
  // Two vectors of strings are equal when they have the same length and the same text at each
  // position, so missing and surplus rows fail as well as changed ones.
  EXPECT_EQ(Described(SoundCueTable::Rows()), Described(frozen));
}

/// A content root holding only a cue file with the given text.
class CueFileTest : public ::testing::Test {
 protected:
  // Writes the text as the cue file of the temporary root and loads it the way a real content root
  // is loaded. The rows are returned by value, while the messages end up in the log member, so a
  // test can check both after a single call.
  std::vector<SoundCue> ReadText(std::string_view text) {
    // An output file stream does not create folders, so without this the write would fail silently
    // and the test would see a missing file instead of its text.
    std::filesystem::create_directories(root / "audio");
    // The stream is a temporary that closes at the end of this statement. That flushes the text to
    // disk before Read opens the file on the next line.
    std::ofstream(root / std::string(SoundCueTable::kFile)) << text;
    return SoundCueTable::Read(root.Path());
  }
  // GoogleTest makes a new fixture object for each test, so a cue file written by one test is not
  // there for the next.
  engine::test::TempFolder root;
  // The capture is a member, so it is already in place when the test body starts and picks up what
  // Read logs. The exact counts below also depend on it starting afresh for each test.
  engine::Log::Capture log;
};

// ReadText is not called here, so the root has no cue file at all. The result is an empty table,
// not an exception, and the log has to name the file and say what follows from its loss.
TEST_F(CueFileTest, AMissingFileIsOneErrorLineAndSilence) {
  EXPECT_TRUE(SoundCueTable::Read(root.Path()).empty());
  EXPECT_EQ(log.Count("audio/SoundCues.json: cannot read"), 1u);
  // Each text has to turn up exactly once, so a loader that repeated its complaint for every state
  // would fail.
  EXPECT_EQ(log.Count("no sound state plays anything"), 1u);
}

// A syntax error gives up the whole table, unlike a bad row in well-formed JSON, which costs just
// that row.
TEST_F(CueFileTest, TextThatIsNoJsonNamesTheLine) {
  EXPECT_TRUE(ReadText("{\n  \"cues\": [\n    {\"state\": \"Jump\",,}\n  ]\n}\n").empty());
  // This has to be an assertion: the message of the next check calls Lines().front(), which needs
  // at least one captured line.
  ASSERT_EQ(log.Count("audio/SoundCues.json: "), 1u);
  EXPECT_EQ(log.Count("line 3"), 1u) << log.Lines().front();
}

// Six rows go in and two come out. Rows 0 and 5 are good, row 1 names an unknown state, row 2 has
// text where a number belongs, row 3 has a field SoundCue does not know, and row 4 repeats the
// state of row 0. The good row at the end shows that loading carries on after each bad one.
TEST_F(CueFileTest, ABrokenOrRepeatedRowIsLeftOutAndTheOthersLoad) {
  const std::vector<SoundCue> rows = ReadText(R"({ "cues": [
    {"state": "Jump", "kind": "OneShot", "eventPath": "event:/Gameplay/Player_Jump"},
    {"state": "NoSuchState", "kind": "Silent"},
    {"state": "Grass", "kind": "Footstep", "value": "five"},
    {"state": "Throw", "kind": "OneShot", "eventPath": "event:/Gameplay/Player_Throw", "volume": 1},
    {"state": "Jump", "kind": "Silent"},
    {"state": "Level2_MixthisChemicals_23", "kind": "VoiceLine"}
  ] })");
  // The rows are indexed right below, so a wrong count has to stop the test here.
  ASSERT_EQ(rows.size(), 2u);
  // The first row for a state wins. Had the later Silent row replaced it, this text would have no
  // event path. It also pins the format Describe gives to a one-shot.
  EXPECT_EQ(Describe(rows[0]), "Jump OneShot event:/Gameplay/Player_Jump");
  // Left-out rows leave no gap, so the entry at index 5 of the file becomes index 1 of the result.
  EXPECT_EQ(rows[1].state, SoundState::Level2_MixthisChemicals_23);
  // The row in the file gives no value, so the loader takes it from the state name: Level2 with
  // the ending 23 becomes 2.3. The float comparison allows for 2.3 having no exact binary form.
  EXPECT_FLOAT_EQ(rows[1].value, 2.3f);
  // The index in the messages counts from zero and refers to the place in the file, not in the
  // result, so cues[1] is the second row written above.
  EXPECT_EQ(log.Count("cues[1]: the row is left out"), 1u);
  EXPECT_EQ(log.Count("cues[1]: state: \"NoSuchState\" is not a"), 1u);
  // The number is not guessed from the word "five", and the row is not kept with a default of 0.
  EXPECT_EQ(log.Count("cues[2]: value: expected"), 1u);
  // An unknown field costs the whole row even though the state, kind and path are fine, so a
  // misspelt field name cannot go unnoticed.
  EXPECT_EQ(log.Count("cues[3]: SoundCue has no field \"volume\""), 1u) << ::testing::PrintToString(log.Lines());
  // The repeated row is valid by itself, so it gets a message of its own that names the state and
  // not a field.
  EXPECT_EQ(log.Count("cues[4]: a second row for Jump is left out"), 1u);
}

// This text is valid JSON, so the parser has nothing to report. The loader itself has to notice
// that the list is called "rows" and not "cues", and say so instead of quietly returning an empty
// table.
TEST_F(CueFileTest, AFileWithoutACueListSaysSo) {
  EXPECT_TRUE(ReadText(R"({ "rows": [] })").empty());
  EXPECT_EQ(log.Count("audio/SoundCues.json: no \"cues\" list"), 1u);
}

}  // namespace
}  // namespace game
