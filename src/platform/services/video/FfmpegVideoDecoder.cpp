/*
 * Decodes one video file into RGBA frames, calling FFmpeg through the table from FfmpegLibrary.
 * Open sets up the container, codec, frame and packet; ReadFrame feeds packets to the codec until
 * a frame comes out, and CopyFrame converts that frame into a texture. The one frame is reused, so
 * CopyFrame must follow a successful ReadFrame. Rewind seeks back and clears the end-of-file state
 * so that reading can start over.
 */
#include "platform/services/video/FfmpegVideoDecoder.h"

#include <mutex>

#include "platform/Log.h"
#include "platform/services/video/FfmpegLibrary.h"
#include "platform/services/video/VideoTexture.h"

namespace engine {

namespace {

std::string ErrorText(const FfmpegLibrary& av, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av.av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::OpenFile(const std::filesystem::path& file, std::string& error) {
  return FfmpegVideoDecoder::Open(file, error);
}

std::unique_ptr<FfmpegVideoDecoder> FfmpegVideoDecoder::Open(const std::filesystem::path& file, std::string& error) {
  // With an error code, a failed check returns false instead of throwing.
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    error = "no such file";
    return nullptr;
  }
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "not a file";
    return nullptr;
  }
  const FfmpegLibrary* av = FfmpegLibrary::Get(error);
  if (!av) return nullptr;
  // The libraries' own chatter about damaged files would duplicate our warning.
  static std::once_flag quiet;
  std::call_once(quiet, [av] { av->av_log_set_level(AV_LOG_FATAL); });

  std::unique_ptr<FfmpegVideoDecoder> d(new FfmpegVideoDecoder());
  // Set before anything is opened: an early return below destroys d, and the destructor calls
  // through av_.
  d->av_ = av;
  d->file_ = file.string();
  int r = av->avformat_open_input(&d->format_, d->file_.c_str(), nullptr, nullptr);
  if (r < 0) {
    error = ErrorText(*av, r);
    return nullptr;
  }
  r = av->avformat_find_stream_info(d->format_, nullptr);
  if (r < 0) {
    error = ErrorText(*av, r);
    return nullptr;
  }
  const AVCodec* codec = nullptr;
  d->stream_ = av->av_find_best_stream(d->format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (d->stream_ < 0 || !codec) {
    error = "no video stream";
    return nullptr;
  }
  AVStream* stream = d->format_->streams[d->stream_];
  d->codec_ = av->avcodec_alloc_context3(codec);
  if (!d->codec_ || av->avcodec_parameters_to_context(d->codec_, stream->codecpar) < 0) {
    error = "cannot set up the decoder";
    return nullptr;
  }
  r = av->avcodec_open2(d->codec_, codec, nullptr);
  if (r < 0) {
    error = ErrorText(*av, r);
    return nullptr;
  }
  if (d->codec_->width <= 0 || d->codec_->height <= 0) {
    error = "the video has no size";
    return nullptr;
  }
  d->frame_ = av->av_frame_alloc();
  d->packet_ = av->av_packet_alloc();
  if (!d->frame_ || !d->packet_) {
    error = "out of memory";
    return nullptr;
  }
  d->timeBase_ = av_q2d(stream->time_base);
  d->startTime_ = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  const AVRational rate = av->av_guess_frame_rate(d->format_, stream, nullptr);
  d->frameRate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
  // The stream counts its duration in time_base units, the container in microseconds: 2500000
  // there gives 2.5 seconds. With neither known it stays 0.
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
    d->duration_ = stream->duration * d->timeBase_;
  } else if (d->format_->duration != AV_NOPTS_VALUE && d->format_->duration > 0) {
    d->duration_ = static_cast<double>(d->format_->duration) / AV_TIME_BASE;
  }
  return d;
}

// These functions accept null, so a decoder that Open gave up halfway is freed the same way.
FfmpegVideoDecoder::~FfmpegVideoDecoder() {
  av_->sws_freeContext(scaler_);
  av_->av_packet_free(&packet_);
  av_->av_frame_free(&frame_);
  av_->avcodec_free_context(&codec_);
  av_->avformat_close_input(&format_);
}

int FfmpegVideoDecoder::width() const { return codec_->width; }
int FfmpegVideoDecoder::height() const { return codec_->height; }

// Asks the codec for a frame first and reads a packet only on EAGAIN, since one packet may give no
// frame or several.
bool FfmpegVideoDecoder::ReadFrame() {
  for (;;) {
    int r = av_->avcodec_receive_frame(codec_, frame_);
    if (r == 0) {
      const int64_t ts = frame_->best_effort_timestamp;
      if (ts != AV_NOPTS_VALUE) {
        // With a time base of 1/1000 and a start of 500, timestamp 2500 becomes 2 seconds.
        frameTime_ = (ts - startTime_) * timeBase_;
      } else {
        // No timestamp: the count of earlier frames stands in, so after 50 frames at 25 per second
        // the time is 2.
        frameTime_ = frameRate_ > 0 ? framesRead_ / frameRate_ : 0;
      }
      ++framesRead_;
      return true;
    }
    if (r == AVERROR_EOF) return false;
    if (r != AVERROR(EAGAIN)) {
      if (!reported_) Log::Warning("video", file_, ": decoding stopped: ", ErrorText(*av_, r));
      reported_ = true;
      return false;
    }
    // Nothing is left to feed after the flush, so asking again would loop forever.
    if (flushed_) return false;
    r = av_->av_read_frame(format_, packet_);
    if (r < 0) {
      // The end of the file (or a read error): let the decoder give out what it holds.
      av_->avcodec_send_packet(codec_, nullptr);
      flushed_ = true;
      continue;
    }
    if (packet_->stream_index == stream_) {
      r = av_->avcodec_send_packet(codec_, packet_);
      if (r < 0 && r != AVERROR(EAGAIN) && !reported_) {
        Log::Warning("video", file_, ": a damaged packet was skipped: ", ErrorText(*av_, r));
        reported_ = true;
      }
    }
    // Releases the data of packets from other streams too, before the packet is reused.
    av_->av_packet_unref(packet_);
  }
}

void FfmpegVideoDecoder::CopyFrame(VideoTexture& texture) {
  const int w = frame_->width, h = frame_->height;
  if (w <= 0 || h <= 0) return;
  // Reuses the scaler while size and format stay the same and replaces it when they change
  // mid-file.
  scaler_ = av_->sws_getCachedContext(scaler_, w, h, static_cast<AVPixelFormat>(frame_->format), w, h, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!scaler_) {
    if (!reported_) Log::Warning("video", file_, ": cannot convert its pixel format to RGBA");
    reported_ = true;
    return;
  }
  uint8_t* dst[4] = {texture.Allocate(w, h), nullptr, nullptr, nullptr};
  // Rows are packed at four bytes a pixel: a width of 640 gives 2560.
  int dstStride[4] = {w * 4, 0, 0, 0};
  av_->sws_scale(scaler_, frame_->data, frame_->linesize, 0, h, dst, dstStride);
  texture.MarkUpdated();
}

bool FfmpegVideoDecoder::Rewind() {
  if (av_->av_seek_frame(format_, stream_, startTime_, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // Drops frames held from before the seek; a codec that was drained takes no new packets until
  // this is done.
  av_->avcodec_flush_buffers(codec_);
  flushed_ = false;
  framesRead_ = 0;
  frameTime_ = 0;
  return true;
}

}  // namespace engine
