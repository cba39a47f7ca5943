/*
 * Copies the text byte by byte, swapping markup characters for entities and leaving out control
 * bytes.
 */
#include "platform/services/notifications/NotificationText.h"

namespace engine {

std::string NotificationPlainText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case '\n':
      case '\t': out += c; break;
      default:
        // The cast keeps UTF-8 bytes from 0x80 up, which a signed char would make negative.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    }
  }
  return out;
}

}  // namespace engine
