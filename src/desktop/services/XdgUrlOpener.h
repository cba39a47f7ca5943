#pragma once
#include <string>
#include <utility>

#include "platform/services/app/UrlOpener.h"

namespace engine {

/// The desktop's way: starts `xdg-open URL` directly, with no shell in between, and does not
/// wait for it.
class XdgUrlOpener : public UrlOpener {
 public:
  /// `program` is looked up on PATH unless it holds a slash.
  explicit XdgUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

 protected:
  bool Launch(const std::string& url) override;

 private:
  std::string program_;
};

}  // namespace engine
