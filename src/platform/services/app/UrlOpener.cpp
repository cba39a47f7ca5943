/*
 * Checks an address and passes it to Launch only when no reason to refuse it is found.
 * RefusalReason looks at the characters first, then at the start and the scheme, and an empty
 * result means acceptance.
 */
#include "platform/services/app/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/Log.h"

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char c) { return p == std::tolower(static_cast<unsigned char>(c)); });
}

// The address as a log line can show it: control characters escaped.
std::string Printable(std::string_view url) {
  std::string out;
  for (unsigned char c : url.substr(0, 200)) {
    if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (url.size() > 200) out += "...";
  return out;
}

}  // namespace

std::string UrlOpener::RefusalReason(std::string_view url) {
  if (url.empty()) return "the address is empty";
  for (unsigned char c : url) {
    // As unsigned values, bytes of 0x80 and above pass; a signed char would be negative and count
    // as a control character.
    if (c < 0x20 || c == 0x7F) return "the address holds control characters";
    if (c == ' ') return "the address holds spaces";
  }
  if (url.front() == '-') return "the address starts with a dash";
  for (std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithNoCase(url, scheme)) {
      const std::string_view rest = url.substr(scheme.size());
      if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return "the address has no host";
      return {};
    }
  }
  if (StartsWithNoCase(url, "mailto:")) {
    if (url.size() == 7) return "the address has no recipient";
    return {};
  }
  return "only http, https and mailto addresses are opened";
}

bool UrlOpener::OpenUrl(std::string_view url) {
  const std::string reason = RefusalReason(url);
  if (!reason.empty()) {
    Log::Warning("app", "refused to open \"", Printable(url), "\": ", reason);
    return false;
  }
  return Launch(std::string(url));
}

}  // namespace engine
