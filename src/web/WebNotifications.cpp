#include "web/WebNotifications.h"

#include <emscripten.h>

namespace engine {

void WebNotifications::Show(const NotificationRequest& request) {
  // The page's script puts the texts in as text, never as markup.
  EM_ASM({ if (Module.showReminder) Module.showReminder(UTF8ToString($0), UTF8ToString($1)); },
         request.title.c_str(), request.text.c_str());
}

}  // namespace engine
