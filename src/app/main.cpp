/*
 * Starts the program: reads the command line, chooses the backends, starts the application and
 * runs it headless or on the desktop. The exit code is 2 for a bad command line or a rejected
 * script, 1 for another failed start, and 0 after help or version; otherwise the run supplies it.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DesktopRunner.h"
#include "desktop/audio/SdlMixerAudio.h"
#include "desktop/services/DesktopServices.h"
#include "platform/services/app/ApplicationInfo.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "prankhouse: " << parsed.error << "\n\n" << app::Usage();
    return 2;
  }
  if (parsed.help) {
    std::cout << app::Usage();
    return 0;
  }
  if (parsed.version) {
    std::cout << "prankhouse " << engine::ThisApplication().version << "\n";
    return 0;
  }
  app::Application application(parsed.options);
  // The desktop game plays sound through the mixer and talks to the desktop's services; headless
  // runs record what would play and keep everything in memory.
  app::PlatformBackends backends;
  // Must be filled before Start, which takes the backends over; left empty, they select the
  // headless services.
  if (!parsed.options.headless) {
    backends.audio = std::make_unique<engine::SdlMixerAudio>();
    backends.installDesktop = [](engine::World& world) { engine::InstallDesktopServices(world, "Prankhouse"); };
  }
  if (!application.Start(std::move(backends))) {
    if (application.scriptRejected()) return 2;
    application.WriteReport();
    return 1;
  }
  if (parsed.options.headless) return application.RunHeadless();
  // Declared after the application, so it is destroyed first, while the application it was given
  // still exists.
  app::DesktopRunner desktop(application);
  return desktop.Run();
}
