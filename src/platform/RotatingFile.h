#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

/// An append-only file of lines that rotates by size: once a line would take it past the limit,
/// "name" becomes "name.1" (and "name.1" "name.2", …; the oldest beyond the kept count goes) and a
/// fresh "name" starts. Every line lands whole in one file, and each is flushed as it is written.
class RotatingFile {
 public:
  static constexpr std::uintmax_t kDefaultLimitBytes = 4u * 1024 * 1024;
  static constexpr int kDefaultKeptFiles = 3;

  explicit RotatingFile(std::uintmax_t limitBytes = kDefaultLimitBytes, int keptFiles = kDefaultKeptFiles)
      : limit_(limitBytes), kept_(keptFiles) {}

  /// Opens (creating its folder) for appending; false when it cannot be written.
  bool Open(const std::filesystem::path& file);
  void Close();
  bool IsOpen() const { return out_.is_open(); }

  /// Appends the line and a newline; false when the file could not take it.
  bool WriteLine(std::string_view line);

  /// The name of the n-th older file ("name.n").
  static std::filesystem::path Rotated(const std::filesystem::path& file, int n);

 private:
  void Rotate();

  std::uintmax_t limit_;
  int kept_;
  std::filesystem::path file_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
};

}  // namespace engine
