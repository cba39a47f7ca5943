/*
 * Reads the machine's facts once, in the constructor, and serves them from fields afterwards, so
 * later changes such as processors going offline are not seen. Each fact has a fallback for when
 * the system gives no answer.
 */
#include "platform/services/device/SystemDeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

int MemoryFromSysconf() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, since the byte count can exceed a 32-bit long.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

std::optional<int> SystemDeviceInfo::ParseMemTotalMegabytes(std::string_view meminfo) {
  constexpr std::string_view key = "MemTotal:";
  size_t at = 0;
  while (at < meminfo.size()) {
    // A last line without a newline makes find return npos, which min turns into the end of the
    // text.
    const size_t end = std::min(meminfo.find('\n', at), meminfo.size());
    std::string_view line = meminfo.substr(at, end - at);
    at = end + 1;
    if (line.substr(0, key.size()) != key) continue;
    line.remove_prefix(key.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    long long kilobytes = 0;
    const auto [next, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
    if (error != std::errc() || kilobytes <= 0) return std::nullopt;
    std::string_view unit(next, line.data() + line.size() - next);
    while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
    if (unit != "kB") return std::nullopt;
    // "MemTotal: 16384000 kB" gives 16000; a remainder below one megabyte is dropped.
    return static_cast<int>(kilobytes / 1024);
  }
  return std::nullopt;
}

SystemDeviceInfo::SystemDeviceInfo() {
  std::ifstream in("/proc/meminfo");
  std::ostringstream text;
  text << in.rdbuf();
  // An unreadable file leaves the text empty, which parses to nullopt and so selects the sysconf
  // figure, itself 0 when that fails too.
  memoryMegabytes_ = ParseMemTotalMegabytes(text.str()).value_or(MemoryFromSysconf());

  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  processors_ = online > 0 ? static_cast<int>(online) : 1;

  utsname u{};
  if (uname(&u) == 0) {
    operatingSystem_ = std::string(u.sysname) + " " + u.release + " (" + u.machine + ")";
  } else {
    operatingSystem_ = "Linux";
  }
}

}  // namespace engine
