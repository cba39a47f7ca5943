#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/services/share/ShareSheet.h"

namespace engine {

/// A share sheet for tests: answers each share with the next scripted result on the next frame,
/// or, while holding, when told to.
class ScriptedShareSheet : public ShareSheet {
 public:
  struct Request {
    std::string subject;
    std::string text;
  };

  explicit ScriptedShareSheet(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

  void Share(const std::string& subject, const std::string& text, ShareDone done) override;

  /// Queues the answer of a coming share.
  void Push(ShareResult result, std::string target = "scripted");
  /// The answer once the queue is empty (Shared at first).
  void SetDefault(ShareResult result, std::string target = "scripted");
  /// While holding, shares wait for Answer.
  void SetHold(bool hold) { hold_ = hold; }
  /// Answers the oldest waiting share with its scripted result; false when none waits.
  bool Answer();

  const std::vector<Request>& Requests() const { return requests_; }
  size_t Waiting() const { return waiting_.size(); }

 private:
  struct Scripted {
    ShareResult result;
    std::string target;
  };
  void Reply(ShareDone done);

  MainThreadQueue& mainThread_;
  std::deque<Scripted> script_;
  Scripted default_{ShareResult::Shared, "scripted"};
  bool hold_ = false;
  std::deque<ShareDone> waiting_;
  std::vector<Request> requests_;
};

}  // namespace engine
