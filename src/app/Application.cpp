/*
 * Runs the game from boot to exit code. Start builds the world, its services and the input source,
 * then loads the first scene; Frame advances it by one step; RunHeadless repeats Frame until Done
 * and leaves the verdict to Finish. A script, a replay and the autoplayer each plug in as the
 * source of the touch controls, which take ownership, so the pointers kept to them here do not
 * own. Events such as focus or screen size enter through Send, and those that were applied are
 * recorded. Start must succeed before frames are run or the run is finished, since those steps use
 * the world without checking it.
 */
#include "app/Application.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameClock.h"
#include "app/GameReport.h"
#include "app/ReplayPlayer.h"
#include "app/RunRecording.h"
#include "app/StateHash.h"
#include "app/LevelLauncher.h"
#include "app/ScriptRunner.h"
#include "bot/Bot.h"
#include "bot/BotSolution.h"
#include "app/GameTypes.h"
#include "core/UserPrefs.h"
#include "app/Services.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/MenuNavigation.h"
#include "platform/EngineTypes.h"
#include "platform/services/ads/ScriptedAdsSdk.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "platform/services/app/QuitRequest.h"
#include "platform/services/device/DeviceInfo.h"
#include "platform/services/audio/AudioBackend.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/content/ContentIssues.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentRoot.h"
#include "platform/input/TouchControls.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/settings/DesktopOptions.h"

namespace app {

// Only keeps the options; the boot and its possible failures are in Start.
Application::Application(Options options) : options_(std::move(options)) {}

// Also runs after a Start that failed early, when there may be no world yet, hence the test. The
// launcher, the report and the content loader were built with references to the world, and the
// launcher with one to the report, so they go in the order that leaves no reference dangling.
Application::~Application() {
  // What was set and not yet saved is kept, as when the game quits on a phone.
  if (world_)
    if (auto* prefs = world_->GetService<engine::PreferenceStore>()) prefs->Save();
  // The world (and its components) goes before the log file closes, so their last lines are kept.
  levelLauncher_.reset();
  recorder_.reset();
  gameReport_.reset();
  content_.reset();
  world_.reset();
  engine::Log::CloseFile();
}

// Returns false on the first failure, after logging it. scriptRejected_ is set only when a
// recording or a script could not be loaded, which tells those cases from the other failures. The
// order matters: a replay rewrites the options before anything reads them, services are in place
// before the content loader, and the first scene is loaded last, when input, recorder and reports
// are ready for it.
bool Application::Start(PlatformBackends backends) {
  // A level name that does not parse leaves the current log level as it is.
  if (auto level = engine::Log::ParseLevel(options_.logLevel)) engine::Log::SetLevel(*level);
  using Kind = engine::DataDirectory::Kind;
  dataDir_ = engine::DataDirectory::Resolve(options_.dataDir, Kind::Data);
  configDir_ = engine::DataDirectory::Resolve(options_.dataDir, Kind::Config);
  engine::Log::OpenFile(engine::DataDirectory::Resolve(options_.dataDir, Kind::State) / "prankhouse.log");
  engine::Log::Info("app", "data directory ", dataDir_.string(), ", settings in ", configDir_.string());

  // A replay starts as its recording did.
  RunRecording recording;
  // The header overrides what the caller asked for in these options. This has to happen before the
  // world is seeded, the services are installed and the level launcher is created, as all of them
  // read the options.
  if (options_.replay) {
    std::string error;
    if (!RunRecording::Load(*options_.replay, recording, error)) {
      engine::Log::Error("replay", error);
      std::cerr << "prankhouse: " << error << "\n";
      scriptRejected_ = true;
      return false;
    }
    const RunHeader& h = recording.header;
    options_.seed = h.seed;
    options_.scene = h.scene;
    options_.level = h.level;
    options_.frameTime = h.frameTime;
    options_.offline = h.offline;
  }

  world_ = std::make_unique<engine::World>();
  // The wall clock is read from the device once; from there it moves with the frames. The reading
  // is cut to the whole second, as the profile keeps its dates: the deadlines counted from it then
  // come out the same whenever in its second a run starts.
  engine::SystemTime clockStart = engine::ClampToClockRange(
      std::chrono::floor<std::chrono::seconds>(engine::SystemWallClock().UtcNow()));
  if (options_.clock) clockStart = engine::ParseIsoUtc(*options_.clock).value_or(clockStart);
  // The offset is asked for the starting instant itself, since a zone's offset can differ between
  // dates.
  int clockOffset = engine::SystemWallClock().UtcOffsetSeconds(clockStart);
  // The recorded clock wins over both the device and the clock option. The header counts
  // nanoseconds, while the system clock's own tick may be coarser, hence the cast.
  if (options_.replay) {
    clockStart = engine::SystemTime(std::chrono::duration_cast<engine::SystemTime::duration>(
        std::chrono::nanoseconds(recording.header.clockStartNs)));
    clockOffset = recording.header.clockOffsetSeconds;
  }
  auto clock = std::make_unique<GameClock>(world_->time(), clockStart, clockOffset);
  // Kept as a plain pointer because the world takes ownership on the next line; Apply uses it to
  // advance the clock and change the zone.
  clock_ = clock.get();
  world_->SetWallClock(std::move(clock));
  world_->random().Seed(options_.seed);
  engine::RegisterEngineTypes(world_->types());
  game::RegisterGameTypes(world_->types());
  // A replay plays on the store its recording started with, in memory: it leaves the player's own alone.
  std::shared_ptr<engine::TablePreferenceStore> prefs;
  if (options_.replay) {
    auto memory = std::make_shared<engine::MemoryPreferenceStore>();
    // The stored type decides the setter, so a key comes back with the type it was recorded with.
    // A value that is neither an integer nor a float has to be a string, or std::get throws.
    for (const auto& [key, value] : recording.header.preferences) {
      if (const auto* i = std::get_if<int32_t>(&value)) memory->SetInt(key, *i);
      else if (const auto* f = std::get_if<float>(&value)) memory->SetFloat(key, *f);
      else memory->SetString(key, std::get<std::string>(value));
    }
    memory->Save();
    prefs = memory;
  } else {
    prefs = std::make_shared<engine::SqlitePreferenceStore>(engine::SqlitePreferenceStore::FileIn(dataDir_));
  }
  world_->SetService<engine::PreferenceStore>(prefs);

  contentDir_ = options_.contentDir.value_or(engine::ContentRoot::Default());
  engine::Log::Info("app", "content directory ", contentDir_.string());
  engine::ClipLibrary::SetContentRoot(contentDir_);
  // Comes before the scripted ads are set further down, so that those replace whatever ads service
  // was installed here.
  InstallServices(*world_, options_, dataDir_, contentDir_, std::move(backends));
  // The desktop options reach the renderer now and after every change.
  auto desktopOptions = std::make_shared<engine::DesktopOptions>();
  desktopOptions->Load(configDir_ / engine::DesktopOptions::kFileName);
  world_->SetService<engine::DesktopOptions>(desktopOptions);
  // Captures plain pointers: the options hold this function through their subscription, so a
  // shared pointer to them in it would keep them alive for good.
  auto applyOptions = [world = world_.get(), options = desktopOptions.get()] {
    engine::RenderSettings& render = engine::RenderSettings::Get(*world);
    render.playFieldOfView = options->fieldOfView;
    render.shakeScale = options->cameraShake;
  };
  applyOptions();
  desktopOptions->changed.Subscribe(applyOptions);
  content_ = std::make_unique<engine::ContentLoader>(*world_, contentDir_);
  content_->SetStrict(options_.strictContent);
  content_->InstallSceneProvider();
  gameReport_ = std::make_unique<GameReport>(*world_);
  engine::MenuNavigation::Get(*world_);
  if (options_.level) levelLauncher_ = std::make_unique<LevelLauncher>(*world_, *gameReport_, *options_.level, options_.pressPlay);

  // Starts from the recording's header and is then set by the script if there is one. The final
  // value selects the ads service and goes into the header of a new recording, so a replay of that
  // run gets the same kind of ads.
  bool scriptedAds = options_.replay && recording.header.scriptedAds;
  if (options_.replay) {
    // The pointer is taken before the move, as the controls own the player from then on. The
    // recording is moved too and must not be read after this; its scriptedAds flag was copied just
    // above.
    auto player = std::make_unique<ReplayPlayer>(*this, std::move(recording));
    replay_ = player.get();
    engine::TouchControls::Get(*world_).SetSource(std::move(player));
  }
  if (options_.script) {
    std::string error;
    auto runner = ScriptRunner::Load(*this, *options_.script, error);
    if (!runner) {
      engine::Log::Error("script", error);
      std::cerr << "prankhouse: " << error << "\n";
      scriptRejected_ = true;
      return false;
    }
    script_ = runner.get();
    // Asked while the runner is still held here; it is moved into the controls below.
    scriptedAds = runner->usesAds();
    auto& controls = engine::TouchControls::Get(*world_);
    // Tells the script how each tap ended: a click counts as success, and any other result comes
    // with the reason that goes into the script's failure.
    controls.tapped.Subscribe([this](const std::string& name, engine::EventSystem::TapResult result) {
      using R = engine::EventSystem::TapResult;
      script_->OnTap(name, result == R::Clicked,
                     result == R::NotFound ? "no such widget" : result == R::Blocked ? "covered by another widget"
                                                                                     : "not interactable");
    });
    controls.SetSource(std::move(runner));
  }
  if (scriptedAds) world_->SetService<engine::AdsSdk>(std::make_shared<engine::ScriptedAdsSdk>(*world_));
  // Written after the script is loaded, because the header needs the final scriptedAds, and before
  // the first scene is loaded, so that the preferences in it are the ones the run starts from.
  if (options_.record) {
    RunHeader header;
    header.seed = options_.seed;
    header.scene = options_.scene;
    header.level = options_.level;
    header.frameTime = options_.frameTime;
    header.offline = options_.offline;
    header.scriptedAds = scriptedAds;
    header.clockStartNs = std::chrono::duration_cast<std::chrono::nanoseconds>(clockStart.time_since_epoch()).count();
    header.clockOffsetSeconds = clockOffset;
    // About one state digest per game second: a frame time of 1/60 gives 60, and 0.02 gives 50.
    // The lower bound of 1 covers frame times above two seconds, which would round to 0 and make
    // Frame divide by zero.
    header.hashEvery = static_cast<uint32_t>(std::max(1.0, std::round(1.0 / options_.frameTime)));
    header.preferences = prefs->values();
    recorder_ = std::make_unique<RunWriter>(*options_.record, header);
    if (!recorder_->ok()) {
      engine::Log::Error("app", "cannot write the recording ", options_.record->string());
      std::cerr << "prankhouse: cannot write the recording " << options_.record->string() << "\n";
      return false;
    }
  }
  // The autoplayer needs a level to pick its solution; without one the bot option has no effect.
  if (options_.bot && options_.level) {
    // The autoplayer plays the level from its solution in content, through the same input path.
    game::BotSolution solution;
    std::string error;
    if (!game::BotSolution::Load(game::BotSolution::FileFor(contentDir_, *options_.level), solution, error)) {
      engine::Log::Error("bot", error);
      std::cerr << "prankhouse: " << error << "\n";
      return false;
    }
    auto player = std::make_unique<game::Bot>(*world_, std::move(solution));
    bot_ = player.get();
    engine::TouchControls::Get(*world_).SetSource(std::move(player));
  }

  // Both starting points are taken before the scene loads, so the times in the report include that
  // load.
  startedAt_ = std::chrono::steady_clock::now();
  wallStartedAt_ = world_->clock().UtcNow();
  if (!world_->scenes().LoadScene(options_.scene)) {
    engine::Log::Error("app", "the first scene \"", options_.scene, "\" could not be loaded");
    return false;
  }
  return true;
}

// One step of the run. The count goes up right after the tick, so the replay check and the digest
// both refer to the number of frames completed, with the first frame as 1. With hashEvery at 60,
// digests follow frames 60, 120 and so on. The launcher runs before the digest, so what it changes
// in this frame is part of the hashed state.
void Application::Frame(double realDeltaSeconds) {
  // Input of the frame is gathered before the frame runs, so every Update sees the same input.
  // Whatever gave it (a script, the desktop's devices, a replay), it is recorded here.
  engine::TouchControls& controls = engine::TouchControls::Get(*world_);
  controls.BeginFrame(realDeltaSeconds);
  if (recorder_) recorder_->Frame(realDeltaSeconds, controls.polledFrame());
  world_->Tick(realDeltaSeconds);
  ++frames_;
  if (levelLauncher_) levelLauncher_->Update();
  if (replay_) replay_->Check(frames_);
  if (recorder_ && frames_ % recorder_->header().hashEvery == 0)
    recorder_->Digest(frames_, HashState(*world_, gameReport_.get()));
}

// Entry for events from outside the run. During a replay they are swallowed and reported as
// handled, because the recording alone decides what happens; Perform still goes through then.
bool Application::Send(const RunEvent& event) {
  if (replay_) return true;
  return Perform(event);
}

// Applies first and records only on success, so a recording holds no event that was refused.
bool Application::Perform(const RunEvent& event) {
  if (!Apply(event)) return false;
  if (recorder_) recorder_->Event(event);
  return true;
}

// Carries out one event; the meaning of a and b depends on the kind. False means it could not be
// applied, as when a level or state is asked for before there is a game manager.
bool Application::Apply(const RunEvent& event) {
  switch (event.kind) {
    case RunEvent::Kind::Focus:
      // Touches in progress end with the focus, as on a phone.
      if (event.a == 0) engine::EventSystem::Get(*world_).CancelPointers();
      world_->SendApplicationFocus(event.a != 0);
      return true;
    case RunEvent::Kind::Pause: world_->SendApplicationPause(event.a != 0); return true;
    case RunEvent::Kind::Clock: clock_->Advance(event.a); return true;
    case RunEvent::Kind::Zone: clock_->SetOffset(static_cast<int>(event.a)); return true;
    case RunEvent::Kind::Ad:
      // With any other ads service the cast gives null and the event does nothing, yet it still
      // counts as applied.
      if (auto* ads = dynamic_cast<engine::ScriptedAdsSdk*>(world_->GetService<engine::AdsSdk>()))
        ads->Push(static_cast<engine::ScriptedAd>(static_cast<int>(event.a)));
      return true;
    case RunEvent::Kind::Level: {
      // As level selection starts a level: the objective panel then waits for its play button.
      game::GameManager* manager = gameReport_ ? gameReport_->gameManager() : nullptr;
      if (!manager) return false;
      StartLevel(*manager, static_cast<int>(event.a));
      return true;
    }
    case RunEvent::Kind::State: {
      game::GameManager* manager = gameReport_ ? gameReport_->gameManager() : nullptr;
      if (!manager) return false;
      const auto state = static_cast<game::GameState>(static_cast<int>(event.a));
      // A state that is already current is not entered again, so repeating the event has no
      // further effect.
      if (manager->GetCurrentGameState() != state) manager->ChangeState(state, game::SoundState::ButtonClicked);
      return true;
    }
    case RunEvent::Kind::Screen:
      // Remembered so that SetScreenSize can tell a real change from a repeat.
      screenSize_ = {static_cast<float>(event.a), static_cast<float>(event.b)};
      engine::EventSystem::Get(*world_).SetScreenSize(screenSize_);
      return true;
  }
  return false;
}

// Can be called every frame: an unchanged size returns early and adds nothing to the recording.
// During a replay Send drops the event, so the size stays the one the recording set.
void Application::SetScreenSize(float width, float height) {
  if (engine::Vec2(width, height) == screenSize_) return;
  Send({RunEvent::Kind::Screen, width, height});
}

bool Application::replayDiverged() const { return replay_ && replay_->diverged(); }

float Application::resolutionScale() const {
  if (options_.renderScale) return static_cast<float>(*options_.renderScale);
  auto* device = world_->GetService<engine::DeviceInfo>();
  // The device's share of its resolution (full on a desktop screen), then the player's quality.
  const float scale = device ? device->renderScale() : 1.0f;
  return scale * engine::RenderSettings::Get(*world_).resolutionScale;
}

// Compares by the state's name. False when no state was asked for, and while the report has no
// game state to give.
bool Application::untilStateReached() const {
  if (!options_.untilState || !gameReport_) return false;
  auto state = gameReport_->gameState();
  return state && engine::EnumName(*state) == *options_.untilState;
}

// Tested before each frame, and any one condition is enough. With no limit, script, bot, replay or
// awaited state, only a quit request ends the run.
bool Application::Done() const {
  if (untilStateReached()) return true;
  if (script_ && script_->failed()) return true;
  if (replay_ && replay_->finished()) return true;
  // A frame or time limit outlasts the script: one that ends at frame 100 in a run of 500 frames
  // lets the game go on to 500.
  if (script_ && script_->finished() && !options_.frames && !options_.seconds) return true;
  if (bot_ && bot_->finished()) return true;
  if (auto* quit = world_->GetService<engine::QuitRequest>(); quit && quit->requested()) return true;
  if (options_.frames && frames_ >= *options_.frames) return true;
  // The small tolerance absorbs rounding in the summed time. Ten frames of 0.1 add up to slightly
  // less than 1 in binary, and without it a one-second run would take an eleventh frame.
  if (options_.seconds && world_->time().unscaledTime() + 1e-9 >= *options_.seconds) return true;
  return false;
}

// Runs without waiting unless realtime is set, and returns the exit code from Finish.
int Application::RunHeadless() {
  using Clock = std::chrono::steady_clock;
  const auto frameTime = std::chrono::duration<double>(options_.frameTime);
  auto next = Clock::now();
  while (!Done()) {
    if (options_.realtime) {
      // The deadline moves on by a fixed step from the previous deadline, not from now, so sleep
      // errors do not add up; after a slow frame the next ones start at once until the run has
      // caught up.
      next += std::chrono::duration_cast<Clock::duration>(frameTime);
      std::this_thread::sleep_until(next);
    }
    // A replay supplies the recorded length of each frame, which need not be constant.
    Frame(replay_ ? replay_->nextFrameSeconds() : options_.frameTime);
  }
  return Finish();
}

// Gives the exit code: 0 for success, 1 for a failure, 3 for a run that ended before its goal.
// Failures are decided first, so a failed script gives 1 even though it also has steps left. The
// report is written on each of these paths, including the failing ones.
int Application::Finish() {
  if (script_ && script_->failed()) std::cerr << "prankhouse: " << script_->failure() << "\n";
  if (bot_ && bot_->failed()) std::cerr << "prankhouse: bot: " << bot_->failure() << "\n";
  // Closes the recording with the final frame count and state hash, before any of the returns
  // below.
  if (recorder_) recorder_->End(frames_, HashState(*world_, gameReport_.get()));
  if (replay_) {
    replay_->CheckEnd(frames_);
    if (replay_->diverged()) {
      engine::Log::Error("replay", replay_->difference());
      std::cerr << "prankhouse: " << replay_->difference() << "\n";
      WriteReport();
      return 1;
    }
    engine::Log::Info("replay", "the replay matched the recording's ", frames_, " frames");
    // What the recorded run was asked to reach is its own business: the replay only checks.
    return WriteReport() ? 0 : 1;
  }
  const bool scriptOk = !(script_ && script_->failed());
  // Strict content counts the scene and template errors and what the other content readers found.
  const size_t contentErrors =
      content_->errors().size() + engine::ContentIssues::Get(*world_).all().size();
  const bool contentOk = !(options_.strictContent && contentErrors > 0);
  if (!contentOk) engine::Log::Error("app", contentErrors, " content errors (strict content)");
  // Called before the results are combined, so that the report exists even when the script or the
  // content failed.
  const bool reportOk = WriteReport();
  if (!(scriptOk && contentOk && reportOk)) return 1;
  if (bot_ && bot_->failed()) return 1;
  // A run that ended before what it was asked to do is not a success.
  auto cutShort = [](const std::string& why) {
    engine::Log::Error("app", why);
    std::cerr << "prankhouse: " << why << "\n";
    return 3;
  };
  // Checked again here because the loop may have stopped for another reason, such as the frame
  // limit.
  if (options_.untilState && !untilStateReached()) return cutShort("the game state never became " + *options_.untilState);
  if (levelLauncher_ && !levelLauncher_->started())
    return cutShort("level " + std::to_string(*options_.level) + " never started");
  if (bot_ && !bot_->finished()) return cutShort("the run ended before the autoplayer finished the level");
  if (script_ && !script_->finished())
    return cutShort("the run ended at " + script_->nextStepAt() + " with " + std::to_string(script_->stepsLeft()) +
                    " script steps left");
  return 0;
}

namespace {
// Declared ahead because ReportField and WriteReport call it before its definition at the end.
nlohmann::json BuildReport(const engine::World& world, const std::chrono::steady_clock::time_point& startedAt,
                           const engine::SystemTime& wallStartedAt, size_t contentErrors,
                           const std::map<std::string, double>& numbers, const GameReport* game,
                           const game::Bot* bot);
}  // namespace

// Looks up one value of a freshly built report by a dotted path and returns it as JSON text, so a
// string comes back in quotes. "bot.seen" steps into the object "bot" and then takes "seen"; an
// empty path gives the whole report. On false, json is left untouched.
bool Application::ReportField(const std::string& path, std::string& json) const {
  const nlohmann::json report = BuildReport(*world_, startedAt_, wallStartedAt_,
                                            content_ ? content_->errors().size() : 0, reportNumbers_,
                                            gameReport_.get(), bot_);
  const nlohmann::json* at = &report;
  std::string rest = path;
  while (!rest.empty()) {
    const size_t dot = rest.find('.');
    const std::string key = rest.substr(0, dot);
    rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
    if (at->is_array()) {  // a list's element by its index: "player.position.1"
      size_t index = 0;
      const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
      // The whole key must be a number within the list: "1x", an empty key and an index equal to
      // the size are all refused.
      if (ec != std::errc() || end != key.data() + key.size() || index >= at->size()) return false;
      at = &(*at)[index];
      continue;
    }
    if (!at->is_object() || !at->contains(key)) return false;
    at = &(*at)[key];
  }
  json = at->dump();
  return true;
}

// True when no report was asked for, so a run without one is not counted as failed. The name "-"
// sends it to standard output.
bool Application::WriteReport() const {
  if (!options_.report) return true;
  const nlohmann::json report = BuildReport(*world_, startedAt_, wallStartedAt_,
                                            content_ ? content_->errors().size() : 0, reportNumbers_,
                                            gameReport_.get(), bot_);
  const std::string text = report.dump(2) + "\n";
  if (*options_.report == "-") {
    std::cout << text << std::flush;
    return true;
  }
  std::ofstream out(*options_.report, std::ios::binary | std::ios::trunc);
  out << text;
  // A file that could not be opened leaves the stream in a failed state, so this one test covers
  // the opening as well as the write.
  if (!out) {
    engine::Log::Error("app", "cannot write the report to ", *options_.report);
    return false;
  }
  return true;
}

namespace {

// Builds the report from the current state each time, so it can be asked for in the middle of a
// run. The game and bot parts are left out when their pointers are null.
nlohmann::json BuildReport(const engine::World& world, const std::chrono::steady_clock::time_point& startedAt,
                           const engine::SystemTime& wallStartedAt, size_t contentErrors,
                           const std::map<std::string, double>& numbers, const GameReport* game,
                           const game::Bot* bot) {
  nlohmann::json report;
  const engine::Time& time = world.time();
  report["frames"] = time.frameCount();
  report["game_seconds"] = time.time();
  // Real time comes from the steady clock. The wall time below comes from the game's own clock, so
  // it also contains the jumps made by Clock events.
  report["real_seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
  report["wall_seconds"] =
      std::chrono::duration<double>(const_cast<engine::World&>(world).clock().UtcNow() - wallStartedAt).count();
  // The casts are there only to reach the clock and the scene list through a const world; both are
  // just read.
  nlohmann::json scenes = nlohmann::json::array();
  for (engine::Scene* s : const_cast<engine::World&>(world).scenes().loadedScenes()) scenes.push_back(s->name());
  report["scenes"] = scenes;
  report["content_errors"] = contentErrors;
  if (game) game->AddTo(report);
  if (bot) {
    const game::BotStats& s = bot->stats();
    report["bot"] = {{"goals_done", s.goalsDone}, {"goals", s.goals},   {"seen", s.seen},
                     {"chases", s.chases},        {"caught", s.caught}, {"seconds", s.seconds},
                     {"outcome", s.outcome},      {"stuck_at", s.stuckAt}, {"failure", bot->failure()}};
  }
  // Added last, so a number with the same key as a field above replaces it.
  for (const auto& [key, value] : numbers) report[key] = value;
  return report;
}

}  // namespace

}  // namespace app
