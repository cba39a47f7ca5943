#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/analytics/AnalyticsRecord.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/EngineAnalytics.h"

namespace engine {

/// Both analytics channels into memory, for tests.
class MemoryAnalytics : public AnalyticsService, public EngineAnalytics {
 public:
  void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) override;
  /// What CheckDependencies answers (Available at first).
  void SetDependencyStatus(AnalyticsDependencyStatus status);
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
  void CustomEvent(std::string_view name, const std::vector<AnalyticsParameter>& data = {}) override;

  std::vector<AnalyticsRecord> Records() const;
  /// The names of the events of one channel, in order.
  std::vector<std::string> Names(std::string_view channel) const;
  void Clear();

 private:
  void Add(const char* channel, std::string_view name, const std::vector<AnalyticsParameter>& parameters);

  mutable std::mutex mutex_;
  std::vector<AnalyticsRecord> records_;
  bool enabled_ = true;
  AnalyticsDependencyStatus status_ = AnalyticsDependencyStatus::Available;
};

}  // namespace engine
