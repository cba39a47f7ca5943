/*
 * Logs the text to share and answers through the main-thread queue.
 */
#include "platform/services/share/HeadlessShareSheet.h"

#include <utility>

#include "platform/Log.h"

namespace engine {

void HeadlessShareSheet::Share(const std::string& subject, const std::string& text, ShareDone done) {
  Log::Info("share", "to share: ", subject, ": ", text);
  // Posting keeps done from running inside Share; an empty one is skipped.
  if (done) mainThread_.Post([done = std::move(done)] { done(ShareResult::Undetermined, ""); });
}

}  // namespace engine
