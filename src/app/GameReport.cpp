#include "app/GameReport.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/Enum.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/prefs/RecordJson.h"
#include "platform/services/analytics/JsonLinesAnalytics.h"

namespace app {

GameReport::GameReport(engine::World& world) : world_(world) {
  sceneLoaded_ = world_.scenes().sceneLoaded.Subscribe([this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

GameReport::~GameReport() { world_.scenes().sceneLoaded.Unsubscribe(sceneLoaded_); }

void GameReport::OnSceneLoaded(engine::Scene&) {
  if (gameManager_) return;
  game::GameManager* found = world_.FindObjectOfType<game::GameManager>();
  if (!found) return;
  gameManager_ = found;
  found->OnSoundStateChange.Subscribe([this] { OnSoundState(); });
}

void GameReport::OnSoundState() {
  game::GameManager* manager = gameManager_.Get();
  if (!manager) return;
  ++cueCount_;
  lastCues_.emplace_back(engine::EnumName(manager->GetCurrentSoundState()));
  if (lastCues_.size() > kLastCues) lastCues_.pop_front();
}

std::optional<game::GameState> GameReport::gameState() const {
  if (game::GameManager* manager = gameManager_.Get()) return manager->GetCurrentGameState();
  return std::nullopt;
}

namespace {

nlohmann::json AnalyticsParameters(const std::vector<engine::AnalyticsParameter>& parameters) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& p : parameters) {
    if (const auto* text = std::get_if<std::string>(&p.value))
      out[p.name] = *text;
    else
      out[p.name] = std::get<int64_t>(p.value);
  }
  return out;
}

}  // namespace

void GameReport::AddTo(nlohmann::json& report) const {
  if (game::GameManager* manager = gameManager_.Get()) {
    report["game_state"] = engine::EnumName(manager->GetCurrentGameState());
    report["previous_game_state"] = engine::EnumName(manager->GetPreviousGameState());
  } else {
    report["game_state"] = nullptr;
    report["previous_game_state"] = nullptr;
  }
  report["sound_cues"] = {{"count", cueCount_}, {"last", lastCues_}};

  if (game::UserPrefs::world() == &world_) {
    nlohmann::json profile = nlohmann::json::parse(engine::ToRecordJson(game::UserPrefs::player), nullptr, false);
    if (!profile.is_object()) profile = nlohmann::json::object();
    profile["tools"] = nlohmann::json::parse(engine::ToRecordJson(game::UserPrefs::tools), nullptr, false);
    profile["stored"] = game::UserPrefs::storedPlayerFound;
    report["profile"] = profile;
  } else {
    report["profile"] = nullptr;
  }

  nlohmann::json analytics = nlohmann::json::array();
  if (auto* log = dynamic_cast<engine::JsonLinesAnalytics*>(world_.GetService<engine::AnalyticsService>())) {
    for (const auto& record : log->Sent())
      analytics.push_back({{"channel", record.channel}, {"name", record.name},
                           {"params", AnalyticsParameters(record.parameters)}});
  }
  report["analytics"] = analytics;
}

}  // namespace app
