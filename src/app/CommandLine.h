#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asked for. Every flag is listed by Usage().
struct Options {
  bool headless = false;
  bool realtime = false;
  std::string scene = "Boot";
  std::optional<uint64_t> frames;
  std::optional<double> seconds;
  std::optional<std::string> report;  // a file, or "-" for standard output
  uint64_t seed = 0;
  bool seedGiven = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> contentDir;
  std::string logLevel = "info";
  bool strictContent = false;
  bool offline = false;
  std::optional<double> renderScale;
  std::optional<std::filesystem::path> script;
  double frameTime = 1.0 / 60.0;
  int windowWidth = 1280, windowHeight = 720;
  bool fullscreen = false;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::string> untilState;  // a GameState name
  std::optional<int> level;               // start this level once the main menu is up
  std::optional<std::filesystem::path> record;  // write the run's input and state hashes here
  std::optional<std::filesystem::path> replay;  // play a recording back instead of any input
  std::optional<std::string> clock;             // the wall clock's start, an ISO UTC instant
  bool bot = false;                       // the autoplayer plays the level
  bool pressPlay = true;                  // and press its objective panel's play button (--level)
};

struct ParseResult {
  Options options;
  bool help = false;
  bool version = false;  // --version: print the build's version and exit
  std::string error;  // set when the command line is wrong
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
