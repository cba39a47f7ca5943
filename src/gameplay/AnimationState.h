/*
 * Defines the playable states as one list of name and number pairs, from 0 to 189 without a gap,
 * and builds the enum from it. Many states come in pairs for the two directions of a movement,
 * such as FridgeOpen 21 and FridgeClose 22, but others, such as Books1Move, have no way back. Some
 * names also occur in AnimationObject with another number: DoorBell is 11 here and 7 there, Pin is
 * 180 here and 59 there. A value must therefore not be cast from one enum to the other; the names
 * are what they share.
 */
#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// The clip an interactive object plays next. Each name is also the name of a clip in the
/// object's clip player, and an object the player looks at is named after the state it starts in.
#define GAME_ANIMATION_STATE_VALUES(X) \
  X(None, 0) X(DoubleDoor_OpenInside, 1) X(DoubleDoor_CloseInside, 2) X(DoubleDoor_OpenOutside, 3) \
  X(DoubleDoor_CloseOutside, 4) X(SingleDoor_OpenInside, 5) X(SingleDoor_CloseInside, 6) X(SingleDoor_OpenOutside, 7) \
  X(SingleDoor_CloseOutside, 8) X(Pickup, 9) X(Throw, 10) X(DoorBell, 11) \
  X(EnergyDrink, 12) X(HintCollect, 13) X(GiftBox_Open, 14) X(GiftBox_Close, 15) \
  X(MicrowaveOn, 16) X(MicrowaveOpen, 17) X(MicrowaveClose, 18) X(FaucetOn, 19) \
  X(FaucetOff, 20) X(FridgeOpen, 21) X(FridgeClose, 22) X(StoveOn, 23) \
  X(StoveOff, 24) X(BasinTabOn1, 25) X(BasinTabOff1, 26) X(BasinTabOn2, 27) \
  X(BasinTabOff2, 28) X(BathtabHot, 29) X(GeyserHot, 30) X(DrawerOpen1, 31) \
  X(DrawerOpen2, 32) X(DrawerOpen3, 33) X(DrawerOpen4, 34) X(DrawerOpen5, 35) \
  X(DrawerOpen6, 36) X(DrawerOpen7, 37) X(DrawerClose1, 38) X(DrawerClose2, 39) \
  X(DrawerClose3, 40) X(DrawerClose4, 41) X(DrawerClose5, 42) X(DrawerClose6, 43) \
  X(DrawerClose7, 44) X(WindowOpenInside, 45) X(WindowCloseInside, 46) X(WindowOpenOutside, 47) \
  X(WindowCloseOutside, 48) X(BigWindowCloseLeft, 49) X(BigWindowCloseRight, 50) X(BigWindowOpenLeft, 51) \
  X(BigWindowOpenRight, 52) X(TvOn, 53) X(TvClose, 54) X(CoffeeMachineOn, 55) \
  X(CoffeeMachineOff, 56) X(BathtabOn, 57) X(BathtabOff, 58) X(FanOn, 59) \
  X(FanOff, 60) X(LampLightOn, 61) X(LampLightOff, 62) X(HolographOn, 63) \
  X(HolographOff, 64) X(CamMachineOn, 65) X(CamMachineOff, 66) X(DrawingBoardTurnOn, 67) \
  X(CircuitOff, 68) X(Screen_turn_on, 69) X(Screen_turn_off, 70) X(CodeChange, 71) \
  X(BonnetOpening, 72) X(BonnetClosing, 73) X(RotateMachineOn, 74) X(RotateMachineOff, 75) \
  X(CodeRead, 76) X(OpenBasement, 77) X(MugDrop, 78) X(MugDrop1, 79) \
  X(GlassPickUp, 80) X(FileMove, 81) X(Checker1MoveForward, 82) X(Checker1MoveBack, 83) \
  X(Checker2MoveForward, 84) X(Checker2MoveBack, 85) X(Checker3MoveForward, 86) X(Checker3MoveBack, 87) \
  X(Checker4MoveForward, 88) X(Checker4MoveBack, 89) X(Checker5MoveForward, 90) X(Checker5MoveBack, 91) \
  X(Checker6MoveForward, 92) X(Checker6MoveBack, 93) X(Checker7MoveForward, 94) X(Checker7MoveBack, 95) \
  X(Checker8MoveForward, 96) X(Checker8MoveBack, 97) X(Checker9MoveForward, 98) X(Checker9MoveBack, 99) \
  X(Checker10MoveForward, 100) X(Checker10MoveBack, 101) X(Checker11MoveForward, 102) X(Checker11MoveBack, 103) \
  X(Checker12MoveForward, 104) X(Checker12MoveBack, 105) X(Checker13MoveForward, 106) X(Checker13MoveBack, 107) \
  X(Checker14MoveForward, 108) X(Checker14MoveBack, 109) X(RadioOn, 110) X(RadioOff, 111) \
  X(RoleScrollDown, 112) X(RoleScrollBack, 113) X(Hanger1Move, 114) X(Hanger2Move, 115) \
  X(Hanger3Drop, 116) X(Hanger3Move, 117) X(Bin1Move, 118) X(Bin2Move, 119) \
  X(Bin2MoveBack, 120) X(Books1Move, 121) X(Books2Move, 122) X(Books3Move, 123) \
  X(Books4Move, 124) X(Books5Move, 125) X(Books6Move, 126) X(Books7Move, 127) \
  X(Books8Move, 128) X(Books8MoveBack, 129) X(Books10Move, 130) X(Books11Move, 131) \
  X(Books12Move, 132) X(Books13Move, 133) X(Books15Move, 134) X(Books16Move, 135) \
  X(Books17Move, 136) X(Books18Move, 137) X(BookPage1Move, 138) X(BookPage4Move, 139) \
  X(CookerCoverMove, 140) X(LiftBellDown1, 141) X(LiftBellDown2, 142) X(ElevatorDoorCloseBasement, 143) \
  X(ElevatorDoorClose, 144) X(Jar1LidMove, 145) X(Jar2LidMove, 146) X(Jar3LidMove, 147) \
  X(Jar4LidMove, 148) X(LabSphereBubbles, 149) X(LabCircleMove, 150) X(LabCircle1Move, 151) \
  X(LabCircle2Move, 152) X(Books19Move, 153) X(VasMove, 154) X(Vas2Move, 155) \
  X(ChairMove, 156) X(ChairMoveBack, 157) X(PictureMove, 158) X(Picture1Move, 159) \
  X(Jar1LidMoveBack, 160) X(Jar2LidMoveBack, 161) X(Jar3LidMoveBack, 162) X(Jar4LidMoveBack, 163) \
  X(KitchenBulbOn, 164) X(KitchenBulbOff, 165) X(Books20Move, 166) X(Books21Move, 167) \
  X(Books22Move, 168) X(Books23Move, 169) X(Books24Move, 170) X(Books25Move, 171) \
  X(FaceMove, 172) X(FaceMoveBack, 173) X(SkullMove, 174) X(TableMove, 175) \
  X(ElevatorDoorOpen, 176) X(BlueBookRackOpen, 177) X(BlueBookRackClose, 178) X(MoveableLight, 179) \
  X(Pin, 180) X(Cake, 181) X(Salt, 182) X(BoxMove, 183) \
  X(CircuitOffEnv, 184) X(SpeedBooster, 185) X(SleepPortion, 186) X(EnergyUnlimited, 187) \
  X(GlassBroken, 188) X(VendingMachineButton, 189)

// Number arithmetic holds only inside some groups. DrawerOpen1 to DrawerOpen7 are 31 to 37, and
// each matching close is 7 higher, so DrawerOpen3 is 33 and DrawerClose3 is 40. Checker n moves
// forward at 80 + 2n and back one above: checker 5 has 90 and 91. The four jar lids move back 15
// above their first move, 145 and 160 for jar 1. The big window lists its closing states before
// its opening ones, and the book states are split over several ranges. A comment with two slashes
// inside the list would swallow the entries after it, since the backslashes join the lines first.
ENGINE_ENUM(AnimationState, int32_t, GAME_ANIMATION_STATE_VALUES)

}  // namespace game
