/*
 * Checks how banks files are read into event descriptions and how an event picks one of its
 * sounds. The banks are loaded from text with a folder and a name: the folder is put before each
 * sound's file, and the name appears in messages. Faults in the file as a whole make loading fail,
 * while a fault in one event drops only that event. The descriptions found are then asked for
 * sounds and pitches directly, without any audio being played.
 */
#include "platform/services/audio/AudioBanks.h"

#include <gtest/gtest.h>

#include <string>

#include "TestBanks.h"
#include "platform/Log.h"

namespace engine {
namespace {

// The table compares the plain fields of four events, and the checks after it cover values worked
// out during loading.
TEST(AudioBanksTest, ReadsEventsWithTheirBusesSoundsAndParameters) {
  AudioBanks banks;
  ASSERT_TRUE(banks.LoadText(audio_testing::kBanks, "/game/audio", "banks.json"));
  EXPECT_EQ(banks.size(), 6u);
  EXPECT_EQ(banks.buses(), (std::vector<std::string>{"bus:/SFX", "bus:/BGM", "bus:/VO"}));

  struct Case {
    const char* path;
    const char* bus;
    float volume;
    bool loop;
    size_t sounds;
    const char* firstSound;
    double firstLength;
  };
  const Case cases[] = {
      {"event:/UI/Select_button", "bus:/SFX", 0.5f, false, 1, "/game/audio/ui/select.wav", 0.1},
      {"event:/Music/MainMenu", "bus:/BGM", 1, true, 1, "/game/audio/music/menu.ogg", 0},
      {"event:/Gameplay/Footsteps", "bus:/SFX", 1, false, 3, "/game/audio/steps/concrete.wav", 0.3},
      {"event:/Snapshots/Pause", "bus:/", 1, true, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto e = banks.Find(c.path);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->bus, c.bus);
    EXPECT_FLOAT_EQ(e->volume, c.volume);
    EXPECT_EQ(e->loop, c.loop);
    ASSERT_EQ(e->sounds.size(), c.sounds);
    // The snapshot event has no sounds, so there is no first one to look at.
    if (c.firstSound) {
      EXPECT_EQ(e->sounds[0].file, c.firstSound);
      EXPECT_DOUBLE_EQ(e->sounds[0].length, c.firstLength);
    }
  }
  EXPECT_EQ(banks.Find("event:/UI/Unknown"), nullptr);

  // Sounds without a value count up from the variant parameter's minimum; a sound's own
  // length wins over the event's.
  auto steps = banks.Find("event:/Gameplay/Footsteps");
  // The minimum is 1, so the three sounds get the values 1, 2 and 3.
  EXPECT_FLOAT_EQ(steps->sounds[2].value, 3);
  auto vo = banks.Find("event:/VO/Levelwise");
  EXPECT_FLOAT_EQ(vo->sounds[1].value, 1.1f);
  EXPECT_DOUBLE_EQ(vo->sounds[3].length, 4);
  auto threat = banks.Find("event:/Gameplay/Threat");
  ASSERT_EQ(threat->parameters.size(), 1u);
  EXPECT_FLOAT_EQ(threat->parameters[0].defaultValue, 10);
  // The pitch is worked out from the parameter's value, here 1.25 for 7.5.
  EXPECT_FLOAT_EQ(threat->parameters[0].PitchOf(7.5f), 1.25f);
}

TEST(AudioBanksTest, SelectsTheSoundNearestTheVariantValue) {
  AudioBanks banks;
  ASSERT_TRUE(banks.LoadText(audio_testing::kBanks, "/a", "banks.json"));
  // These hold the descriptions for the whole test, as the table below keeps only plain pointers
  // to them.
  auto steps = banks.Find("event:/Gameplay/Footsteps");
  auto vo = banks.Find("event:/VO/Levelwise");
  struct Case {
    const AudioEventDescription* event;
    float value;
    int sound;
  };
  const Case cases[] = {
      {steps.get(), 1, 0}, {steps.get(), 2, 1},   {steps.get(), 3, 2},  {steps.get(), 9, 2},
      {steps.get(), -4, 0}, {vo.get(), 1.1f, 1}, {vo.get(), 1.14f, 1}, {vo.get(), 1.2f, 2},
      {vo.get(), 2, 3},     {vo.get(), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event->path + " = " + std::to_string(c.value));
    EXPECT_EQ(c.event->SelectSound({c.value}), c.sound);
  }
}

// Rows that load pair a faulty event with a good "event:/Ok", to show that the fault costs only
// its own event. The first three rows have no usable events object, so loading returns false and
// leaves the banks empty. Each message names the place of the fault, down to "parameters.P.pitch"
// or "sounds[0]", so that the author of a file can find it.
TEST(AudioBanksTest, RejectsBadFilesAndSkipsBadEventsWithAMessage) {
  struct Case {
    const char* what;
    const char* json;
    bool loads;
    const char* message;
  };
  const Case cases[] = {
      {"not json", "{\"events\": ", false, "[error] [audio] t.json: not valid JSON"},
      {"not an object", "[1, 2]", false, "[error] [audio] t.json: a banks file is an object"},
      {"no events", "{\"buses\": []}", false, "\"events\" must be an object"},
      {"volume not a number", R"({"events": {"event:/A": {"volume": "loud"}, "event:/Ok": {}}})", true,
       "[warning] [audio] t.json: event:/A: \"volume\" must be a number"},
      {"negative volume", R"({"events": {"event:/A": {"volume": -1}, "event:/Ok": {}}})", true,
       "event:/A: \"volume\" must not be negative"},
      {"loop not a bool", R"({"events": {"event:/A": {"loop": 1}, "event:/Ok": {}}})", true,
       "event:/A: \"loop\" must be true or false"},
      {"min above max", R"({"events": {"event:/A": {"parameters": {"P": {"min": 3, "max": 1}}}, "event:/Ok": {}}})",
       true, "event:/A: \"parameters.P\" has min above max"},
      {"unknown effect",
       R"({"events": {"event:/A": {"parameters": {"P": {"selects": "colour"}}}, "event:/Ok": {}}})", true,
       "\"parameters.P.selects\" must be \"variant\" or \"pitch\""},
      {"bad pitch pair",
       R"({"events": {"event:/A": {"parameters": {"P": {"selects": "pitch", "pitch": [0, 1]}}}, "event:/Ok": {}}})",
       true, "\"parameters.P.pitch\" must be two positive numbers"},
      {"two variant parameters",
       R"({"events": {"event:/A": {"parameters": {"P": {"selects": "variant"}, "Q": {"selects": "variant"}}}, "event:/Ok": {}}})",
       true, "\"parameters.Q\" is a second variant parameter"},
      {"sound without file", R"({"events": {"event:/A": {"sounds": [{"value": 1}]}, "event:/Ok": {}}})", true,
       "event:/A: \"sounds[0]\" has no \"file\""},
      {"not an event path", R"({"events": {"A": {}, "event:/Ok": {}}})", true, "t.json: A is not an event path"},
      {"bus not a bus path", R"({"events": {"event:/A": {"bus": "SFX"}, "event:/Ok": {}}})", true,
       "event:/A: \"bus\" must be a bus path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioBanks banks;
    // The capture starts before loading, because the messages are logged during LoadText.
    Log::Capture log;
    EXPECT_EQ(banks.LoadText(c.json, "/a", "t.json"), c.loads);
    EXPECT_TRUE(log.Contains(c.message)) << (log.Lines().empty() ? "no log line" : log.Lines().front());
    if (c.loads) {
      // An event with a fault is left out whole, not kept with defaults in place of the bad field.
      EXPECT_EQ(banks.Find("event:/A"), nullptr);
      EXPECT_NE(banks.Find("event:/Ok"), nullptr);
    } else {
      EXPECT_EQ(banks.size(), 0u);
    }
  }
}

TEST(AudioBanksTest, AMissingFileIsAnError) {
  AudioBanks banks;
  Log::Capture log;
  // The path does not exist, so loading returns false and logs an error that names it.
  EXPECT_FALSE(banks.LoadFile("/nonexistent/banks.json"));
  EXPECT_TRUE(log.Contains("[error] [audio] cannot read the banks file /nonexistent/banks.json"));
}

}  // namespace
}  // namespace engine
