// A stored profile document may be cut short or damaged: reading it must never crash, and what it
// keeps must itself read back as an intact document with the same members.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/ProfileDocument.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetStderr(false);
    return true;
  }();
  (void)quiet;
  const auto document = game::ProfileDocument::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto again = game::ProfileDocument::Read(document.text());
  if (again.damaged() || again.fields().size() != document.fields().size()) std::abort();
  return 0;
}
