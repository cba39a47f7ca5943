#pragma once
#include <string>

#include "platform/MainThreadQueue.h"
#include "platform/services/share/ShareSheet.h"

namespace engine {

/// No share sheet at hand: the text goes to the log for the player to copy, and the answer, on
/// the next frame, is Undetermined.
class HeadlessShareSheet : public ShareSheet {
 public:
  /// The queue (the world's main-thread queue) must outlive the sheet's answers.
  explicit HeadlessShareSheet(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
  void Share(const std::string& subject, const std::string& text, ShareDone done) override;

 private:
  MainThreadQueue& mainThread_;
};

}  // namespace engine
