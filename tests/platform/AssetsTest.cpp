/*
 * Checks that the asset store keeps shared objects by path and type together, replaces on a
 * repeated Put, and frees on request what only the store still owns.
 */
#include "platform/Assets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

struct Mesh {
  int vertices = 0;
};
struct Clip {
  std::string name;
};

TEST(AssetsTest, AssetsAreKeyedByPathAndType) {
  Assets assets;
  assets.Put("props/chair", std::make_shared<Mesh>(Mesh{12}));
  // Same path but another type, so this adds a second entry instead of replacing the mesh.
  assets.Put("props/chair", std::make_shared<Clip>(Clip{"creak"}));
  ASSERT_NE(assets.Find<Mesh>("props/chair"), nullptr);
  EXPECT_EQ(assets.Find<Mesh>("props/chair")->vertices, 12);
  EXPECT_EQ(assets.Find<Clip>("props/chair")->name, "creak");
  EXPECT_EQ(assets.Find<Mesh>("props/table"), nullptr);
  EXPECT_EQ(assets.size(), 2u);

  assets.Put("props/chair", std::make_shared<Mesh>(Mesh{24}));
  EXPECT_EQ(assets.Find<Mesh>("props/chair")->vertices, 24) << "a second Put replaces";
  EXPECT_EQ(assets.size(), 2u);
}

TEST(AssetsTest, ReleaseUnusedFreesOnlyWhatNothingElseHolds) {
  Assets assets;
  auto held = std::make_shared<Mesh>(Mesh{3});
  std::weak_ptr<Mesh> dropped;
  {
    auto temporary = std::make_shared<Mesh>(Mesh{4});
    dropped = temporary;
    assets.Put("held", held);
    assets.Put("dropped", temporary);
  }
  // Leaving the block ended temporary, so the store was the last owner of that mesh. The other one
  // is still owned by held and stays.
  EXPECT_EQ(assets.ReleaseUnused(), 1u);
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(assets.Find<Mesh>("held"), held);
  EXPECT_EQ(assets.Find<Mesh>("dropped"), nullptr);
  EXPECT_EQ(assets.ReleaseUnused(), 0u);
}

}  // namespace
}  // namespace engine
