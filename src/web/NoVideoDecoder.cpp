// The browser build carries no video decoder: a clip cannot be opened, and the player reports
// the clip's end at once, so whatever waits for it goes on.
#include "platform/services/video/VideoDecoder.h"

namespace engine {

std::unique_ptr<VideoDecoder> VideoDecoder::OpenFile(const std::filesystem::path&, std::string& error) {
  error = "this build has no video decoder";
  return nullptr;
}

}  // namespace engine
