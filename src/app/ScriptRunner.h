#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptWalker.h"
#include "platform/input/InputSource.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/ads/ScriptedAdsSdk.h"

namespace app {

class Application;

/// One line of a script file.
struct ScriptStep {
  enum class Kind { Input, Focus, Clock, Expect, Until, Ad, Level, Goto, Aim, Await, State };
  int line = 0;
  Kind kind = Kind::Input;
  engine::ScriptAction action;  // Input: wait, move, button, look, tap, key
  bool focus = true;            // Focus
  int level = 0;                // Level
  double seconds = 0;           // Clock; Until, Await: the time allowed
  std::string state;            // Until, State: a game state name; Goto, Aim: the object's name
  engine::ScriptedAd ad = engine::ScriptedAd::Complete;  // Ad: how the next rewarded ad ends
  std::string path, op, value;  // Expect, Await
};

/// Plays a script file through the same input path a player uses (see the README's step list):
/// input steps go to the touch controls frame by frame, the others act on the world or check the
/// report. A failed check or tap ends the run with a message naming the line.
class ScriptRunner : public engine::InputSource {
 public:
  /// Reads a script; null with `error` ("FILE:LINE: …") for a file that cannot be read or a bad step.
  static std::unique_ptr<ScriptRunner> Load(Application& app, const std::filesystem::path& file, std::string& error);
  /// Parses the text of a script (`source` names it in messages).
  static bool Parse(const std::string& text, const std::string& source, std::vector<ScriptStep>& steps,
                    std::string& error);

  ScriptRunner(Application& app, std::string source, std::vector<ScriptStep> steps);
  void Poll(double deltaSeconds, engine::InputFrame& frame) override;
  bool finished() const override { return next_ >= steps_.size() || failed(); }
  bool failed() const { return !failure_.empty(); }
  /// The script says how rewarded ads end, so the run needs the scripted ad provider.
  bool usesAds() const;
  const std::string& failure() const { return failure_; }
  /// "FILE:LINE" of the first step not yet done, and how many steps are left.
  std::string nextStepAt() const;
  size_t stepsLeft() const { return next_ < steps_.size() ? steps_.size() - next_ : 0; }
  /// Called with the result of each tap this script asked for.
  void OnTap(const std::string& name, bool clicked, const char* why);

 private:
  bool RunImmediate(const ScriptStep& step);
  /// Compares the report field of an expect or await step; false with `actual` empty when the
  /// report has no such field.
  bool Holds(const ScriptStep& step, std::string& actual) const;
  void Fail(const ScriptStep& step, const std::string& message);

  Application& app_;
  std::string source_;
  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
  bool inputStarted_ = false;
  engine::ScriptedInputSource input_;
  int lastTapLine_ = 0;
  double waited_ = 0;  // seconds the current until or await step has waited
  std::unique_ptr<ScriptWalker> walker_;  // the goto or aim step in progress
  std::string failure_;
};

}  // namespace app
