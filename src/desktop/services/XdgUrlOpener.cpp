#include "desktop/services/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace engine {

bool XdgUrlOpener::Launch(const std::string& url) {
  std::string program = program_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warning("app", "cannot start ", program_, " to open ", url, ": ", std::strerror(error));
    return false;
  }
  // Reaped in the background so the opener never leaves a zombie nor waits for the browser.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  Log::Info("app", "opening ", url);
  return true;
}

}  // namespace engine
