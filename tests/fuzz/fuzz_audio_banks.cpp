// Sound banks are content files: a damaged one must be refused, never crash the game.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Log.h"
#include "platform/services/audio/AudioBanks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetStderr(false);
    return true;
  }();
  (void)quiet;
  engine::AudioBanks banks;
  banks.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "/", "fuzz");
  return 0;
}
