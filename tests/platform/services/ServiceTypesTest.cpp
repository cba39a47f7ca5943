/*
 * Checks that the service components can be built from content by type name. RegisterServiceTypes
 * fills a registry, a lookup by name yields the type's description, its create function makes the
 * component, and ReadField sets members by field name from content values. The members are then
 * read directly to confirm that the values arrived.
 */
#include "platform/services/ServiceTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../helpers/ReadField.h"
#include "platform/ContentValue.h"
#include "platform/TypeRegistry.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/services/video/VideoPlayer.h"

namespace engine {
namespace {

using test::ReadField;


TEST(ServiceTypesTest, ContentCreatesAndFillsTheServiceComponentsByName) {
  TypeRegistry registry;
  RegisterServiceTypes(registry);

  const TypeInfo* emitterType = registry.Find("AudioEmitter");
  ASSERT_NE(emitterType, nullptr);
  std::unique_ptr<Component> e = emitterType->create();
  // A cast to a reference throws std::bad_cast if create made some other type, which fails the
  // test.
  auto& emitter = dynamic_cast<AudioEmitter&>(*e);
  // ReadField is expected to return an empty string for an accepted value and a non-empty one for
  // a refused value.
  EXPECT_EQ(ReadField(*emitterType, emitter, "eventPath", {std::string("event:/Gameplay/Basement")}), "");
  EXPECT_EQ(ReadField(*emitterType, emitter, "playOnEnable", {true}), "");
  EXPECT_EQ(ReadField(*emitterType, emitter, "stopOnDisable", {false}), "");
  EXPECT_EQ(emitter.eventPath, "event:/Gameplay/Basement");
  EXPECT_TRUE(emitter.playOnEnable);
  EXPECT_FALSE(emitter.stopOnDisable);
  EXPECT_NE(emitterType->FindOperation("Play"), nullptr);

  const TypeInfo* playerType = registry.Find("VideoPlayer");
  ASSERT_NE(playerType, nullptr);
  std::unique_ptr<Component> p = playerType->create();
  auto& player = dynamic_cast<VideoPlayer&>(*p);
  EXPECT_EQ(ReadField(*playerType, player, "url", {std::string("LevelVideos/intro_1.mp4")}), "");
  EXPECT_EQ(ReadField(*playerType, player, "playbackSpeed", {0.5}), "");
  EXPECT_EQ(ReadField(*playerType, player, "timeUpdateMode", {std::string("UnscaledGameTime")}), "");
  EXPECT_EQ(ReadField(*playerType, player, "targetTexture", {std::string("Cinematic")}), "");
  EXPECT_EQ(player.url, "LevelVideos/intro_1.mp4");
  EXPECT_FLOAT_EQ(player.playbackSpeed, 0.5f);
  EXPECT_EQ(player.timeUpdateMode, VideoPlayer::TimeUpdateMode::UnscaledGameTime);
  // The enum field is set by name, and a name it does not accept must be reported.
  EXPECT_NE(ReadField(*playerType, player, "timeUpdateMode", {std::string("RealTime")}), "");
  EXPECT_NE(playerType->clone, nullptr);
}

}  // namespace
}  // namespace engine
