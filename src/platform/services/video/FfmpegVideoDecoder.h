#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/video/VideoDecoder.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

struct FfmpegLibrary;

/// A video file decoded with libavformat and libavcodec, converted to RGBA with libswscale (all opened when the first video is).
class FfmpegVideoDecoder : public VideoDecoder {
 public:
  static std::unique_ptr<FfmpegVideoDecoder> Open(const std::filesystem::path& file, std::string& error);
  ~FfmpegVideoDecoder() override;
  FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
  FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

  int width() const override;
  int height() const override;
  double frameRate() const override { return frameRate_; }
  double duration() const override { return duration_; }
  bool ReadFrame() override;
  double frameTime() const override { return frameTime_; }
  void CopyFrame(VideoTexture& texture) override;
  bool Rewind() override;

 private:
  FfmpegVideoDecoder() = default;

  const FfmpegLibrary* av_ = nullptr;
  std::string file_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int stream_ = -1;
  double timeBase_ = 0;
  int64_t startTime_ = 0;
  double frameRate_ = 0;
  double duration_ = 0;
  double frameTime_ = 0;
  int64_t framesRead_ = 0;
  bool flushed_ = false;   // the end of the file was handed to the decoder
  bool reported_ = false;  // one decode error line per file
};

}  // namespace engine
