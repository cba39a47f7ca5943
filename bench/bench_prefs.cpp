// A profile save: the three documents the game writes after a level, then one durable commit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

// About 140 bytes, like the player record.
std::string PlayerRecord(std::int64_t i) {
  // The remainders keep the numbers in small ranges, so the length varies by a few digits at most.
  // For i = 1 the record has 1001 coins, energy 1, level 2 and 1 level cleared.
  return "{\"Coins\":" + std::to_string(1000 + i % 5000) + ",\"Energy\":" + std::to_string(i % 100) +
         ",\"Hint\":" + std::to_string(i % 7) + ",\"CurrentLevel\":" + std::to_string(1 + i % 20) +
         ",\"LevelCleared\":" + std::to_string(i % 20) +
         ",\"isFreeSpin\":false,\"isFirstLaunch\":false,\"AllLevelsCompletionStatus\":1}";
}

// About 400 bytes, like the tool counts.
std::string ToolRecord(std::int64_t i) {
  static const char* const kTools[] = {"Glue", "Banana", "Marbles", "Paint", "Firecracker", "Whoopee",
                                       "Scissors", "Mouse", "Bucket", "Soap", "Pepper", "Itching",
                                       "Slime", "Alarm", "Feather", "Balloon", "Ketchup", "Ice",
                                       "Honey", "Confetti", "Spider", "Foam", "Tape", "Rope"};
  std::string text = "{";
  for (const char* tool : kTools) {
    // The text starts as a single brace, so a size above 1 means an entry is already there and a
    // comma is needed.
    if (text.size() > 1) text += ',';
    text += "\"";
    text += tool;
    // The count mixes in the length of the text so far, so tools get different digits. For i = 1
    // the text before the first count is 6 characters long, which gives Glue the count 7.
    text += "Count\":" + std::to_string((i + text.size()) % 10);
  }
  return text + ",\"updated\":" + std::to_string(1766500000 + i) + "}";
}

// About 170 bytes, like the settings document.
std::string Settings(std::int64_t i) {
  // The sensitivity is put together from a whole number and the fixed ending .25, so i = 1 gives
  // 2.25.
  return "{\"sound\":1,\"music\":" + std::to_string(i % 2) + ",\"quality\":" + std::to_string(i % 3) +
         ",\"userRated\":0,\"scientistDifficulty\":0.5,\"sensitivity\":" + std::to_string(1 + i % 9) +
         ".25,\"vibration\":1,\"notifications\":1,\"tutorialDone\":1,\"language\":\"en\",\"lastReminderDay\":" +
         std::to_string(20000 + i % 365) + "}";
}

void BM_PrefsSave(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "prankhouse-bench-XXXXXX").string();
  // mkdtemp writes the unique name over the six X characters in place, so it needs the string's
  // own buffer. From here on, folder holds the real path.
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  {
    engine::SqlitePreferenceStore store(engine::SqlitePreferenceStore::FileIn(folder));
    std::int64_t i = 0;
    for (auto _ : state) {
      // Raising i first makes each pass write texts that differ from those of the pass before.
      ++i;
      store.SetString("PlayerBO", PlayerRecord(i));
      store.SetString("ToolBO", ToolRecord(i));
      store.SetString("Settings", Settings(i));
      if (!store.Save()) {
        state.SkipWithError("save failed");
        // Leaving the loop rather than the function lets the store close and the folder be removed
        // below.
        break;
      }
    }
    // Counts the three documents of the last pass, without their keys.
    state.counters["bytes"] = static_cast<double>(PlayerRecord(i).size() + ToolRecord(i).size() + Settings(i).size());
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_PrefsSave);

}  // namespace

BENCHMARK_MAIN();
