/*
 * Hands an address to the page's window.open, aimed at a new tab.
 */
#include "web/WebUrlOpener.h"

#include <emscripten.h>

namespace engine {

bool WebUrlOpener::Launch(const std::string& url) {
  return EM_ASM_INT({ return window.open(UTF8ToString($0), "_blank", "noopener") !== null ? 1 : 0; }, url.c_str()) != 0;
}

}  // namespace engine
