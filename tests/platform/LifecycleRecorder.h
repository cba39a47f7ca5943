#pragma once
// Components that write the hooks they receive into a shared journal, as "<object>.<Hook>", so a
// test compares the exact order the world calls them in.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace engine::test {

using HookJournal = std::vector<std::string>;

/// Records the lifecycle hooks only: it overrides no per-frame hook, so the world never calls one.
class LifecycleRecorder : public Component {
 public:
  LifecycleRecorder() = default;
  explicit LifecycleRecorder(HookJournal* journal) : journal_(journal) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 protected:
  void Note(const char* hook) {
    if (journal_) journal_->push_back(name() + "." + hook);
  }

 private:
  HookJournal* journal_ = nullptr;
};

/// Records the per-frame hooks as well.
class FrameRecorder : public LifecycleRecorder {
 public:
  using LifecycleRecorder::LifecycleRecorder;
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
};

/// The entries of `journal` that end with `.hook`.
inline std::vector<std::string> OnlyHook(const HookJournal& journal, const std::string& hook) {
  std::vector<std::string> out;
  const std::string suffix = "." + hook;
  for (const std::string& line : journal)
    if (line.size() >= suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(line);
  return out;
}

}  // namespace engine::test
