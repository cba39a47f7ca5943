#pragma once
#include <string_view>
#include <vector>

#include "platform/services/analytics/AnalyticsService.h"

namespace engine {

/// The engine's own analytics channel: free-text event names with an optional dictionary.
/// Safe to call from any thread.
class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;
  virtual void CustomEvent(std::string_view name, const std::vector<AnalyticsParameter>& data = {}) = 0;
};

}  // namespace engine
