#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <memory>

#include "app/CommandLine.h"
#include "app/RunEvent.h"
#include "app/Services.h"
#include "platform/World.h"

namespace game {
class Bot;
}

namespace engine {
class ContentLoader;
class PreferenceStore;
}  // namespace engine

namespace app {

class GameReport;
class LevelLauncher;
class RunWriter;

/// One run of the game: the world, its services and content, and the frame loop.
class Application {
 public:
  explicit Application(Options options);
  ~Application();

  /// Sets up the data directory, log, preference store, services and content, and loads the first
  /// scene; `backends` are the desktop's (none: the headless ones, as headless runs use).
  /// False (after logging why) when the game cannot start.
  bool Start(PlatformBackends backends = {});
  /// Runs frames without a window until --frames / --seconds are reached; returns the exit code.
  int RunHeadless();
  /// One frame of `realDeltaSeconds` real time.
  void Frame(double realDeltaSeconds);
  /// --frames or --seconds reached.
  bool Done() const;
  /// Ends the run: checks strict content, writes the report; returns the exit code.
  int Finish();
  uint64_t frames() const { return frames_; }
  /// Scale of the 3D image relative to the window (the device tier sets it).
  /// --render-scale when given, else the device's resolution scaling factor times the quality's share.
  float resolutionScale() const;
  const std::filesystem::path& contentDirectory() const { return contentDir_; }
  /// The script named by --script could not be read or has a bad step (exit status 2).
  bool scriptRejected() const { return scriptRejected_; }
  /// Moves the wall clock forward (scripts' "clock +S").
  void AdvanceClock(double seconds) { Send({RunEvent::Kind::Clock, seconds}); }
  /// A change from outside the input frame (window focus, a clock move, a level started by a
  /// script, …): done at once and recorded with the coming frame. A replay plays its own and
  /// ignores these. False when it could not be done (a level before the game booted).
  bool Send(const RunEvent& event);
  /// Does what the event says and records it (the replay's own events come this way).
  bool Perform(const RunEvent& event);
  /// The size of the screen the interface is laid out on, sent as an event when it changes.
  void SetScreenSize(float width, float height);
  bool replaying() const { return replay_ != nullptr; }
  /// The replay found a state that differs from the recording (exit status 1).
  bool replayDiverged() const;
  /// Seconds of one game frame: --frame-time, or the recording's.
  double frameTime() const { return options_.frameTime; }
  /// The report's field at a dotted path ("frames", "scenes", …) as JSON text; false when absent.
  bool ReportField(const std::string& path, std::string& json) const;
  /// A number added to the report (frame-time statistics of windowed runs, …).
  void SetReportNumber(const std::string& key, double value) { reportNumbers_[key] = value; }

  /// The game state named by --until-state has been reached.
  bool untilStateReached() const;

  engine::World& world() { return *world_; }
  const GameReport* gameReport() const { return gameReport_.get(); }
  const Options& options() const { return options_; }
  const std::filesystem::path& dataDirectory() const { return dataDir_; }
  /// Where the player's settings (the controls) live: the data directory under --data-dir.
  const std::filesystem::path& configDirectory() const { return configDir_; }
  /// Writes the JSON report where --report says (nothing without it). False when it cannot be written.
  bool WriteReport() const;

 private:
  /// Does what the event says.
  bool Apply(const RunEvent& event);

  Options options_;
  std::filesystem::path dataDir_;
  std::filesystem::path configDir_;
  std::filesystem::path contentDir_;
  std::map<std::string, double> reportNumbers_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::ContentLoader> content_;
  std::unique_ptr<GameReport> gameReport_;
  std::unique_ptr<LevelLauncher> levelLauncher_;
  std::chrono::steady_clock::time_point startedAt_;
  engine::SystemTime wallStartedAt_;
  uint64_t frames_ = 0;
  engine::Vec2 screenSize_{0, 0};
  std::unique_ptr<RunWriter> recorder_;
  class ReplayPlayer* replay_ = nullptr;  // owned by the touch controls as their input source
  bool contentFailed_ = false;
  bool scriptRejected_ = false;
  class ScriptRunner* script_ = nullptr;  // owned by the touch controls as their input source
  class GameClock* clock_ = nullptr;  // owned by the world
  game::Bot* bot_ = nullptr;  // owned by the touch controls as their input source
};

}  // namespace app
