/*
 * Records every share and answers it from a script, falling back to the default once the script is
 * used up. Answers go through the main-thread queue, whether Share or Answer triggers them.
 */
#include "platform/services/share/ScriptedShareSheet.h"

#include <utility>

namespace engine {

void ScriptedShareSheet::Share(const std::string& subject, const std::string& text, ShareDone done) {
  requests_.push_back({subject, text});
  if (hold_) {
    waiting_.push_back(std::move(done));
  } else {
    Reply(std::move(done));
  }
}

void ScriptedShareSheet::Push(ShareResult result, std::string target) { script_.push_back({result, std::move(target)}); }

void ScriptedShareSheet::SetDefault(ShareResult result, std::string target) { default_ = {result, std::move(target)}; }

bool ScriptedShareSheet::Answer() {
  if (waiting_.empty()) return false;
  ShareDone done = std::move(waiting_.front());
  waiting_.pop_front();
  Reply(std::move(done));
  return true;
}

// The script entry is taken here, not in Share, so a held share can get an answer pushed while it
// waited. An empty callback uses up an entry too.
void ScriptedShareSheet::Reply(ShareDone done) {
  Scripted answer = default_;
  if (!script_.empty()) {
    answer = std::move(script_.front());
    script_.pop_front();
  }
  if (done) mainThread_.Post([done = std::move(done), answer] { done(answer.result, answer.target); });
}

}  // namespace engine
