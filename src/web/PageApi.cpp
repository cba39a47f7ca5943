// What the page's scripts (the browser tests, the benchmark) may ask the running game: a field of
// its report, and where a piece of the interface is on the screen. WebMain hands the page the
// application, and src/web/page.js wraps these calls.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

extern "C" {

/// The report's field at a dotted path as JSON text (the caller frees it), or null when absent.
EMSCRIPTEN_KEEPALIVE char* prankhouse_report_field(app::Application* application, const char* path) {
  std::string json;
  if (!application || !path || !application->ReportField(path, json)) return nullptr;
  return strdup(json.c_str());
}

namespace {

// Whether the object's path ends in `path` ("Panel/Button": a "Button" under a "Panel").
bool PathEndsWith(const engine::GameObject& object, std::string_view path) {
  const engine::Transform* at = object.transform();
  while (at) {
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (at->gameObject()->name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    at = at->parent();
  }
  return false;
}

}  // namespace

/// The screen rect of the first active interface object whose path ends in `path` (a name, or
/// names joined by slashes), in drawable pixels from the bottom left (min x, min y, max x, max y
/// into `out`); 0 when there is none.
EMSCRIPTEN_KEEPALIVE int prankhouse_ui_rect(app::Application* application, const char* path, float* out) {
  if (!application || !path || !out) return 0;
  for (const engine::RectTransform* rect : application->world().FindObjectsOfType<engine::RectTransform>()) {
    const engine::GameObject* object = rect->gameObject();
    if (!object->activeInHierarchy() || !PathEndsWith(*object, path)) continue;
    const engine::UiRect r = rect->ScreenRect();
    out[0] = r.min.x;
    out[1] = r.min.y;
    out[2] = r.max.x;
    out[3] = r.max.y;
    return 1;
  }
  return 0;
}

}  // extern "C"
