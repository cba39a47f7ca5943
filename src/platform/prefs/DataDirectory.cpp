/*
 * Picks the folder for one kind of the player's files and tries to make sure it exists. Resolve
 * takes the first usable source: the caller's flag, the kind's XDG variable, then a fallback under
 * the home directory. Nothing is cached, so each call reads the environment again and retries the
 * creation.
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

// Unset, empty and relative values all count as absent, since a relative one would tie the folder
// to the working directory.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::filesystem::path HomeDirectory() {
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
  // No usable $HOME (a service account, a stripped environment): ask the user database.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/') {
    // Copied into a path at once, because getpwuid's result may be overwritten by a later call.
    return entry->pw_dir;
  }
  std::error_code ec;
  std::filesystem::path current = std::filesystem::current_path(ec);
  Log::Warning("prefs", "no home directory found; keeping data under ", current.string());
  return current;
}

struct KindFolders {
  const char* variable;  // the XDG variable naming the base folder
  const char* fallback;  // the base folder under $HOME when the variable is not usable
  const char* what;      // for the error line
};

KindFolders FoldersOf(DataDirectory::Kind kind) {
  switch (kind) {
    case DataDirectory::Kind::Config:
      return {"XDG_CONFIG_HOME", ".config", "settings"};
    case DataDirectory::Kind::State:
      return {"XDG_STATE_HOME", ".local/state", "log"};
    case DataDirectory::Kind::Data:
      break;
  }
  return {"XDG_DATA_HOME", ".local/share", "data"};
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::optional<std::filesystem::path>& flag, Kind kind) {
  const KindFolders folders = FoldersOf(kind);
  std::filesystem::path directory;
  if (flag && !flag->empty()) {
    // Taken as given, without the application folder, and allowed to be relative.
    directory = *flag;
  } else if (auto xdg = AbsoluteFromEnvironment(folders.variable)) {
    directory = *xdg / kAppFolder;
  } else {
    directory = HomeDirectory() / folders.fallback / kAppFolder;
  }

  std::error_code ec;
  // A directory that already exists is not an error here.
  std::filesystem::create_directories(directory, ec);
  if (ec)
    Log::Error("prefs", "cannot create the ", folders.what, " directory ", directory.string(), ": ", ec.message());
  return directory;
}

}  // namespace engine
