#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// Every kind of item: the profile balances, the tools the player owns a count of, and the items
/// found and carried in a level. A carried item's scene object is named exactly as its kind.
#define GAME_ITEM_TYPE_VALUES(X) \
  X(None, 0) X(Coins, 1) X(Hint, 2) X(Energy, 3) X(Hammer, 4) X(WireCutter, 5) X(Plier, 6)  \
  X(Saw, 7) X(BearTrap, 8) X(Crowbar, 9) X(LockPick, 10) X(Scissors, 11) X(PaperCutter, 12)  \
  X(Screwdriver, 13) X(ScrewdriverPlus, 14) X(Spade, 15) X(Rope, 16) X(MasterKeyRed, 17)  \
  X(Gloves, 18) X(Firecracker, 19) X(Glue, 20) X(ItchingPowder, 21) X(Salt, 22) X(MatchBox, 23)  \
  X(Vinegar, 24) X(Cake, 25) X(Pin, 26) X(Paint, 27) X(LiquidSoap, 28) X(CookingOil, 29)  \
  X(DuctTape, 30) X(KerosineOil, 31) X(SleepingPills, 32) X(Waterbucket, 33) X(ChemicalRed, 34)  \
  X(ChemicalOrange, 35) X(PipeRanch, 36) X(ScrewRanch, 37) X(MasterKeyBlue, 38)  \
  X(MasterKeyGreen, 39) X(Spider, 40) X(GiftBox, 41) X(RedBeaker, 42) X(GreenBeaker, 43)  \
  X(SerumX, 44) X(InkBottle, 45) X(StoneSlabRed, 46) X(StoneSlab, 47) X(Napkin, 48)  \
  X(BlueCard, 49) X(RedCard, 50) X(GreenChip, 51) X(RedChip, 52) X(SoupBowl, 53) X(Spon, 54)  \
  X(CementPack, 55) X(EvilBook, 56) X(Book, 57) X(FunnyPages, 58) X(OilBottle, 59) X(H2SO4, 60)  \
  X(WaterBottle, 61) X(Chimney, 62) X(HandWashBottle, 63) X(AriGlasses, 64)
ENGINE_ENUM(ItemType, int32_t, GAME_ITEM_TYPE_VALUES)

}  // namespace game
