#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class VideoTexture;

/// Reads the frames of one video file in order. Main thread.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  /// A decoder for a file (FFmpeg), or null with `error` set when it cannot be read.
  static std::unique_ptr<VideoDecoder> OpenFile(const std::filesystem::path& file, std::string& error);

  virtual int width() const = 0;
  virtual int height() const = 0;
  /// Frames per second (an estimate for variable rates); 0 when unknown.
  virtual double frameRate() const = 0;
  /// Seconds, from the container; 0 when it does not say.
  virtual double duration() const = 0;

  /// Decodes the next frame; false at the end of the stream or on an error (logged).
  virtual bool ReadFrame() = 0;
  /// Presentation time of the frame read last, in seconds from the first frame.
  virtual double frameTime() const = 0;
  /// Writes the frame read last into the texture as RGBA.
  virtual void CopyFrame(VideoTexture& texture) = 0;
  /// Goes back before the first frame; false when the file cannot seek.
  virtual bool Rewind() = 0;
};

}  // namespace engine
