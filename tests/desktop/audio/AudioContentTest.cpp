// The shipped audio project: content/audio/Banks.json and the sounds under it.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestSounds.h"
#include "desktop/audio/SdlMixerAudio.h"
#include "platform/Log.h"
#include "platform/services/audio/AudioBanks.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads the shipped banks twice: AudioBanks does the real load, and a plain JSON parse of the same
// file collects the event paths. The second list does not depend on the loader, so an event that
// the loader drops still shows up as a difference between the two.
class AudioContentTest : public ::testing::Test {
 protected:
  static fs::path BanksFile() { return fs::path(PRANKHOUSE_CONTENT_DIR) / "audio" / "Banks.json"; }

  void SetUp() override {
    // The capture has to exist before LoadFile so that the loader's own complaints are counted.
    // One warning or error fails the fixture even when the load itself succeeds.
    Log::Capture log;
    ASSERT_TRUE(banks.LoadFile(BanksFile()));
    EXPECT_EQ(log.Count("[warning]") + log.Count("[error]"), 0u) << (log.Lines().empty() ? "" : log.Lines()[0]);
    std::ifstream in(BanksFile());
    const auto doc = nlohmann::json::parse(in);
    for (const auto& [path, value] : doc.at("events").items()) paths.push_back(path);
  }

  AudioBanks banks;
  std::vector<std::string> paths;
};

TEST_F(AudioContentTest, EveryEventPlaysSoundsThatExistAndDecodeToTheirStatedLength) {
  ASSERT_EQ(banks.size(), paths.size()) << "an event was skipped";
  // Guards the loop below, which would pass without checking anything if the list of paths were
  // empty.
  ASSERT_GT(paths.size(), 100u);
  // Must come before the mixer: it sets the environment variable SDL reads when the device opens.
  // Being declared first, it is also destroyed last, after the mixer is gone.
  mixer_testing::DummyDriver driver;
  SdlMixerAudio mixer;
  ASSERT_TRUE(mixer.available());
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  // Chunks are held in the device's format, so their byte length only becomes a time through the
  // opened spec. At 44100 Hz, stereo, 16 bits, this gives 44100 * 2 * 16 / 8 = 176400 bytes per
  // second, and the 0.02 s tolerance below is 3528 bytes.
  const double bytesPerSecond = frequency * channels * SDL_AUDIO_BITSIZE(format) / 8.0;
  const std::set<std::string> buses(banks.buses().begin(), banks.buses().end());
  EXPECT_EQ(buses, (std::set<std::string>{"bus:/SFX", "bus:/BGM", "bus:/VO"}));

  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    const auto event = banks.Find(path);
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(buses.count(event->bus)) << event->bus;
    if (event->sounds.empty()) {
      // Only a state (a mix snapshot) may be silent, and it must hold until stopped.
      EXPECT_EQ(path.rfind("event:/Snapshots/", 0), 0u);
      EXPECT_TRUE(event->loop);
    }
    for (const auto& sound : event->sounds) {
      ASSERT_TRUE(fs::is_regular_file(sound.file)) << sound.file;
      // Pitch 1 asks for the sound at its natural speed. Another pitch would change the chunk's
      // length and break the comparison with the stated one.
      Mix_Chunk* chunk = mixer.ChunkFor(sound.file, 1);
      ASSERT_NE(chunk, nullptr) << sound.file;
      EXPECT_NEAR(chunk->alen / bytesPerSecond, sound.length, 0.02) << sound.file;
    }
  }
}

TEST_F(AudioContentTest, EmitterParametersHaveASoundForEveryValueTheGameSets) {
  struct Case {
    const char* event;
    const char* parameter;
    std::vector<float> values;  // each must select its own sound
  };
  const std::vector<Case> cases = {
      {"event:/Ambience/Outdoor", "Ambience", {1, 2, 4}},
      {"event:/Gameplay/Player_Footsteps", "Surface_Material", {1, 2, 3, 4, 5, 6}},
      {"event:/Music/Gameplay", "State", {0, 1, 2, 4}},
      {"event:/Gameplay/Item_Grab", "Material", {1, 2, 3, 4, 5, 6}},
      {"event:/UI/Difficulty_Mode", "Setting", {0, 1, 2}},
      {"event:/UI/Graphics_Settings", "Setting", {1, 2, 3}},
      {"event:/VO_Dialgues/Tutorial", "Levels", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"event:/Gameplay/Item_Detection", "Material", {1, 2, 3}},
      {"event:/VO_Dialgues/Enemy_Reactions", "Levels", {1, 2, 4, 6, 8, 9}},
      {"event:/VO_Dialgues/Levelwise", "Levels",
       {1, 1.1f, 1.2f, 1.3f, 2, 2.1f, 2.2f, 2.3f, 2.4f, 3, 3.1f, 3.2f, 4, 4.1f, 5, 5.1f, 5.2f, 5.3f, 6, 6.1f,
        7, 7.1f, 8, 8.1f, 8.2f, 9, 9.1f, 10, 10.1f, 11, 11.1f, 11.2f, 12, 12.1f, 12.2f, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    const auto event = banks.Find(c.event);
    ASSERT_NE(event, nullptr);
    const int index = event->FindParameter(c.parameter);
    ASSERT_GE(index, 0) << c.parameter;
    std::vector<float> values;
    // The other parameters stay at their defaults, so a change in the chosen sound can only come
    // from the one being varied.
    for (const auto& p : event->parameters) values.push_back(p.defaultValue);
    std::set<int> chosen;
    for (float v : c.values) {
      values[index] = v;
      chosen.insert(event->SelectSound(values));
    }
    // The set keeps distinct choices, so the sizes match only if no two values share a sound: {1,
    // 2, 4} must leave three entries. A single -1 would still count as a distinct entry, which is
    // why it is ruled out separately.
    EXPECT_EQ(chosen.size(), c.values.size());
    EXPECT_FALSE(chosen.count(-1));
  }

  const auto threat = banks.Find("event:/Gameplay/Threat_Alert");
  ASSERT_NE(threat, nullptr);
  EXPECT_TRUE(threat->loop);
  const int distance = threat->FindParameter("Longshot_Distance");
  ASSERT_GE(distance, 0);
  const auto& p = threat->parameters[distance];
  EXPECT_GT(p.PitchOf(5), p.PitchOf(10)) << "the alert rises as the scientist comes closer";
}

}  // namespace
}  // namespace engine
