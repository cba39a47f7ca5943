/*
 * Sends usage events once the analytics service has reported its dependencies available. Start
 * runs a coroutine that calls InitAnalytics or delays it; the service's answer then travels
 * through the main-thread queue to OnDependencies, which sets isInitialized. The public event
 * methods all end in Send, which drops an event until that flag is set.
 */
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/services/app/ApplicationInfo.h"
#include "services/AdsManager.h"

namespace game {

namespace {
// Caps the delay passed to Invoke at 2^6 = 64, however high the attempt count is.
constexpr int kMaxBackOffExponent = 6;
}  // namespace

void AnalyticsManager::Describe(engine::TypeBuilder<AnalyticsManager>& t) {
  t.Operation("InitAnalytics", &AnalyticsManager::InitAnalytics).Operation("GameStartEvent", &AnalyticsManager::GameStartEvent);
}

void AnalyticsManager::Start() { StartCoroutine(StartUp()); }

engine::Routine AnalyticsManager::StartUp() {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (AdsManager::InternetReachable(world())) {
    InitAnalytics();
    co_return;
  }
  // One later try, which does not look at the connection again.
  ++InitAnalyticsAttempt;
  // Starting from a count of 0, the attempt is now 1 and the delay 2^1 = 2.
  Invoke("InitAnalytics", std::pow(2.0, std::min(kMaxBackOffExponent, InitAnalyticsAttempt)));
}

void AnalyticsManager::InitAnalytics() {
  auto* service = world().GetService<engine::AnalyticsService>();
  if (!service) {
    engine::Log::Warning("analytics", "no analytics service; usage events are not sent");
    return;
  }
  // The answer may come on another thread; it is applied on the main thread.
  engine::MainThreadQueue* queue = &world().mainThread();
  try {
    // The callback holds a Ref instead of this, resolved only inside the posted task, so an answer
    // that arrives after the component is gone does nothing.
    service->CheckDependencies([queue, self = engine::Ref<AnalyticsManager>(this)](engine::AnalyticsDependencyStatus status) {
      queue->Post([self, status] {
        if (AnalyticsManager* manager = self.Get()) manager->OnDependencies(status);
      });
    });
  } catch (const std::exception& e) {
    engine::Log::Warning("analytics", "the analytics start-up failed: ", e.what());
  }
}

void AnalyticsManager::OnDependencies(engine::AnalyticsDependencyStatus status) {
  if (status != engine::AnalyticsDependencyStatus::Available) {
    engine::Log::Warning("analytics", "Could not resolve all analytics dependencies: ", engine::EnumName(status));
    return;
  }
  auto* service = world().GetService<engine::AnalyticsService>();
  if (!service) return;
  try {
    service->SetCollectionEnabled(true);
  } catch (const std::exception& e) {
    engine::Log::Warning("analytics", "the analytics service has a problem: ", e.what());
    return;
  }
  // Reached only when SetCollectionEnabled returned without throwing; after a failure the flag
  // stays false and Send keeps dropping events.
  isInitialized = true;
}

void AnalyticsManager::CustomEvent(Consts eventTitle, const std::vector<engine::AnalyticsParameter>& parameters) {
  Send(engine::EnumName(eventTitle), parameters);
}

void AnalyticsManager::CustomEvent(Consts eventTitle) { Send(engine::EnumName(eventTitle), {}); }

void AnalyticsManager::GameStartEvent() {
  Send("app_open", {{std::string(ParameterAppOpen), engine::ThisApplication().version}});
}

void AnalyticsManager::Send(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters) {
  // The connection is tested for each event, so going offline after a successful start-up also
  // drops events.
  if (!isInitialized || !AdsManager::InternetReachable(world())) return;
  auto* service = world().GetService<engine::AnalyticsService>();
  if (!service || name.empty()) return;
  try {
    service->LogEvent(name, parameters);
  } catch (const std::exception& e) {
    engine::Log::Warning("analytics", "the analytics service has a problem: ", e.what());
  }
}

}  // namespace game
