/*
 * Collects the events of both channels in one list, in the order they are added, and hands out
 * copies. One mutex guards the list, the collection switch and the dependency answer.
 */
#include "platform/services/analytics/MemoryAnalytics.h"

#include <chrono>

namespace engine {

void MemoryAnalytics::CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) {
  // The status is copied and the lock released before done runs; a callback that logged an event
  // would otherwise lock the same mutex twice on one thread.
  AnalyticsDependencyStatus status;
  {
    std::lock_guard lock(mutex_);
    status = status_;
  }
  if (done) done(status);
}

void MemoryAnalytics::SetDependencyStatus(AnalyticsDependencyStatus status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

void MemoryAnalytics::SetCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  enabled_ = enabled;
}

void MemoryAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  Add(AnalyticsRecord::kServiceChannel, name, parameters);
}

void MemoryAnalytics::CustomEvent(std::string_view name, const std::vector<AnalyticsParameter>& data) {
  Add(AnalyticsRecord::kEngineChannel, name, data);
}

std::vector<AnalyticsRecord> MemoryAnalytics::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

std::vector<std::string> MemoryAnalytics::Names(std::string_view channel) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& r : records_)
    if (r.channel == channel) names.push_back(r.name);
  return names;
}

// Empties the list only: the collection switch and the dependency answer stay as set.
void MemoryAnalytics::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

void MemoryAnalytics::Add(const char* channel, std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  std::lock_guard lock(mutex_);
  if (!enabled_) return;
  records_.push_back({std::chrono::system_clock::now(), channel, std::string(name), parameters});
}

}  // namespace engine
