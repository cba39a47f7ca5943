/*
 * Checks the layer table in both directions, from name to number and back, and the bit masks built
 * from names, including what unknown names and numbers outside 0 to 31 give.
 */
#include "platform/Layers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LayersTest, NamesAndNumbersConvertBothWays) {
  Layers layers;
  EXPECT_EQ(layers.NameToLayer("Player"), Layers::kPlayer);
  EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), Layers::kIgnoreRaycast);
  EXPECT_EQ(layers.LayerToName(Layers::kUI), "UI");
  EXPECT_EQ(layers.NameToLayer("Enemy"), -1);
  EXPECT_EQ(layers.NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
  EXPECT_EQ(layers.LayerToName(32), "");
  EXPECT_EQ(layers.LayerToName(-1), "");

  EXPECT_TRUE(layers.Define(9, "Enemy"));
  EXPECT_EQ(layers.NameToLayer("Enemy"), 9);
  EXPECT_FALSE(layers.Define(32, "Beyond"));
  EXPECT_FALSE(layers.Define(10, ""));
}

TEST(LayersTest, MasksHoldOneBitPerNamedLayer) {
  Layers layers;
  layers.Define(31, "Last");
  // Layer 8 alone gives 256.
  EXPECT_EQ(layers.GetMask("Player"), 1u << 8);
  EXPECT_EQ(layers.GetMask("Default", "Player", "Last"), 1u | (1u << 8) | (1u << 31));
  // An unknown name adds no bit, so the mask equals that of Player alone.
  EXPECT_EQ(layers.GetMask("Player", "Nowhere"), 1u << 8);
  EXPECT_EQ(Layers::Bit(-1), 0u);
  EXPECT_EQ(Layers::Bit(32), 0u);
}

}  // namespace
}  // namespace engine
