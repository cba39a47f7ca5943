// A whole autoplayer run of level 7, headless, as `prankhouse --headless --level 7 --bot --seed 1`
// runs it: the boot, the level started from the main menu, and the bot playing until the level ends.
//   BM_BotRunLevel7  wall time of the run; `frames_per_second` is simulated frames per wall second
//                    (the whole run on one core), `game_seconds` the game time the run covered.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Application.h"
#include "platform/World.h"

namespace {

void BM_BotRunLevel7(benchmark::State& state) {
  int run = 0;
  double frames = 0, gameSeconds = 0;
  for (auto _ : state) {
    const auto dir = std::filesystem::temp_directory_path() / ("prankhouse-bench-bot-" + std::to_string(++run));
    std::filesystem::remove_all(dir);
    app::Options options;
    options.headless = true;
    options.dataDir = dir;
    options.logLevel = "error";
    options.level = 7;
    options.bot = true;
    options.seed = 1;
    auto game = std::make_unique<app::Application>(options);
    if (!game->Start()) {
      state.SkipWithError("the game did not start");
      break;
    }
    game->RunHeadless();
    frames += static_cast<double>(game->frames());
    gameSeconds += game->world().time().time();
    game.reset();
    std::filesystem::remove_all(dir);
  }
  state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BotRunLevel7)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
