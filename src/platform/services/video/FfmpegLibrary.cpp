/*
 * Opens four FFmpeg libraries at run time and fills a table of function pointers from them. The
 * first Get opens each library by its versioned name, binds the functions and logs the outcome;
 * later calls reuse that result, success or failure. The open libraries and the table sit together
 * in one static object, so the pointers stay usable after Get returns.
 */
#include "platform/services/video/FfmpegLibrary.h"

#include <array>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace engine {

// The major version comes from the headers compiled against, because struct layouts may differ
// between major versions.
#define PRANKHOUSE_SONAME(lib, major) "lib" #lib ".so." AV_STRINGIFY(major)
// Bind picks the libraries by index, so this order must match its util, codec, format, scale.
const char* const FfmpegLibrary::kNames[4] = {
    PRANKHOUSE_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR), PRANKHOUSE_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR),
    PRANKHOUSE_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR), PRANKHOUSE_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR)};
#undef PRANKHOUSE_SONAME

namespace {

struct Loaded {
  std::array<SharedLibrary, 4> libraries;  // kept open for the life of the process
  FfmpegLibrary functions;
  bool ok = false;
  std::string error;
};

// The && chain stops at the first function that fails to bind and leaves the later pointers null;
// Get then hands out no table.
bool Bind(Loaded& l) {
  FfmpegLibrary& f = l.functions;
  const SharedLibrary &util = l.libraries[0], &codec = l.libraries[1], &format = l.libraries[2],
                      &scale = l.libraries[3];
  std::string& e = l.error;
  return util.Bind(f.av_log_set_level, "av_log_set_level", e) && util.Bind(f.av_strerror, "av_strerror", e) &&
         util.Bind(f.av_frame_alloc, "av_frame_alloc", e) && util.Bind(f.av_frame_free, "av_frame_free", e) &&
         format.Bind(f.avformat_open_input, "avformat_open_input", e) &&
         format.Bind(f.avformat_find_stream_info, "avformat_find_stream_info", e) &&
         format.Bind(f.av_find_best_stream, "av_find_best_stream", e) &&
         format.Bind(f.av_guess_frame_rate, "av_guess_frame_rate", e) &&
         format.Bind(f.av_read_frame, "av_read_frame", e) && format.Bind(f.av_seek_frame, "av_seek_frame", e) &&
         format.Bind(f.avformat_close_input, "avformat_close_input", e) &&
         codec.Bind(f.avcodec_alloc_context3, "avcodec_alloc_context3", e) &&
         codec.Bind(f.avcodec_parameters_to_context, "avcodec_parameters_to_context", e) &&
         codec.Bind(f.avcodec_open2, "avcodec_open2", e) &&
         codec.Bind(f.avcodec_free_context, "avcodec_free_context", e) &&
         codec.Bind(f.avcodec_receive_frame, "avcodec_receive_frame", e) &&
         codec.Bind(f.avcodec_send_packet, "avcodec_send_packet", e) &&
         codec.Bind(f.avcodec_flush_buffers, "avcodec_flush_buffers", e) &&
         codec.Bind(f.av_packet_alloc, "av_packet_alloc", e) && codec.Bind(f.av_packet_free, "av_packet_free", e) &&
         codec.Bind(f.av_packet_unref, "av_packet_unref", e) &&
         scale.Bind(f.sws_getCachedContext, "sws_getCachedContext", e) && scale.Bind(f.sws_scale, "sws_scale", e) &&
         scale.Bind(f.sws_freeContext, "sws_freeContext", e);
}

}  // namespace

const FfmpegLibrary* FfmpegLibrary::Get(std::string& error) {
  // A static local is initialised once, even when threads race here, so a failed load is not tried
  // again.
  static const Loaded loaded = [] {
    Loaded l;
    l.ok = true;
    // Ends at the first library that does not open; l.ok then keeps Bind from running.
    for (size_t i = 0; i < l.libraries.size() && l.ok; ++i) l.ok = l.libraries[i].Open(kNames[i], l.error);
    l.ok = l.ok && Bind(l);
    if (l.ok) {
      Log::Debug("video", "the video libraries are loaded");
    } else {
      Log::Warning("video", "the video libraries cannot be loaded (", l.error, "); videos are not played");
    }
    return l;
  }();
  if (!loaded.ok) {
    // The detailed reason is in the log line above; each caller gets this general text.
    error = "the video libraries are not available";
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace engine
