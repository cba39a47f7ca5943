#pragma once
#include "platform/services/app/UrlOpener.h"

namespace engine {

/// Opens a checked address in a new tab of the browser.
class WebUrlOpener : public UrlOpener {
 protected:
  bool Launch(const std::string& url) override;
};

}  // namespace engine
