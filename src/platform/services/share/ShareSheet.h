#pragma once
#include <functional>
#include <string>

#include "platform/Enum.h"

namespace engine {

#define SHARE_RESULT_VALUES(X) X(Shared, 0) X(NotShared, 1) X(Undetermined, 2)
ENGINE_ENUM(ShareResult, int, SHARE_RESULT_VALUES)

/// The result of a share, and the target the user picked (empty when unknown).
using ShareDone = std::function<void(ShareResult result, const std::string& target)>;

/// The system share sheet. `done` runs on the main thread, never inside Share.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Share(const std::string& subject, const std::string& text, ShareDone done) = 0;
};

}  // namespace engine
