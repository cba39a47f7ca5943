/*
 * Defines the kinds of house object as one list of name and number pairs, from which ENGINE_ENUM
 * builds the enum. The numbers run from 0 to 68 without a gap.
 */
#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// What kind of house object an InteractableObjects is; selects how operating it behaves.
#define GAME_ANIMATION_OBJECT_VALUES(X) \
  X(None, 0) X(DoubleDoor, 1) X(SingleDoor, 2) X(Drawer, 3) X(Switch, 4) \
  X(SinglePickupObject, 5) X(DoublePickupObject, 6) X(DoorBell, 7) X(Window, 8) X(BigWindow, 9) \
  X(TV, 10) X(CoffeeMachine, 11) X(BathRoom, 12) X(Lamp, 13) X(CamMachine, 14) \
  X(Giftbox, 15) X(Microwave, 16) X(MicrowaveDoor, 17) X(Faucet, 18) X(Fridge, 19) \
  X(Fan, 20) X(Stove, 21) X(BasinTab, 22) X(Holograph, 23) X(ShowerTap, 24) \
  X(Geyser, 25) X(DrawingBoard, 26) X(Circuit, 27) X(Screen, 28) X(Bonnet, 29) \
  X(CodePage, 30) X(RotateMachine, 31) X(EnergyDrink, 32) X(HintCollect, 33) X(Basement, 34) \
  X(Mug, 35) X(Glass, 36) X(File, 37) X(Checker, 38) X(Radio, 39) \
  X(Role, 40) X(Hanger, 41) X(Bin, 42) X(RedBooks, 43) X(PageBook, 44) \
  X(Cooker, 45) X(LiftBell, 46) X(Elevator, 47) X(ElevatorMove, 48) X(Jar, 49) \
  X(Lab, 50) X(Vas, 51) X(BrownChair, 52) X(FramePicture, 53) X(SwitchBoard, 54) \
  X(SkullFace, 55) X(BrokenTable, 56) X(BlueBook, 57) X(BasementLight, 58) X(Pin, 59) \
  X(Cake, 60) X(Salt, 61) X(BoxBasement, 62) X(CircuitEnv, 63) X(SpeedBooster, 64) \
  X(SleepPortion, 65) X(EnergyUnlimited, 66) X(GlassBroken, 67) X(VendingMachine, 68)

// Each value is written out, so adding a kind as 69 leaves the others unchanged. The line before a
// new last entry needs a trailing backslash, or the macro ends early and the new entry falls
// outside it.
ENGINE_ENUM(AnimationObject, int32_t, GAME_ANIMATION_OBJECT_VALUES)

}  // namespace game
