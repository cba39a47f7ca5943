#include "app/Application.h"

#include <fstream>
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Services.h"
#include "platform/EngineTypes.h"
#include "platform/services/app/QuitRequest.h"
#include "platform/services/audio/AudioBackend.h"
#include "platform/Log.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/content/ContentLoader.h"
#include "platform/input/TouchControls.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace app {

Application::Application(Options options) : options_(std::move(options)) {}

Application::~Application() {
  // The world (and its components) goes before the log file closes, so their last lines are kept.
  content_.reset();
  world_.reset();
  engine::Log::CloseFile();
}

bool Application::Start(std::unique_ptr<engine::AudioBackend> audio) {
  if (auto level = engine::Log::ParseLevel(options_.logLevel)) engine::Log::SetLevel(*level);
  dataDir_ = engine::DataDirectory::Resolve(options_.dataDir);
  if (options_.renderScale) resolutionScale_ = static_cast<float>(*options_.renderScale);
  engine::Log::OpenFile(dataDir_ / "prankhouse.log");
  engine::Log::Info("app", "data directory ", dataDir_.string());

  world_ = std::make_unique<engine::World>();
  world_->random().Seed(options_.seed);
  engine::RegisterEngineTypes(world_->types());
  world_->SetService<engine::PreferenceStore>(std::make_shared<engine::SqlitePreferenceStore>(
      engine::SqlitePreferenceStore::FileIn(dataDir_)));

  contentDir_ = options_.contentDir.value_or(PRANKHOUSE_CONTENT_DIR);
  engine::ClipLibrary::SetContentRoot(contentDir_);
  InstallServices(*world_, options_, dataDir_, contentDir_, std::move(audio));
  content_ = std::make_unique<engine::ContentLoader>(*world_, contentDir_);
  content_->SetStrict(options_.strictContent);
  content_->InstallSceneProvider();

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
}

bool Application::Done() const {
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
  const bool contentOk = !(options_.strictContent && !content_->errors().empty());
  if (!contentOk) engine::Log::Error("app", content_->errors().size(), " content errors (strict content)");
  const bool reportOk = WriteReport();
  return contentOk && reportOk ? 0 : 1;
}

bool Application::WriteReport() const {
  if (!options_.report) return true;
  nlohmann::json report;
  const engine::Time& time = world_->time();
  report["frames"] = time.frameCount();
  report["game_seconds"] = time.time();
  report["real_seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
  report["wall_seconds"] = std::chrono::duration<double>(world_->clock().UtcNow() - wallStartedAt_).count();
  nlohmann::json scenes = nlohmann::json::array();
  for (engine::Scene* s : world_->scenes().loadedScenes()) scenes.push_back(s->name());
  report["scenes"] = scenes;
  report["content_errors"] = content_ ? content_->errors().size() : 0;
  for (const auto& [key, value] : reportNumbers_) report[key] = value;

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

}  // namespace app
