/*
 * Turns each log call into one line and hands it to the live captures, then, if its level passes
 * the threshold, to stderr and the rotating file. The sinks share one process-wide struct behind
 * one mutex, while the level and the capture count are atomics, so an unwanted line is turned away
 * without locking. Captures register on construction and leave on destruction, and their lines are
 * added, counted and cleared under that same mutex.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <system_error>

#include "platform/RotatingFile.h"

namespace engine {

namespace {

struct LogSinks {
  std::mutex mutex;
  RotatingFile file;
  bool toStderr = true;
  std::vector<Log::Capture*> captures;
};

// Function-local so logging from other static initialisers is safe.
LogSinks& Sinks() {
  static LogSinks sinks;
  return sinks;
}

std::string FormatLine(LogLevel level, std::string_view category, std::string_view message) {
  std::string line;
  const std::string_view name = Log::LevelName(level);
  // The 6 is the fixed punctuation: "[", "] [" and "] ". Level "info", category "log" and message
  // "hi" give 4 + 3 + 2 + 6 = 15 characters.
  line.reserve(name.size() + category.size() + message.size() + 6);
  line.append("[").append(name).append("] [").append(category).append("] ").append(message);
  return line;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view category, std::string_view message) {
  if (!Enabled(level)) return;
  // Enabled also passes a line that only a capture wants, so the threshold is tested again: at
  // level Info (1) a Debug line (0) is captured but goes no further.
  const bool toSinks = static_cast<int>(level) >= level_.load(std::memory_order_relaxed);
  const std::string line = FormatLine(level, category, message);

  LogSinks& sinks = Sinks();
  std::lock_guard lock(sinks.mutex);
  for (Capture* capture : sinks.captures) capture->lines_.push_back(line);
  if (!toSinks) return;
  if (sinks.toStderr) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  // Flushed per line so the file is complete when the process dies.
  if (sinks.file.IsOpen()) sinks.file.WriteLine(line);
}

void Log::SetLevel(LogLevel level) { level_.store(static_cast<int>(level), std::memory_order_relaxed); }

LogLevel Log::Level() { return static_cast<LogLevel>(level_.load(std::memory_order_relaxed)); }

std::optional<LogLevel> Log::ParseLevel(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, which a plain char may hold for
  // non-ASCII bytes, hence the unsigned char parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
    if (lower == LevelName(level)) return level;
  }
  return std::nullopt;
}

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
  }
  return "off";
}

bool Log::OpenFile(const std::filesystem::path& file) {
  LogSinks& sinks = Sinks();
  bool opened = false;
  {
    // The lock must end with this block: Error below reaches Write, which takes the same
    // non-recursive mutex and would deadlock.
    std::lock_guard lock(sinks.mutex);
    opened = sinks.file.Open(file);
  }
  if (!opened) Error("log", "cannot open log file ", file.string());
  return opened;
}

void Log::CloseFile() {
  LogSinks& sinks = Sinks();
  std::lock_guard lock(sinks.mutex);
  sinks.file.Close();
}

void Log::SetStderr(bool on) {
  LogSinks& sinks = Sinks();
  std::lock_guard lock(sinks.mutex);
  sinks.toStderr = on;
}

Log::Capture::Capture() {
  LogSinks& sinks = Sinks();
  std::lock_guard lock(sinks.mutex);
  sinks.captures.push_back(this);
  captures_.fetch_add(1, std::memory_order_relaxed);
}

Log::Capture::~Capture() {
  LogSinks& sinks = Sinks();
  std::lock_guard lock(sinks.mutex);
  // Unregistering under the lock ensures no Write is still appending to lines_ when it is
  // destroyed after this body.
  std::erase(sinks.captures, this);
  captures_.fetch_sub(1, std::memory_order_relaxed);
}

const std::vector<std::string>& Log::Capture::Lines() const { return lines_; }

bool Log::Capture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t Log::Capture::Count(std::string_view fragment) const {
  LogSinks& sinks = Sinks();
  std::lock_guard lock(sinks.mutex);
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
    return line.find(fragment) != std::string::npos;
  }));
}

void Log::Capture::Clear() {
  LogSinks& sinks = Sinks();
  std::lock_guard lock(sinks.mutex);
  lines_.clear();
}

}  // namespace engine
