#pragma once
#include <string>

#include "platform/MainThreadQueue.h"
#include "platform/services/share/ShareSheet.h"

namespace engine {

/// The desktop has no share sheet: the text goes to the log for the player to copy, and the
/// answer, on the next frame, is Undetermined.
class DesktopShareSheet : public ShareSheet {
 public:
  /// The queue (the world's main-thread queue) must outlive the sheet's answers.
  explicit DesktopShareSheet(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
  void Share(const std::string& subject, const std::string& text, ShareDone done) override;

 private:
  MainThreadQueue& mainThread_;
};

}  // namespace engine
