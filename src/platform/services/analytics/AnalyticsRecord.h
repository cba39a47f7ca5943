#pragma once
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/services/analytics/AnalyticsService.h"

namespace engine {

/// One event as a backend kept it.
struct AnalyticsRecord {
  static constexpr const char* kServiceChannel = "service";  // AnalyticsService::LogEvent
  static constexpr const char* kEngineChannel = "engine";    // EngineAnalytics::CustomEvent

  SystemTime time;
  std::string channel;
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

}  // namespace engine
