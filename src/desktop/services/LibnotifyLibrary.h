#pragma once
// The libnotify functions the notification backend uses, opened when the first notification is
// shown: libnotify pulls in GLib, GObject and more at start, and most sessions show none.
#include <string>

#include <libnotify/notify.h>

namespace engine {

struct LibnotifyLibrary {
  static constexpr const char* kName = "libnotify.so.4";

  /// Opens the library on the first call. Null, with the reason in `error`, when it is missing.
  static const LibnotifyLibrary* Get(std::string& error);

  decltype(&::notify_is_initted) notify_is_initted = nullptr;
  decltype(&::notify_init) notify_init = nullptr;
  decltype(&::notify_notification_new) notify_notification_new = nullptr;
  decltype(&::notify_notification_show) notify_notification_show = nullptr;
  // GLib's, found through libnotify's own dependencies.
  decltype(&::g_object_unref) g_object_unref = nullptr;
  decltype(&::g_error_free) g_error_free = nullptr;
};

}  // namespace engine
