/*
 * Runs a text script against the game, one Poll per frame. Parse checks the script before it runs
 * and turns its lines into steps; Poll then works through steps_ from next_. Steps that act at
 * once run back to back within one Poll, while waits, walks and input steps hold the runner until
 * they are done. The first failure is kept in failure_ with its source line.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/GameReport.h"
#include "platform/prefs/Utf8.h"
#include "core/GameManager.h"
#include "core/GameState.h"
#include "core/UserPrefs.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

namespace app {

namespace {

// Quotes are dropped but mark the word as present, so an empty pair gives an empty word. The line
// expect a.b == "Level 1" gives four words, the last being Level 1 without its quotes.
std::vector<std::string> Words(const std::string& line) {
  // Words split on spaces and tabs; a double-quoted value is one word.
  std::vector<std::string> out;
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) out.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) out.push_back(word);
  return out;
}

// eof tells that the whole text was used: 12 reads up to the end, while 12x stops at x and is
// refused.
bool ParseNumber(const std::string& text, double& out) {
  std::istringstream in(text);
  in >> out;
  return in && in.eof();
}

}  // namespace

// Stops at the first bad line and puts its place in error; steps then still holds the lines before
// it, which Load drops with its local vector. Blank and comment lines add no step but are counted,
// so messages name the line as it stands in the file.
bool ScriptRunner::Parse(const std::string& text, const std::string& source, std::vector<ScriptStep>& steps,
                         std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    std::string line = raw.substr(0, raw.find('#'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
    const auto words = Words(line);
    if (words.empty()) continue;
    const std::string where = source + ":" + std::to_string(number) + ": ";
    ScriptStep step;
    step.line = number;
    const std::string& verb = words[0];
    if (verb == "key") {
      if (words.size() != 2) {
        error = where + "key takes one key name";
        return false;
      }
      step.action = {engine::ScriptAction::Kind::Button, {0, 0}, 0, words[1]};
    } else if (verb == "focus") {
      if (words.size() != 2 || (words[1] != "lost" && words[1] != "gained")) {
        error = where + "focus takes lost or gained";
        return false;
      }
      step.kind = ScriptStep::Kind::Focus;
      step.focus = words[1] == "gained";
    } else if (verb == "clock") {
      // The plus sign is required and cut off before the number is read, so +90 means 90 seconds.
      // Zero is allowed; +-5 reads as a negative number and is refused.
      if (words.size() != 2 || words[1].size() < 2 || words[1][0] != '+' ||
          !ParseNumber(words[1].substr(1), step.seconds) || step.seconds < 0 ||
          step.seconds > engine::kLongestClockMoveSeconds) {
        error = where + "clock takes +SECONDS (at most " +
                std::to_string(static_cast<long long>(engine::kLongestClockMoveSeconds)) + ")";
        return false;
      }
      step.kind = ScriptStep::Kind::Clock;
    } else if (verb == "expect" || verb == "await") {
      // await waits for the check to hold (failing after SECONDS, default 30); expect checks now.
      static const char* kOps[] = {"==", "!=", "<", "<=", ">", ">=", "contains"};
      const bool await = verb == "await";
      // Four words are the verb, path, operator and value; only await may add a fifth for its time
      // limit.
      const bool sized = words.size() == 4 || (await && words.size() == 5);
      if (!sized || std::find(std::begin(kOps), std::end(kOps), words[2]) == std::end(kOps) ||
          (words.size() == 5 && (!ParseNumber(words[4], step.seconds) || step.seconds <= 0))) {
        error = where + verb + " takes PATH OP VALUE" + (await ? " [SECONDS]" : "") +
                " with OP one of == != < <= > >= contains";
        return false;
      }
      step.kind = await ? ScriptStep::Kind::Await : ScriptStep::Kind::Expect;
      step.path = words[1];
      step.op = words[2];
      step.value = words[3];
      if (await && words.size() == 4) step.seconds = 30;
    } else if (verb == "until") {
      // The state name is checked here but kept as text, because Poll compares it with the name of
      // the current state.
      if (words.size() < 2 || words.size() > 3 || !engine::EnumFromName<game::GameState>(words[1]) ||
          (words.size() == 3 && (!ParseNumber(words[2], step.seconds) || step.seconds <= 0))) {
        error = where + "until takes a game state name and optional SECONDS";
        return false;
      }
      step.kind = ScriptStep::Kind::Until;
      step.state = words[1];
      if (words.size() == 2) step.seconds = 30;
    } else if (verb == "state") {
      if (words.size() != 2 || !engine::EnumFromName<game::GameState>(words[1])) {
        error = where + "state takes a game state name";
        return false;
      }
      step.kind = ScriptStep::Kind::State;
      step.state = words[1];
    } else if (verb == "ad") {
      static const std::pair<const char*, engine::ScriptedAd> kOutcomes[] = {
          {"complete", engine::ScriptedAd::Complete},
          {"fail", engine::ScriptedAd::LoadFail},
          {"timeout", engine::ScriptedAd::Timeout}};
      const auto* found = words.size() == 2 ? std::find_if(std::begin(kOutcomes), std::end(kOutcomes),
                                                           [&](const auto& o) { return words[1] == o.first; })
                                            : std::end(kOutcomes);
      if (found == std::end(kOutcomes)) {
        error = where + "ad takes complete, fail or timeout";
        return false;
      }
      step.kind = ScriptStep::Kind::Ad;
      step.ad = found->second;
    } else if (verb == "level") {
      double value = -1;
      // The range is tested before the cast, so the value fits an int by then; the last test
      // refuses fractions such as 2.5.
      if (words.size() != 2 || !ParseNumber(words[1], value) || value < 0 || value > game::UserPrefs::kLastLevel ||
          value != static_cast<int>(value)) {
        error = where + "level takes a level number from 0 to " + std::to_string(game::UserPrefs::kLastLevel);
        return false;
      }
      step.kind = ScriptStep::Kind::Level;
      step.level = static_cast<int>(value);
    } else if (verb == "aim" || verb == "goto") {
      if (words.size() != 2) {
        error = where + verb + " takes one object name";
        return false;
      }
      step.kind = verb == "aim" ? ScriptStep::Kind::Aim : ScriptStep::Kind::Goto;
      // For these two kinds state carries the object's name, which Poll gives to the walker.
      step.state = words[1];
    } else {
      std::string why;
      // Verbs not matched above go to the input parser as a whole line. An empty why means it gave
      // no reason, and the verb is then reported as unknown.
      auto action = engine::ScriptedInputSource::ParseStep(line, why);
      if (!action) {
        error = where + (why.empty() ? "unknown step '" + engine::utf8::Printable(verb) + "'" : why);
        return false;
      }
      step.action = *action;
    }
    steps.push_back(std::move(step));
  }
  return true;
}

// Returns null with error set when the file cannot be read or a line is bad, so a caller never
// gets a runner for half a script.
std::unique_ptr<ScriptRunner> ScriptRunner::Load(Application& app, const std::filesystem::path& file,
                                                 std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    error = file.string() + ": is a folder, not a script";
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<ScriptStep> steps;
  if (!Parse(text.str(), file.string(), steps, error)) return nullptr;
  return std::make_unique<ScriptRunner>(app, file.string(), std::move(steps));
}

ScriptRunner::ScriptRunner(Application& app, std::string source, std::vector<ScriptStep> steps)
    : app_(app), source_(std::move(source)), steps_(std::move(steps)) {}

std::string ScriptRunner::nextStepAt() const {
  return next_ < steps_.size() ? source_ + ":" + std::to_string(steps_[next_].line) : source_;
}

// Keeps the first failure and ignores later ones, so the message names the step where the script
// first went wrong.
void ScriptRunner::Fail(const ScriptStep& step, const std::string& message) {
  if (failed()) return;
  failure_ = source_ + ":" + std::to_string(step.line) + ": " + message;
  engine::Log::Error("script", failure_);
}

// Uses lastTapLine_ rather than the current step, because Poll may already have moved next_ past
// the tap when its outcome is reported.
void ScriptRunner::OnTap(const std::string& name, bool clicked, const char* why) {
  if (clicked || failed()) return;
  failure_ = source_ + ":" + std::to_string(lastTapLine_) + ": tap " + engine::utf8::Printable(name) + ": " + why;
  engine::Log::Error("script", failure_);
}

bool ScriptRunner::usesAds() const {
  return std::any_of(steps_.begin(), steps_.end(), [](const ScriptStep& s) { return s.kind == ScriptStep::Kind::Ad; });
}

// Compares one field of the report with the step's value. actualOut is empty only when the field
// is missing, since the dump of a JSON value has at least one character; the callers rely on this
// to word their messages.
bool ScriptRunner::Holds(const ScriptStep& step, std::string& actualOut) const {
  actualOut.clear();
  std::string actualText;
  if (!app_.ReportField(step.path, actualText)) return false;
  const nlohmann::json actual = nlohmann::json::parse(actualText);
  actualOut = actual.dump();
  // Parsed without exceptions: 3 becomes a number and true a boolean, while MainMenu is no JSON
  // and is kept as text below.
  nlohmann::json expected = nlohmann::json::parse(step.value, nullptr, false);
  // A value that is not JSON is text; a list or object compares whole with == and !=.
  if (expected.is_discarded() || ((expected.is_object() || expected.is_array()) && step.op == "contains"))
    expected = step.value;
  if (step.op == "contains") {
    if (actual.is_string() && expected.is_string())
      return actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos;
    return actual.is_array() && std::find(actual.begin(), actual.end(), expected) != actual.end();
  }
  if (actual.is_number() && expected.is_number()) {
    const double a = actual.get<double>(), e = expected.get<double>();
    return step.op == "==" ? a == e : step.op == "!=" ? a != e : step.op == "<" ? a < e
         : step.op == "<=" ? a <= e : step.op == ">" ? a > e : a >= e;
  }
  // Values that are not both numbers know only equality. For != the right side is false, so the
  // result is true when they differ; an order operator such as < falls through to false.
  if (step.op == "==" || step.op == "!=") return (actual == expected) == (step.op == "==");
  return false;
}

// Carries out a step that needs no frame of its own. Poll moves on only after true; after false
// next_ stays at this step. Poll handles the waiting and input kinds itself, before it would call
// this.
bool ScriptRunner::RunImmediate(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::Ad:
      return app_.Send({RunEvent::Kind::Ad, static_cast<double>(static_cast<int>(step.ad))});
    case ScriptStep::Kind::Until:  // these wait in Poll
    case ScriptStep::Kind::Await:
    case ScriptStep::Kind::Goto:
    case ScriptStep::Kind::Aim:
      return true;
    case ScriptStep::Kind::Focus: return app_.Send({RunEvent::Kind::Focus, step.focus ? 1.0 : 0.0});
    case ScriptStep::Kind::Level:
      if (!app_.Send({RunEvent::Kind::Level, static_cast<double>(step.level)})) {
        Fail(step, "level: the game has not booted");
        return false;
      }
      return true;
    case ScriptStep::Kind::State: {
      // As a menu button opens its screen; a screen already up stays up.
      const auto state = engine::EnumFromName<game::GameState>(step.state);
      // The name becomes its enum number, as an event carries its values as doubles.
      if (!state || !app_.Send({RunEvent::Kind::State, static_cast<double>(static_cast<int>(*state))})) {
        Fail(step, "state: the game has not booted");
        return false;
      }
      return true;
    }
    case ScriptStep::Kind::Clock: app_.AdvanceClock(step.seconds); return true;
    case ScriptStep::Kind::Expect: {
      std::string actual;
      const bool ok = Holds(step, actual);
      if (actual.empty())
        Fail(step, "expect " + step.path + ": the report has no such field");
      else if (!ok)
        Fail(step, "expect " + step.path + " " + step.op + " " + step.value + ": actual " + actual);
      return ok;
    }
    case ScriptStep::Kind::Input: break;
  }
  return true;
}

// Call it once per frame. The loop goes on after a finished step and returns when one needs more
// time, so several instant steps can act in one frame, ahead of an input step that fills in the
// same frame.
void ScriptRunner::Poll(double deltaSeconds, engine::InputFrame& frame) {
  while (!finished()) {
    const ScriptStep& step = steps_[next_];
    if (step.kind == ScriptStep::Kind::Until) {
      const GameReport* game = app_.gameReport();
      const auto state = game ? game->gameState() : std::nullopt;
      if (state && engine::EnumName(*state) == step.state) {
        // waited_ is shared by until and await, so it must be back at zero for the next wait.
        waited_ = 0;
        ++next_;
        continue;
      }
      // The state is tested before the time is added. With a limit of 1 s and frames of 0.5 s,
      // waited_ goes 0.5, 1.0, 1.5, so the third Poll in the wrong state fails.
      waited_ += deltaSeconds;
      if (waited_ > step.seconds)
        Fail(step, "until " + step.state + ": still " +
                       (state ? std::string(engine::EnumName(*state)) : std::string("no game state")) + " after " +
                       std::to_string(static_cast<int>(step.seconds)) + " s");
      return;
    }
    if (step.kind == ScriptStep::Kind::Await) {
      std::string actual;
      if (Holds(step, actual)) {
        waited_ = 0;
        ++next_;
        continue;
      }
      waited_ += deltaSeconds;
      if (waited_ > step.seconds)
        Fail(step, "await " + step.path + " " + step.op + " " + step.value + ": " +
                       (actual.empty() ? std::string("the report has no such field") : "still " + actual) +
                       " after " + std::to_string(static_cast<int>(step.seconds)) + " s");
      return;
    }
    if (step.kind == ScriptStep::Kind::Goto || step.kind == ScriptStep::Kind::Aim) {
      // One walker lasts as long as its step, over as many frames as it takes. It is dropped at
      // the end so that the next goto or aim builds one with its own target.
      if (!walker_)
        walker_ = std::make_unique<ScriptWalker>(
            app_.world(), step.kind == ScriptStep::Kind::Aim ? ScriptWalker::Kind::Aim : ScriptWalker::Kind::Goto,
            step.state);
      const ScriptWalker::Progress progress = walker_->Poll(deltaSeconds, frame);
      // The message must be read before the walker is dropped. A failed step does not advance
      // next_, so nextStepAt still names it.
      if (progress == ScriptWalker::Progress::Failed) Fail(step, walker_->failure());
      if (progress != ScriptWalker::Progress::Running) {
        walker_.reset();
        if (progress == ScriptWalker::Progress::Done) ++next_;
      }
      return;
    }
    if (step.kind != ScriptStep::Kind::Input) {
      if (!RunImmediate(step)) return;
      ++next_;
      continue;
    }
    // An input step takes whole frames; the next step starts in the frame after it ends.
    if (!inputStarted_) {
      // inputStarted_ keeps the action from being queued again in each frame of a long step.
      input_.Enqueue(step.action);
      inputStarted_ = true;
      if (step.action.kind == engine::ScriptAction::Kind::Tap) lastTapLine_ = step.line;
    }
    input_.Poll(deltaSeconds, frame);
    if (input_.finished()) {
      inputStarted_ = false;
      ++next_;
    }
    return;
  }
}

}  // namespace app
