/*
 * Records events of two channels in memory and as JSON lines on disk. LogEvent and CustomEvent
 * differ only in the channel name they pass to Write, which does the work. One mutex guards the
 * switch, the kept events, the count and the output file, so events may come from several threads
 * at once.
 */
#include "platform/services/analytics/JsonLinesAnalytics.h"

#include <chrono>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::function<SystemTime()> now)
    : file_(std::move(file)), now_(std::move(now)) {
  if (!now_) now_ = [] { return std::chrono::system_clock::now(); };
}

void JsonLinesAnalytics::SetCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  enabled_ = enabled;
}

void JsonLinesAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  Write(AnalyticsRecord::kServiceChannel, name, parameters);
}

void JsonLinesAnalytics::CustomEvent(std::string_view name, const std::vector<AnalyticsParameter>& data) {
  Write(AnalyticsRecord::kEngineChannel, name, data);
}

std::vector<AnalyticsRecord> JsonLinesAnalytics::Sent() const {
  std::lock_guard lock(mutex_);
  return {sent_.begin(), sent_.end()};
}

size_t JsonLinesAnalytics::SentCount() const {
  std::lock_guard lock(mutex_);
  return sentCount_;
}

void JsonLinesAnalytics::Write(const char* channel, std::string_view name,
                               const std::vector<AnalyticsParameter>& parameters) {
  if (name.empty()) {
    Log::Warning("analytics", "an event without a name was dropped");
    return;
  }
  // The clock call and the formatting happen before the lock is taken, so threads hold it briefly;
  // lines of racing threads may therefore land slightly out of time order.
  AnalyticsRecord record{now_(), channel, std::string(name), parameters};
  nlohmann::ordered_json line;
  line["time"] = FormatIsoUtc(record.time);
  line["channel"] = channel;
  line["name"] = record.name;
  // This reference points into line, whose ordered object keeps its members in a vector; adding
  // another key to line while it is in use could leave it dangling.
  auto& params = line["params"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      params[key] = *text;
    } else {
      params[key] = std::get<int64_t>(value);
    }
  }
  // Game text is not always valid UTF-8: a bad byte must not cost the event.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

  std::lock_guard lock(mutex_);
  if (!enabled_) return;
  // The 1001st event pushes out the first, while sentCount_ goes on to 1001.
  if (sent_.size() == kKeptEvents) sent_.pop_front();
  sent_.push_back(std::move(record));
  ++sentCount_;
  // Tested after the event is kept, so a failed file costs only the disk copy.
  if (failed_) return;
  if (!opened_) {
    opened_ = true;
    out_.Open(file_);
  }
  if (!out_.WriteLine(text)) {
    failed_ = true;
    Log::Warning("analytics", "cannot write ", file_.string(), "; events of this run are not kept on disk");
  }
}

}  // namespace engine
