#include "platform/services/ServiceTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ContentValue.h"
#include "platform/TypeRegistry.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/services/video/VideoPlayer.h"

namespace engine {
namespace {

// Reads one field of a component from a content value; the error, empty when it was read.
std::string Read(const TypeInfo& type, Component& target, const char* field, ContentValue value) {
  const FieldInfo* f = type.FindField(field);
  if (!f) return std::string("no field ") + field;
  std::string error;
  if (!f->read(&target, value, nullptr, error) && error.empty()) error = "failed";
  return error;
}

TEST(ServiceTypesTest, ContentCreatesAndFillsTheServiceComponentsByName) {
  TypeRegistry registry;
  RegisterServiceTypes(registry);

  const TypeInfo* emitterType = registry.Find("AudioEmitter");
  ASSERT_NE(emitterType, nullptr);
  std::unique_ptr<Component> e = emitterType->create();
  auto& emitter = dynamic_cast<AudioEmitter&>(*e);
  EXPECT_EQ(Read(*emitterType, emitter, "eventPath", {std::string("event:/Gameplay/Basement")}), "");
  EXPECT_EQ(Read(*emitterType, emitter, "playOnEnable", {true}), "");
  EXPECT_EQ(Read(*emitterType, emitter, "stopOnDisable", {false}), "");
  EXPECT_EQ(emitter.eventPath, "event:/Gameplay/Basement");
  EXPECT_TRUE(emitter.playOnEnable);
  EXPECT_FALSE(emitter.stopOnDisable);
  EXPECT_NE(emitterType->FindOperation("Play"), nullptr);

  const TypeInfo* playerType = registry.Find("VideoPlayer");
  ASSERT_NE(playerType, nullptr);
  std::unique_ptr<Component> p = playerType->create();
  auto& player = dynamic_cast<VideoPlayer&>(*p);
  EXPECT_EQ(Read(*playerType, player, "url", {std::string("LevelVideos/intro_1.mp4")}), "");
  EXPECT_EQ(Read(*playerType, player, "playbackSpeed", {0.5}), "");
  EXPECT_EQ(Read(*playerType, player, "timeUpdateMode", {std::string("UnscaledGameTime")}), "");
  EXPECT_EQ(Read(*playerType, player, "targetTexture", {std::string("Cinematic")}), "");
  EXPECT_EQ(player.url, "LevelVideos/intro_1.mp4");
  EXPECT_FLOAT_EQ(player.playbackSpeed, 0.5f);
  EXPECT_EQ(player.timeUpdateMode, VideoPlayer::TimeUpdateMode::UnscaledGameTime);
  EXPECT_NE(Read(*playerType, player, "timeUpdateMode", {std::string("RealTime")}), "");
  EXPECT_NE(playerType->clone, nullptr);
}

}  // namespace
}  // namespace engine
