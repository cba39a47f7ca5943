/*
 * Picks the folder for player data and tries to create it. An explicit flag wins and is used as
 * given, without the app folder appended; then come the environment and the user database, with
 * the working directory as the last resort.
 */
#include "platform/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/Log.h"

namespace engine {

namespace {

constexpr const char* kAppFolder = "prankhouse";

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  // A relative path would depend on where the game was started, so it counts as unset.
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::filesystem::path HomeDirectory() {
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
  // No usable $HOME (a service account, a stripped environment): ask the user database.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/') {
    return entry->pw_dir;
  }
  std::error_code ec;
  std::filesystem::path current = std::filesystem::current_path(ec);
  Log::Warning("prefs", "no home directory found; keeping data under ", current.string());
  return current;
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::optional<std::filesystem::path>& flag) {
  std::filesystem::path directory;
  if (flag && !flag->empty()) {
    directory = *flag;
  } else if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
    directory = *xdg / kAppFolder;
  } else {
    directory = HomeDirectory() / ".local" / "share" / kAppFolder;
  }

  std::error_code ec;
  // The error_code form reports failure without throwing, and a directory that already exists is
  // not an error.
  std::filesystem::create_directories(directory, ec);
  if (ec) Log::Error("prefs", "cannot create the data directory ", directory.string(), ": ", ec.message());
  return directory;
}

}  // namespace engine
