#include "platform/prefs/StorageSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void SyncStorage() {
#ifdef __EMSCRIPTEN__
  // Module.syncStorage is set up by the page's start script (src/web/storage.js).
  EM_ASM({
    if (Module.syncStorage) Module.syncStorage();
  });
#endif
}

}  // namespace engine
