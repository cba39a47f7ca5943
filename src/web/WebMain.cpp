// The game in a browser page: the page passes its address's query as the command line
// (?level=1 becomes --level 1), and the frames run from the page's animation frames.
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DesktopRunner.h"
#include "desktop/audio/SdlMixerAudio.h"
#include "web/WebServices.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "prankhouse: " << parsed.error << "\n";
    return 2;
  }
  // Both live as long as the page: the browser's main loop leaves main's stack behind.
  auto* application = new app::Application(parsed.options);
  app::PlatformBackends backends;
  backends.audio = std::make_unique<engine::SdlMixerAudio>();
  backends.installDesktop = [](engine::World& world) { engine::InstallWebServices(world); };
  if (!application->Start(std::move(backends))) return 1;
  // The page's scripts reach the game through it (src/web/PageApi.cpp).
  EM_ASM({ Module.game = $0; }, application);
  auto* runner = new app::DesktopRunner(*application);
  return runner->Run();
}
