/*
 * Turns the command line into a run and its result into the exit code: 2 for bad arguments or a
 * rejected script, 1 for any other failed start, otherwise whatever the chosen runner returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DesktopRunner.h"
#include "desktop/audio/SdlMixerAudio.h"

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
  app::Application application(parsed.options);
  // The desktop game plays sound through the mixer; headless runs record what would play.
  std::unique_ptr<engine::AudioBackend> audio;
  if (!parsed.options.headless) audio = std::make_unique<engine::SdlMixerAudio>();
  if (!application.Start(std::move(audio))) {
    // A rejected script exits before WriteReport; other start failures still leave a report.
    if (application.scriptRejected()) return 2;
    application.WriteReport();
    return 1;
  }
  if (parsed.options.headless) return application.RunHeadless();
  app::DesktopRunner desktop(application);
  return desktop.Run();
}
