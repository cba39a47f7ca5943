/*
 * Appends lines to a file while counting its bytes; Open sets the path and starting size, and
 * WriteLine calls Rotate first when the next line would not fit.
 */
#include "platform/RotatingFile.h"

#include <system_error>

namespace engine {

std::filesystem::path RotatingFile::Rotated(const std::filesystem::path& file, int n) {
  std::filesystem::path name = file;
  name += "." + std::to_string(n);
  return name;
}

bool RotatingFile::Open(const std::filesystem::path& file) {
  Close();
  file_ = file;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  out_.open(file, std::ios::out | std::ios::app | std::ios::binary);
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  size_ = ec ? 0 : size;
  return out_.is_open();
}

void RotatingFile::Close() {
  if (out_.is_open()) out_.close();
  out_.clear();
}

bool RotatingFile::WriteLine(std::string_view line) {
  if (!out_.is_open()) return false;
  // The extra byte is the newline. With a limit of 100 and 95 bytes written, a 4-character line
  // fits exactly, while a 5-character one would make 101 and rotates first.
  const std::uintmax_t bytes = line.size() + 1;
  // A line longer than the limit still gets a file of its own rather than being cut.
  if (size_ > 0 && size_ + bytes > limit_) Rotate();
  if (!out_.is_open()) return false;
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  out_.put('\n');
  out_.flush();
  if (!out_) return false;
  size_ += bytes;
  return true;
}

void RotatingFile::Rotate() {
  out_.close();
  std::error_code ec;
  std::filesystem::remove(Rotated(file_, kept_), ec);
  // Highest number first, so each target name has been vacated: with 3 kept, .3 is removed, .2
  // becomes .3, then .1 becomes .2. Errors from numbers not yet in use are ignored.
  for (int n = kept_ - 1; n >= 1; --n) std::filesystem::rename(Rotated(file_, n), Rotated(file_, n + 1), ec);
  if (kept_ > 0) {
    std::filesystem::rename(file_, Rotated(file_, 1), ec);
  } else {
    std::filesystem::remove(file_, ec);
  }
  out_.clear();
  out_.open(file_, std::ios::out | std::ios::trunc | std::ios::binary);
  size_ = 0;
}

}  // namespace engine
