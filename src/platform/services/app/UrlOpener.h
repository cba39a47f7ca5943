#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Opens web and mail addresses in the user's programs. Only http://, https:// and mailto:
/// addresses are opened; anything else (file:, javascript:, text with control characters or
/// spaces, text starting with a dash) is refused with a warning.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// True when the address was handed to the system.
  bool OpenUrl(std::string_view url);
  /// Why an address is refused; empty when it may be opened.
  static std::string RefusalReason(std::string_view url);

 protected:
  /// Hands a checked address over.
  virtual bool Launch(const std::string& url) = 0;
};

}  // namespace engine
