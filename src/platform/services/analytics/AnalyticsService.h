#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Enum.h"

namespace engine {

/// A parameter value: text or a 64-bit integer.
using AnalyticsValue = std::variant<std::string, int64_t>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

#define ANALYTICS_DEPENDENCY_STATUS_VALUES(X) X(Available, 0) X(Unavailable, 1)
ENGINE_ENUM(AnalyticsDependencyStatus, int, ANALYTICS_DEPENDENCY_STATUS_VALUES)

/// The analytics service: named events with named parameters. Safe to call from any thread
/// (an ad SDK reports paid impressions from its own).
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  /// Checks what the service needs before it collects; `done` may run on another thread.
  virtual void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) {
    if (done) done(AnalyticsDependencyStatus::Available);
  }
  /// While disabled, events are dropped.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace engine
