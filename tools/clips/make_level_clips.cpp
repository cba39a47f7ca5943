// Writes the level intro and outro clips under content/StreamingAssets/LevelVideos/: short
// generated scenes (a house front at dusk; the child slips in for an intro, the scientist runs out
// for an outro), encoded with the FFmpeg libraries at a small size so the files stay small.
// The level catalogue (tools/catalogues/levels.py) names the clips of the levels that have them.
// Build and run from the repository root:
//   g++ -std=c++20 -O2 tools/clips/make_level_clips.cpp -lavformat -lavcodec -lswscale -lavutil \
//     -o /tmp/make_level_clips
//   /tmp/make_level_clips
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 192, kHeight = 108, kFps = 12;
constexpr int kFrames = 2 * kFps;  // two seconds

struct Rgb {
  uint8_t r, g, b;
};

class Canvas {
 public:
  Canvas() : pixels_(static_cast<size_t>(kWidth) * kHeight * 4, 255) {}

  void Fill(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x) Set(x, y, c);
  }
  void Set(int x, int y, Rgb c) {
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * kWidth + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
  }
  const uint8_t* data() const { return pixels_.data(); }

 private:
  std::vector<uint8_t> pixels_;
};

// One frame: sky fading with time, the house with lit windows, and a figure crossing the lawn.
void DrawFrame(Canvas& canvas, int level, bool intro, int frame) {
  const double t = static_cast<double>(frame) / (kFrames - 1);
  const double dusk = intro ? t : 1 - t;
  for (int y = 0; y < kHeight; ++y) {
    const double h = static_cast<double>(y) / kHeight;
    const Rgb sky{static_cast<uint8_t>(40 + 120 * (1 - dusk) * (1 - h)), static_cast<uint8_t>(50 + 90 * (1 - dusk)),
                  static_cast<uint8_t>(110 + 80 * (1 - h))};
    canvas.Fill(0, y, kWidth, y + 1, sky);
  }
  canvas.Fill(0, 80, kWidth, kHeight, {52, 110, 58});  // lawn
  // The house: its colour tells the levels apart.
  const Rgb wall{static_cast<uint8_t>(150 + 20 * (level % 3)), static_cast<uint8_t>(120 + 25 * (level % 4)), 100};
  canvas.Fill(56, 36, 136, 80, wall);
  for (int i = 0; i < 20; ++i) canvas.Fill(56 + i * 2, 36 - i, 136 - i * 2, 37 - i, {120, 50, 40});  // roof
  canvas.Fill(90, 58, 102, 80, {80, 50, 30});                                                      // door
  const Rgb lit{240, 220, 120}, dark{40, 50, 70};
  for (int w = 0; w < 4; ++w) {
    const bool on = ((w + level + (intro ? 0 : 1)) % 2 == 0) || frame > kFrames / 2;
    canvas.Fill(62 + w * 18, 44, 72 + w * 18, 52, on ? lit : dark);
  }
  // The child sneaks to the door for an intro; the scientist runs from it for an outro.
  const int x = intro ? static_cast<int>(10 + t * 80) : static_cast<int>(96 + t * 90);
  const Rgb body = intro ? Rgb{230, 90, 60} : Rgb{235, 235, 240};
  const int height = intro ? 12 : 18;
  canvas.Fill(x, 80 - height, x + 6, 80, body);
  canvas.Fill(x + 1, 80 - height - 5, x + 5, 80 - height, {240, 200, 170});
  // Level marks in the corner: one bar per level.
  for (int i = 0; i < level; ++i) canvas.Fill(6 + i * 5, 6, 9 + i * 5, 14, {250, 250, 250});
}

bool Encode(const std::filesystem::path& file, int level, bool intro) {
  const std::string name = file.string();
  AVFormatContext* format = nullptr;
  if (avformat_alloc_output_context2(&format, nullptr, "mp4", name.c_str()) < 0) return false;
  const AVCodec* codec = avcodec_find_encoder_by_name("mpeg4");
  if (!codec) return false;
  AVStream* stream = avformat_new_stream(format, nullptr);
  AVCodecContext* ctx = avcodec_alloc_context3(codec);
  ctx->width = kWidth;
  ctx->height = kHeight;
  ctx->pix_fmt = AV_PIX_FMT_YUV420P;
  ctx->time_base = AVRational{1, kFps};
  ctx->framerate = AVRational{kFps, 1};
  ctx->gop_size = kFps;
  ctx->bit_rate = 120'000;
  if (format->oformat->flags & AVFMT_GLOBALHEADER) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  bool ok = avcodec_open2(ctx, codec, nullptr) >= 0;
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  SwsContext* scaler = sws_getContext(kWidth, kHeight, AV_PIX_FMT_RGBA, kWidth, kHeight, AV_PIX_FMT_YUV420P,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (ok) {
    avcodec_parameters_from_context(stream->codecpar, ctx);
    stream->time_base = ctx->time_base;
    ok = avio_open(&format->pb, name.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(format, nullptr) >= 0;
  }
  auto drain = [&] {
    while (avcodec_receive_packet(ctx, packet) == 0) {
      if (packet->duration == 0) packet->duration = 1;  // keeps the muxer from trimming the last frame
      av_packet_rescale_ts(packet, ctx->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
    return true;
  };
  if (ok) {
    frame->format = ctx->pix_fmt;
    frame->width = kWidth;
    frame->height = kHeight;
    av_frame_get_buffer(frame, 0);
    Canvas canvas;
    for (int i = 0; ok && i < kFrames; ++i) {
      DrawFrame(canvas, level, intro, i);
      av_frame_make_writable(frame);
      const uint8_t* src[4] = {canvas.data(), nullptr, nullptr, nullptr};
      const int stride[4] = {kWidth * 4, 0, 0, 0};
      sws_scale(scaler, src, stride, 0, kHeight, frame->data, frame->linesize);
      frame->pts = i;
      ok = avcodec_send_frame(ctx, frame) >= 0 && drain();
    }
    ok = ok && avcodec_send_frame(ctx, nullptr) >= 0 && drain() && av_write_trailer(format) >= 0;
  }
  sws_freeContext(scaler);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&ctx);
  if (format->pb) avio_closep(&format->pb);
  avformat_free_context(format);
  return ok;
}

}  // namespace

int main() {
  const std::filesystem::path folder = "content/StreamingAssets/LevelVideos";
  std::filesystem::create_directories(folder);
  for (int level = 1; level <= 5; ++level)
    for (bool intro : {true, false}) {
      const std::filesystem::path file =
          folder / ("Level" + std::to_string(level) + (intro ? "_Intro.mp4" : "_Outro.mp4"));
      if (!Encode(file, level, intro)) {
        std::fprintf(stderr, "make_level_clips: cannot write %s\n", file.string().c_str());
        return 1;
      }
      std::printf("wrote %s\n", file.string().c_str());
    }
  return 0;
}
