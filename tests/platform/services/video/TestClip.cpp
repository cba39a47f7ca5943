/*
 * Encodes a clip of one colour with FFmpeg, so the video tests need no stored files. Frames go
 * from an RGBA buffer through the scaler to the encoder, and Drain moves finished packets on to
 * the muxer. The order is fixed: open the encoder, write the header, send the frames, flush, write
 * the trailer. Each early return leaves the cleanup to Encoder's destructor.
 */
#include "TestClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <vector>

namespace engine::video_testing {

namespace {

// Owns what one encoding run allocates.
struct Encoder {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;
  // Owned by format and freed with it, so the destructor leaves it alone.
  AVStream* stream = nullptr;

  ~Encoder() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format) {
      // Freeing the format context does not close its output file, so that is done first.
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  // Writes out every packet that is ready. EAGAIN means the encoder wants another frame and EOF
  // that it has been flushed; both are normal ends.
  bool Drain(std::string& error) {
    for (;;) {
      const int r = avcodec_receive_packet(codec, packet);
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) {
        error = "receive_packet failed";
        return false;
      }
      // One frame long: without a duration the mp4 muxer trims the last frame.
      if (packet->duration == 0) packet->duration = 1;
      // Packets count in frames, but the muxer may choose a finer stream time base when the header
      // is written. With 1/12800 and 25 fps, time 3 would become 1536.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(format, packet) < 0) {
        error = "write_frame failed";
        return false;
      }
    }
  }
};

}  // namespace

bool WriteSolidClip(const std::filesystem::path& file, const SolidClip& clip, std::string& error) {
  Encoder e;
  const std::string name = file.string();
  if (avformat_alloc_output_context2(&e.format, nullptr, clip.container, name.c_str()) < 0) {
    error = "no muxer";
    return false;
  }
  const AVCodec* codec = avcodec_find_encoder_by_name(clip.encoder);
  if (!codec) {
    error = "no encoder";
    return false;
  }
  e.stream = avformat_new_stream(e.format, nullptr);
  e.codec = avcodec_alloc_context3(codec);
  e.codec->width = clip.width;
  e.codec->height = clip.height;
  e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
  e.codec->time_base = AVRational{1, clip.fps};
  e.codec->framerate = AVRational{clip.fps, 1};
  e.codec->gop_size = 5;
  e.codec->bit_rate = 4'000'000;
  // Some containers keep the codec headers in the file header instead of the packets. The flag
  // must be set before the encoder is opened.
  if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(e.codec, codec, nullptr) < 0) {
    error = "cannot open the encoder";
    return false;
  }
  // Done after opening, when the encoder has filled in its extra data.
  avcodec_parameters_from_context(e.stream->codecpar, e.codec);
  e.stream->time_base = e.codec->time_base;
  if (avio_open(&e.format->pb, name.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(e.format, nullptr) < 0) {
    error = "cannot write the header";
    return false;
  }

  e.frame = av_frame_alloc();
  e.packet = av_packet_alloc();
  e.frame->format = e.codec->pix_fmt;
  e.frame->width = clip.width;
  e.frame->height = clip.height;
  av_frame_get_buffer(e.frame, 0);
  std::vector<uint8_t> rgba(static_cast<size_t>(clip.width) * clip.height * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = clip.r;
    rgba[i + 1] = clip.g;
    rgba[i + 2] = clip.b;
    rgba[i + 3] = 255;
  }
  e.scaler = sws_getContext(clip.width, clip.height, AV_PIX_FMT_RGBA, clip.width, clip.height, AV_PIX_FMT_YUV420P,
                            SWS_BILINEAR, nullptr, nullptr, nullptr);
  const uint8_t* src[4] = {rgba.data(), nullptr, nullptr, nullptr};
  const int srcStride[4] = {clip.width * 4, 0, 0, 0};
  for (int i = 0; i < clip.frames; ++i) {
    // The encoder may still hold a reference to the last frame's buffer, so the frame must get its
    // own before it is overwritten.
    av_frame_make_writable(e.frame);
    sws_scale(e.scaler, src, srcStride, 0, clip.height, e.frame->data, e.frame->linesize);
    e.frame->pts = i;
    if (avcodec_send_frame(e.codec, e.frame) < 0 || !e.Drain(error)) {
      // Drain sets its own message; an empty one means the send itself failed.
      if (error.empty()) error = "send_frame failed";
      return false;
    }
  }
  // A null frame starts the flush; without it, packets the encoder still holds would be lost.
  avcodec_send_frame(e.codec, nullptr);
  if (!e.Drain(error)) return false;
  if (av_write_trailer(e.format) < 0) {
    error = "cannot write the trailer";
    return false;
  }
  return true;
}

}  // namespace engine::video_testing
