#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/RotatingFile.h"
#include "platform/services/analytics/AnalyticsRecord.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/EngineAnalytics.h"

namespace engine {

/// The default analytics backend for both channels: every event becomes one JSON line
///   {"time":"2026-05-01T09:30:00.0000000Z","channel":"service","name":"Level_Start","params":{"level":3}}
/// appended to a file in the data directory. Nothing is sent anywhere. A file that cannot be
/// written is logged once; the events are still kept in memory for the run's report. The file
/// rotates by size ("analytics.jsonl.1", …).
class JsonLinesAnalytics : public AnalyticsService, public EngineAnalytics {
 public:
  /// Sent() keeps this many of the latest events.
  static constexpr size_t kKeptEvents = 1000;

  static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "analytics.jsonl";
  }

  /// `now` gives the time stamps (the world's wall clock); the device clock by default. It is
  /// called on the thread that sends the event.
  explicit JsonLinesAnalytics(std::filesystem::path file, std::function<SystemTime()> now = {});

  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
  void CustomEvent(std::string_view name, const std::vector<AnalyticsParameter>& data = {}) override;

  const std::filesystem::path& file() const { return file_; }
  std::vector<AnalyticsRecord> Sent() const;
  size_t SentCount() const;

 private:
  void Write(const char* channel, std::string_view name, const std::vector<AnalyticsParameter>& parameters);

  std::filesystem::path file_;
  std::function<SystemTime()> now_;
  mutable std::mutex mutex_;
  RotatingFile out_;
  bool opened_ = false;
  bool failed_ = false;
  bool enabled_ = true;
  std::deque<AnalyticsRecord> sent_;
  size_t sentCount_ = 0;
};

}  // namespace engine
