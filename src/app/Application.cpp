#include "app/Application.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameReport.h"
#include "app/LevelLauncher.h"
#include "app/ScriptRunner.h"
#include "app/GameTypes.h"
#include "app/Services.h"
#include "platform/ui/EventSystem.h"
#include "platform/EngineTypes.h"
#include "platform/services/ads/ScriptedAdsSdk.h"
#include "platform/services/app/QuitRequest.h"
#include "platform/services/device/DeviceInfo.h"
#include "platform/services/audio/AudioBackend.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/content/ContentIssues.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentRoot.h"
#include "platform/input/TouchControls.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace app {

/// The device clock, which scripts can move forward.
class ShiftedWallClock : public engine::WallClock {
 public:
  engine::SystemTime UtcNow() const override {
    return engine::ClampToClockRange(system_.UtcNow() +
                                     std::chrono::duration_cast<std::chrono::system_clock::duration>(shift_));
  }
  int UtcOffsetSeconds(engine::SystemTime at) const override { return system_.UtcOffsetSeconds(at); }
  /// The shift stays within what the clock range can use, so it never overflows the time type.
  void Advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    const double limit = engine::kLongestClockMoveSeconds;
    shift_ = std::chrono::duration<double>(std::clamp(shift_.count() + seconds, -limit, limit));
  }

 private:
  engine::SystemWallClock system_;
  std::chrono::duration<double> shift_{0};
};

Application::Application(Options options) : options_(std::move(options)) {}

Application::~Application() {
  // What was set and not yet saved is kept, as when the game quits on a phone.
  if (world_)
    if (auto* prefs = world_->GetService<engine::PreferenceStore>()) prefs->Save();
  // The world (and its components) goes before the log file closes, so their last lines are kept.
  levelLauncher_.reset();
  gameReport_.reset();
  content_.reset();
  world_.reset();
  engine::Log::CloseFile();
}

bool Application::Start(PlatformBackends backends) {
  if (auto level = engine::Log::ParseLevel(options_.logLevel)) engine::Log::SetLevel(*level);
  using Kind = engine::DataDirectory::Kind;
  dataDir_ = engine::DataDirectory::Resolve(options_.dataDir, Kind::Data);
  configDir_ = engine::DataDirectory::Resolve(options_.dataDir, Kind::Config);
  engine::Log::OpenFile(engine::DataDirectory::Resolve(options_.dataDir, Kind::State) / "prankhouse.log");
  engine::Log::Info("app", "data directory ", dataDir_.string(), ", settings in ", configDir_.string());

  world_ = std::make_unique<engine::World>();
  auto clock = std::make_unique<ShiftedWallClock>();
  clock_ = clock.get();
  world_->SetWallClock(std::move(clock));
  world_->random().Seed(options_.seed);
  engine::RegisterEngineTypes(world_->types());
  game::RegisterGameTypes(world_->types());
  world_->SetService<engine::PreferenceStore>(std::make_shared<engine::SqlitePreferenceStore>(
      engine::SqlitePreferenceStore::FileIn(dataDir_)));

  contentDir_ = options_.contentDir.value_or(engine::ContentRoot::Default());
  engine::Log::Info("app", "content directory ", contentDir_.string());
  engine::ClipLibrary::SetContentRoot(contentDir_);
  InstallServices(*world_, options_, dataDir_, contentDir_, std::move(backends));
  content_ = std::make_unique<engine::ContentLoader>(*world_, contentDir_);
  content_->SetStrict(options_.strictContent);
  content_->InstallSceneProvider();
  gameReport_ = std::make_unique<GameReport>(*world_);
  if (options_.level) levelLauncher_ = std::make_unique<LevelLauncher>(*world_, *gameReport_, *options_.level, options_.pressPlay);

  if (options_.script) {
    std::string error;
    auto runner = ScriptRunner::Load(*this, *options_.script, error);
    if (!runner) {
      engine::Log::Error("script", error);
      std::cerr << "prankhouse: " << error << "\n";
      scriptRejected_ = true;
      return false;
    }
    script_ = runner.get();
    if (runner->usesAds()) world_->SetService<engine::AdsSdk>(std::make_shared<engine::ScriptedAdsSdk>(*world_));
    auto& controls = engine::TouchControls::Get(*world_);
    controls.tapped.Subscribe([this](const std::string& name, engine::EventSystem::TapResult result) {
      using R = engine::EventSystem::TapResult;
      script_->OnTap(name, result == R::Clicked,
                     result == R::NotFound ? "no such widget" : result == R::Blocked ? "covered by another widget"
                                                                                     : "not interactable");
    });
    controls.SetSource(std::move(runner));
  }

  startedAt_ = std::chrono::steady_clock::now();
  wallStartedAt_ = world_->clock().UtcNow();
  if (!world_->scenes().LoadScene(options_.scene)) {
    engine::Log::Error("app", "the first scene \"", options_.scene, "\" could not be loaded");
    return false;
  }
  return true;
}

void Application::Frame(double realDeltaSeconds) {
  // Input of the frame is gathered before the frame runs, so every Update sees the same input.
  engine::TouchControls::Get(*world_).BeginFrame(realDeltaSeconds);
  world_->Tick(realDeltaSeconds);
  ++frames_;
  if (levelLauncher_) levelLauncher_->Update();
}

void Application::AdvanceClock(double seconds) { clock_->Advance(seconds); }

float Application::resolutionScale() const {
  if (options_.renderScale) return static_cast<float>(*options_.renderScale);
  auto* device = world_->GetService<engine::DeviceInfo>();
  return device ? device->resolutionScalingFactor() : 1.0f;
}

bool Application::untilStateReached() const {
  if (!options_.untilState || !gameReport_) return false;
  auto state = gameReport_->gameState();
  return state && engine::EnumName(*state) == *options_.untilState;
}

bool Application::Done() const {
  if (untilStateReached()) return true;
  if (script_ && script_->failed()) return true;
  if (script_ && script_->finished() && !options_.frames && !options_.seconds) return true;
  if (auto* quit = world_->GetService<engine::QuitRequest>(); quit && quit->requested()) return true;
  if (options_.frames && frames_ >= *options_.frames) return true;
  if (options_.seconds && world_->time().unscaledTime() + 1e-9 >= *options_.seconds) return true;
  return false;
}

int Application::RunHeadless() {
  using Clock = std::chrono::steady_clock;
  const auto frameTime = std::chrono::duration<double>(options_.frameTime);
  auto next = Clock::now();
  while (!Done()) {
    if (options_.realtime) {
      next += std::chrono::duration_cast<Clock::duration>(frameTime);
      std::this_thread::sleep_until(next);
    }
    Frame(options_.frameTime);
  }
  return Finish();
}

int Application::Finish() {
  if (script_ && script_->failed()) std::cerr << "prankhouse: " << script_->failure() << "\n";
  const bool scriptOk = !(script_ && script_->failed());
  // Strict content counts the scene and template errors and what the other content readers found.
  const size_t contentErrors =
      content_->errors().size() + engine::ContentIssues::Get(*world_).all().size();
  const bool contentOk = !(options_.strictContent && contentErrors > 0);
  if (!contentOk) engine::Log::Error("app", contentErrors, " content errors (strict content)");
  const bool reportOk = WriteReport();
  if (!(scriptOk && contentOk && reportOk)) return 1;
  // A run that ended before what it was asked to do is not a success.
  auto cutShort = [](const std::string& why) {
    engine::Log::Error("app", why);
    std::cerr << "prankhouse: " << why << "\n";
    return 3;
  };
  if (options_.untilState && !untilStateReached()) return cutShort("the game state never became " + *options_.untilState);
  if (levelLauncher_ && !levelLauncher_->started())
    return cutShort("level " + std::to_string(*options_.level) + " never started");
  if (script_ && !script_->finished())
    return cutShort("the run ended at " + script_->nextStepAt() + " with " + std::to_string(script_->stepsLeft()) +
                    " script steps left");
  return 0;
}

namespace {
nlohmann::json BuildReport(const engine::World& world, const std::chrono::steady_clock::time_point& startedAt,
                           const engine::SystemTime& wallStartedAt, size_t contentErrors,
                           const std::map<std::string, double>& numbers, const GameReport* game);
}  // namespace

bool Application::ReportField(const std::string& path, std::string& json) const {
  const nlohmann::json report = BuildReport(*world_, startedAt_, wallStartedAt_,
                                            content_ ? content_->errors().size() : 0, reportNumbers_,
                                            gameReport_.get());
  const nlohmann::json* at = &report;
  std::string rest = path;
  while (!rest.empty()) {
    const size_t dot = rest.find('.');
    const std::string key = rest.substr(0, dot);
    rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
    if (at->is_array()) {  // a list's element by its index: "player.position.1"
      size_t index = 0;
      const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
      if (ec != std::errc() || end != key.data() + key.size() || index >= at->size()) return false;
      at = &(*at)[index];
      continue;
    }
    if (!at->is_object() || !at->contains(key)) return false;
    at = &(*at)[key];
  }
  json = at->dump();
  return true;
}

bool Application::WriteReport() const {
  if (!options_.report) return true;
  const nlohmann::json report = BuildReport(*world_, startedAt_, wallStartedAt_,
                                            content_ ? content_->errors().size() : 0, reportNumbers_,
                                            gameReport_.get());
  const std::string text = report.dump(2) + "\n";
  if (*options_.report == "-") {
    std::cout << text << std::flush;
    return true;
  }
  std::ofstream out(*options_.report, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    engine::Log::Error("app", "cannot write the report to ", *options_.report);
    return false;
  }
  return true;
}

namespace {

nlohmann::json BuildReport(const engine::World& world, const std::chrono::steady_clock::time_point& startedAt,
                           const engine::SystemTime& wallStartedAt, size_t contentErrors,
                           const std::map<std::string, double>& numbers, const GameReport* game) {
  nlohmann::json report;
  const engine::Time& time = world.time();
  report["frames"] = time.frameCount();
  report["game_seconds"] = time.time();
  report["real_seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
  report["wall_seconds"] =
      std::chrono::duration<double>(const_cast<engine::World&>(world).clock().UtcNow() - wallStartedAt).count();
  nlohmann::json scenes = nlohmann::json::array();
  for (engine::Scene* s : const_cast<engine::World&>(world).scenes().loadedScenes()) scenes.push_back(s->name());
  report["scenes"] = scenes;
  report["content_errors"] = contentErrors;
  if (game) game->AddTo(report);
  for (const auto& [key, value] : numbers) report[key] = value;
  return report;
}

}  // namespace

}  // namespace app
