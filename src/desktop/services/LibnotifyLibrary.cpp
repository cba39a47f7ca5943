/*
 * Loads libnotify at run time and looks up the functions by name, so the program starts without
 * the library. The outcome is kept in one static record that every call to Get reads.
 */
#include "desktop/services/LibnotifyLibrary.h"

#include "platform/SharedLibrary.h"

namespace engine {

namespace {

struct Loaded {
  SharedLibrary library;  // kept open for the life of the process
  LibnotifyLibrary functions;
  bool ok = false;
  std::string error;
};

}  // namespace

const LibnotifyLibrary* LibnotifyLibrary::Get(std::string& error) {
  // Runs once, even when threads race to the first call. A failure is kept too: later calls return
  // the same error without trying again.
  static const Loaded loaded = [] {
    Loaded l;
    LibnotifyLibrary& f = l.functions;
    const SharedLibrary& s = l.library;
    std::string& e = l.error;
    // The chain stops at the first step that fails, so `e` holds that step's reason.
    l.ok = l.library.Open(kName, e) && s.Bind(f.notify_is_initted, "notify_is_initted", e) &&
           s.Bind(f.notify_init, "notify_init", e) && s.Bind(f.notify_notification_new, "notify_notification_new", e) &&
           s.Bind(f.notify_notification_show, "notify_notification_show", e) &&
           s.Bind(f.g_object_unref, "g_object_unref", e) && s.Bind(f.g_error_free, "g_error_free", e);
    return l;
  }();
  if (!loaded.ok) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace engine
