/*
 * Holds the rules for operating interactive objects as two constant tables and answers lookups on
 * them. One table gives what surrounds an operation of a kind: waiting, cues and a fallback state.
 * The other gives the pairs of states between which a kind moves. A caller fetches the kind's
 * entry, plays the clip of the current state, then looks up the pair holding that state to learn
 * the next one. The tables are never changed, so the lookups have no order of their own and share
 * no mutable state.
 */
#include "gameplay/InteractableKinds.h"

#include "gameplay/GameplayTunables.h"

namespace game {
namespace {

using S = AnimationState;
using K = AnimationObject;
using C = SoundState;

// Pointers to members, not values: the table records which tunable applies, and the seconds are
// read from the loaded tuning when the object is operated. Static initialisation of the table
// therefore does not touch the content document.
constexpr double ObjectsTuning::*kDoor = &ObjectsTuning::doorCloseDelaySeconds;
constexpr double ObjectsTuning::*kBookRack = &ObjectsTuning::bookRackCloseDelaySeconds;

// One entry per kind, since the lookup stops at the first match. A fallback of None clears the
// state, so that the next looked-at name is accepted again; a kind without a fallback, such as
// Giftbox, keeps a state that no pair holds. Cues placed here sound on every operation of the kind
// whichever way it moves, as with Lamp, while cues for one direction belong in the pairs below.
const InteractableKind kKinds[] = {
    {.kind = K::DoubleDoor, .waitsForClip = true, .otherwise = S::None},
    {.kind = K::SingleDoor, .waitsForClip = true, .otherwise = S::None},
    {.kind = K::Window, .waitsForClip = true, .otherwise = S::None},
    {.kind = K::BigWindow, .waitsForClip = true, .otherwise = S::None},
    {.kind = K::Giftbox, .waitsForClip = true},
    {.kind = K::BlueBook, .waitsForClip = true, .otherwise = S::None},
    {.kind = K::CoffeeMachine, .after = {C::CoffeeMachineOn}, .otherwise = S::CoffeeMachineOn},
    {.kind = K::DrawingBoard, .otherwise = S::DrawingBoardTurnOn},
    {.kind = K::BathRoom, .after = {C::Bathtubvalve}},
    {.kind = K::Lamp, .after = {C::Lamp}},
    {.kind = K::BasinTab, .after = {C::KitchenSinkOnOff}},
    {.kind = K::Basement, .after = {C::FountainSound}},
    {.kind = K::Mug, .before = {C::PencilCup}},
    {.kind = K::Glass, .after = {C::MagnificationGlass}},
    {.kind = K::File, .after = {C::BlueFolder}},
    {.kind = K::Checker, .before = {C::ChessMove}},
    {.kind = K::Role, .before = {C::PaperScrollRoll}},
    {.kind = K::Bin, .after = {C::MetalCylinder}},
    {.kind = K::PageBook, .before = {C::PaperfloorMovement}},
    {.kind = K::Cooker, .after = {C::CookingPot}},
    {.kind = K::Vas, .after = {C::VaseWebble}},
    {.kind = K::BrownChair, .before = {C::ChairSlide}},
    {.kind = K::SwitchBoard, .after = {C::Elevator}},
    {.kind = K::CircuitEnv, .after = {C::CircuitOff}},
    {.kind = K::GlassBroken, .after = {C::GlassBrokenSound}},
};

// Short rows fill kind, a, b, toB and toA by position, so an empty pair of braces in fourth place
// means no cue towards b. Example of a one-way row: a window in WindowOpenInside moves to
// WindowCloseInside; when operated again, that state matches no row, and the kind's fallback sets
// None. Example of a two-way row: LampLightOn moves to LampLightOff and the next operation moves
// it back. A new state needs a clip of exactly the same name, because the state's name selects the
// clip.
const InteractableToggle kToggles[] = {
    // Doors open their portal and close by themselves; the closing state then starts again from the name.
    {.kind = K::DoubleDoor, .a = S::DoubleDoor_OpenInside, .b = S::DoubleDoor_CloseInside, .oneWay = true, .portal = true,
     .selfClose = kDoor},
    {.kind = K::DoubleDoor, .a = S::DoubleDoor_OpenOutside, .b = S::DoubleDoor_CloseOutside, .oneWay = true, .portal = true,
     .selfClose = kDoor},
    {.kind = K::SingleDoor, .a = S::SingleDoor_OpenInside, .b = S::SingleDoor_CloseInside, .oneWay = true, .portal = true,
     .selfClose = kDoor},
    {.kind = K::SingleDoor, .a = S::SingleDoor_OpenOutside, .b = S::SingleDoor_CloseOutside, .oneWay = true, .portal = true,
     .selfClose = kDoor},
    {K::Drawer, S::DrawerOpen1, S::DrawerClose1, {C::DrawerClose}, {C::DrawerOpen}},
    {K::Drawer, S::DrawerOpen2, S::DrawerClose2, {C::DrawerClose}, {C::DrawerOpen}},
    {K::Drawer, S::DrawerOpen3, S::DrawerClose3, {C::DrawerClose}, {C::DrawerOpen}},
    {K::Drawer, S::DrawerOpen4, S::DrawerClose4, {C::DrawerClose}, {C::DrawerOpen}},
    {K::Drawer, S::DrawerOpen5, S::DrawerClose5, {C::DrawerClose}, {C::DrawerOpen}},
    {K::Drawer, S::DrawerOpen6, S::DrawerClose6, {C::DrawerClose}, {C::DrawerOpen}},
    {K::Drawer, S::DrawerOpen7, S::DrawerClose7, {C::DrawerClose}, {C::DrawerOpen}},
    {.kind = K::Window, .a = S::WindowOpenInside, .b = S::WindowCloseInside, .oneWay = true},
    {.kind = K::Window, .a = S::WindowOpenOutside, .b = S::WindowCloseOutside, .oneWay = true},
    // The big window swings back and forth on its left side only.
    {K::BigWindow, S::BigWindowCloseLeft, S::BigWindowOpenLeft},
    {K::TV, S::TvOn, S::TvClose, {}, {C::TVOff}},
    {K::BathRoom, S::BathtabOn, S::BathtabOff},
    {K::Lamp, S::LampLightOn, S::LampLightOff},
    {K::CamMachine, S::CamMachineOn, S::CamMachineOff, {C::FanOff, C::Lamp}, {C::FanOn, C::Lamp}},
    {K::Giftbox, S::GiftBox_Open, S::GiftBox_Close},
    {K::MicrowaveDoor, S::MicrowaveOpen, S::MicrowaveClose},
    {K::Faucet, S::FaucetOn, S::FaucetOff},
    {K::Fridge, S::FridgeOpen, S::FridgeClose, {C::FridgeClose}, {C::FridgeOpen}},
    {K::Fan, S::FanOn, S::FanOff, {}, {C::FanOn, C::Lamp}},
    {K::Stove, S::StoveOn, S::StoveOff},
    {K::BasinTab, S::BasinTabOn1, S::BasinTabOff1},
    {K::BasinTab, S::BasinTabOn2, S::BasinTabOff2},
    {K::Holograph, S::HolographOn, S::HolographOff, {C::HologramOff}, {C::HologramOn}},
    {K::Circuit, S::Screen_turn_off, S::None},
    {K::Bonnet, S::BonnetOpening, S::BonnetClosing, {C::BonetClosingsound}, {C::BonetOpeningsound}},
    {K::RotateMachine, S::RotateMachineOn, S::RotateMachineOff},
    {K::Mug, S::MugDrop, S::None},
    {K::Mug, S::MugDrop1, S::None},
    // Checker six has no pair: it replays its clip.
    {K::Checker, S::Checker1MoveForward, S::Checker1MoveBack},
    {K::Checker, S::Checker2MoveForward, S::Checker2MoveBack},
    {K::Checker, S::Checker3MoveForward, S::Checker3MoveBack},
    {K::Checker, S::Checker4MoveForward, S::Checker4MoveBack},
    {K::Checker, S::Checker5MoveForward, S::Checker5MoveBack},
    {K::Checker, S::Checker7MoveForward, S::Checker7MoveBack},
    {K::Checker, S::Checker8MoveForward, S::Checker8MoveBack},
    {K::Checker, S::Checker9MoveForward, S::Checker9MoveBack},
    {K::Checker, S::Checker10MoveForward, S::Checker10MoveBack},
    {K::Checker, S::Checker11MoveForward, S::Checker11MoveBack},
    {K::Checker, S::Checker12MoveForward, S::Checker12MoveBack},
    {K::Checker, S::Checker13MoveForward, S::Checker13MoveBack},
    {K::Checker, S::Checker14MoveForward, S::Checker14MoveBack},
    {K::Radio, S::RadioOn, S::RadioOff, {C::RadioOn}, {C::RadioOff}},
    {K::Role, S::RoleScrollDown, S::RoleScrollBack, {C::PaperScrollRoll}, {C::PaperScrollRoll}},
    {K::Hanger, S::Hanger1Move, S::Hanger1Move, {C::MetalHangerSound}},
    {K::Hanger, S::Hanger2Move, S::Hanger2Move, {C::WoodenHangerSound}},
    {K::Hanger, S::Hanger3Drop, S::Hanger3Move, {C::WoodenStand}, {C::WoodenStand}},
    {K::Bin, S::Bin2Move, S::Bin2MoveBack},
    {K::RedBooks, S::Books2Move, S::None, {C::BookSlide}},
    {K::RedBooks, S::Books3Move, S::None},
    {K::RedBooks, S::Books4Move, S::None, {C::BookRemoveDrop}},
    {K::RedBooks, S::Books5Move, S::Books5Move, {C::BooksTwirl}},
    {K::RedBooks, S::Books8Move, S::Books8MoveBack},
    {K::RedBooks, S::Books15Move, S::None},
    {K::RedBooks, S::Books18Move, S::None},
    {K::RedBooks, S::Books19Move, S::None, {C::BookRemoveDrop}},
    {K::RedBooks, S::Books20Move, S::None, {C::BookRemoveDrop}},
    {K::RedBooks, S::Books21Move, S::None, {C::BookMove}},
    {K::RedBooks, S::Books22Move, S::None, {C::BooksTwirl}},
    {K::RedBooks, S::Books23Move, S::None, {C::BookRemoveDrop}},
    {K::RedBooks, S::Books24Move, S::None, {C::BookMove}},
    {K::RedBooks, S::Books25Move, S::None, {C::BookSlide}},
    {K::PageBook, S::BookPage1Move, S::None},
    {K::PageBook, S::BookPage4Move, S::None},
    {K::Jar, S::Jar1LidMove, S::Jar1LidMoveBack, {C::JarClose}, {C::JarOpen}},
    {K::Jar, S::Jar2LidMove, S::Jar2LidMoveBack, {C::JarClose}, {C::JarOpen}},
    {K::Jar, S::Jar3LidMove, S::Jar3LidMoveBack, {C::JarClose}, {C::JarOpen}},
    {K::Jar, S::Jar4LidMove, S::Jar4LidMoveBack, {C::JarClose}, {C::JarOpen}},
    {K::Lab, S::LabSphereBubbles, S::LabSphereBubbles, {C::BubblesSound}},
    {K::Lab, S::LabCircleMove, S::LabCircleMove, {C::GlassTubeMovement}},
    {K::Lab, S::LabCircle1Move, S::LabCircle1Move, {C::GlassTubeMovement}},
    {K::Lab, S::LabCircle2Move, S::LabCircle2Move, {C::GlassTubeMovement}},
    {K::BrownChair, S::ChairMove, S::ChairMoveBack},
    {K::FramePicture, S::PictureMove, S::None},
    {K::SwitchBoard, S::KitchenBulbOn, S::KitchenBulbOff},
    {K::SkullFace, S::SkullMove, S::SkullMove, {C::EvilSkullSound}},
    {K::SkullFace, S::FaceMove, S::FaceMoveBack, {C::SkullHeadMoveSound}, {C::SkullHeadMoveSound}},
    {K::BrokenTable, S::TableMove, S::None, {C::WoodenTableFallSound}},
    {.kind = K::BlueBook, .a = S::BlueBookRackOpen, .b = S::BlueBookRackClose, .toB = {C::SecretDoor}, .portal = true,
     .selfClose = kBookRack},
    {K::BoxBasement, S::BoxMove, S::None},
    {K::CircuitEnv, S::CircuitOffEnv, S::None},
    {K::GlassBroken, S::GlassBroken, S::None},
};

}  // namespace

// A linear search that returns a copy. Drawer, for instance, has no entry and gets one with
// nothing but the kind set: no waiting, no surrounding cues and no fallback, so its behaviour
// comes from its pairs alone.
InteractableKind InteractableKindOf(AnimationObject kind) {
  for (const InteractableKind& entry : kKinds)
    if (entry.kind == kind) return entry;
  return {.kind = kind};
}

// Searches the whole table for a starting state before it considers any ending state, so a match
// on `a` wins over a match on `b` wherever the rows stand. Hanger1Move is both ends of its row and
// is therefore reported as forward. `forward` is written only when a row is found, so the caller
// has to test the returned pointer first. The pointer refers to the constant table and stays
// valid.
const InteractableToggle* FindInteractableToggle(AnimationObject kind, AnimationState state, bool& forward) {
  for (const InteractableToggle& row : kToggles) {
    if (row.kind == kind && row.a == state) {
      forward = true;
      return &row;
    }
  }
  // None is excluded because many rows use it as an ending that means "read the name again".
  // Without that test, a Mug in state None would match the MugDrop row backwards and be put into
  // MugDrop.
  for (const InteractableToggle& row : kToggles) {
    if (row.kind == kind && !row.oneWay && row.b == state && row.b != AnimationState::None) {
      forward = false;
      return &row;
    }
  }
  return nullptr;
}

// Asks about the kind and not about a state, because the closing state of a one-way door belongs
// to no row that FindInteractableToggle returns, yet its portal still has to be closed. True for
// DoubleDoor, SingleDoor and BlueBook.
bool HasPortal(AnimationObject kind) {
  for (const InteractableToggle& row : kToggles)
    if (row.kind == kind && row.portal) return true;
  return false;
}

}  // namespace game
