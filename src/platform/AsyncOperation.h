#pragma once
#include <string>

#include "platform/Event.h"

namespace engine {

/// A scene load or unload, or an asset release, that completes over the following frames.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  /// True when the operation could not run (an unknown scene: done at once) or its scene failed to build.
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  /// Raised once, on the main thread, when the operation is done.
  Event<> completed;

 private:
  friend class SceneManager;
  friend class World;
  void Finish() {
    done_ = true;
    progress_ = 1;
    completed.Raise();
  }
  void Fail(std::string error) {
    failed_ = true;
    error_ = std::move(error);
    Finish();
  }
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0;
  std::string error_;
};

}  // namespace engine
