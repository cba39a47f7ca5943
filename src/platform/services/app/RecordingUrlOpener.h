#pragma once
#include <string>
#include <vector>

#include "platform/services/app/UrlOpener.h"

namespace engine {

/// Opens nothing: keeps the addresses that passed the checks, for tests.
class RecordingUrlOpener : public UrlOpener {
 public:
  const std::vector<std::string>& Opened() const { return opened_; }
  /// What Launch answers (true at first), as when no program could be started.
  void SetLaunchResult(bool result) { result_ = result; }

 protected:
  bool Launch(const std::string& url) override {
    opened_.push_back(url);
    return result_;
  }

 private:
  std::vector<std::string> opened_;
  bool result_ = true;
};

}  // namespace engine
