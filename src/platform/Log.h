#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Off };

/// Process-wide logger. Lines look like "[warning] [content] scenes/x.json: ..." and go to stderr,
/// an optional file and any live Capture. Safe to call from any thread.
class Log {
 public:
  template <class... A>
  static void Debug(std::string_view category, const A&... parts) { Emit(LogLevel::Debug, category, parts...); }
  template <class... A>
  static void Info(std::string_view category, const A&... parts) { Emit(LogLevel::Info, category, parts...); }
  template <class... A>
  static void Warning(std::string_view category, const A&... parts) { Emit(LogLevel::Warning, category, parts...); }
  template <class... A>
  static void Error(std::string_view category, const A&... parts) { Emit(LogLevel::Error, category, parts...); }

  static void Write(LogLevel level, std::string_view category, std::string_view message);

  /// Lines below this level are dropped from stderr and the file (default Info); captures see all.
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  /// "debug", "info", "warning", "error", "off", in any letter case.
  static std::optional<LogLevel> ParseLevel(std::string_view text);
  static std::string_view LevelName(LogLevel level);

  /// Appends every line to this file as well (creating its folder); replaces a previous file.
  static bool OpenFile(const std::filesystem::path& file);
  static void CloseFile();
  static void SetStderr(bool on);

  /// True when a line of this level would reach any sink; lets callers skip expensive work.
  static bool Enabled(LogLevel level) {
    if (level == LogLevel::Off) return false;
    return captures_.load(std::memory_order_relaxed) > 0 ||
           static_cast<int>(level) >= level_.load(std::memory_order_relaxed);
  }

  /// Collects every line written while it is alive, whatever the level; nested captures all see them.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// Not synchronised: read it once the threads that log have finished.
    const std::vector<std::string>& Lines() const;
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear();

   private:
    friend class Log;
    std::vector<std::string> lines_;
  };

 private:
  template <class... A>
  static void Emit(LogLevel level, std::string_view category, const A&... parts) {
    if (!Enabled(level)) return;
    if constexpr (sizeof...(A) == 0) {
      Write(level, category, {});
    } else if constexpr (sizeof...(A) == 1 && (std::is_convertible_v<const A&, std::string_view> && ...)) {
      Write(level, category, std::string_view(parts...));
    } else {
      std::ostringstream out;
      (out << ... << parts);
      Write(level, category, std::move(out).str());
    }
  }

  inline static std::atomic<int> level_{static_cast<int>(LogLevel::Info)};
  inline static std::atomic<int> captures_{0};
};

}  // namespace engine
