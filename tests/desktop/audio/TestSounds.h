#pragma once
// Sounds and a device for the mixer tests: SDL's dummy driver runs the real mixing code in real
// time without a sound card, and a post-mix hook measures what reaches the output.
#include <SDL.h>
#include <SDL_mixer.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace engine::mixer_testing {

/// Writes a 16-bit mono WAV of a sine tone; false when the file cannot be written.
inline bool WriteTone(const std::filesystem::path& file, double seconds, double hz = 440, int rate = 22050) {
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::vector<int16_t> samples(frames);
  for (uint32_t i = 0; i < frames; ++i)
    samples[i] = static_cast<int16_t>(16000 * std::sin(2 * M_PI * hz * i / rate));
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = frames * 2;
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
  return static_cast<bool>(out);
}

/// Polls `done` (calling `tick` between polls) until it holds or `limit` seconds pass.
inline bool WaitFor(const std::function<bool()>& done, const std::function<void()>& tick, double limit = 3) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    tick();
  }
  return true;
}

/// Lets the device play for a while (a sound's life, not a measurement).
inline void Play(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Sums the loudness of the mixed output per side, for a stereo 16-bit device.
class OutputMeter {
 public:
  OutputMeter() { Mix_SetPostMix(&OutputMeter::Hook, this); }
  ~OutputMeter() { Mix_SetPostMix(nullptr, nullptr); }
  OutputMeter(const OutputMeter&) = delete;
  OutputMeter& operator=(const OutputMeter&) = delete;

  /// Forgets what was heard so far and waits for `seconds` of new output.
  void Listen(double seconds) {
    left_ = 0;
    right_ = 0;
    frames_ = 0;
    Play(seconds);
  }
  /// Mean absolute sample per side since the last Listen.
  double Left() const { return frames_ ? static_cast<double>(left_) / frames_ : 0; }
  double Right() const { return frames_ ? static_cast<double>(right_) / frames_ : 0; }
  bool Heard() const { return frames_ > 0; }

 private:
  static void Hook(void* self, Uint8* stream, int len) {
    auto* meter = static_cast<OutputMeter*>(self);
    const auto* s = reinterpret_cast<const int16_t*>(stream);
    int64_t left = 0, right = 0;
    const int frames = len / 4;
    for (int i = 0; i < frames; ++i) {
      left += std::abs(static_cast<int>(s[2 * i]));
      right += std::abs(static_cast<int>(s[2 * i + 1]));
    }
    meter->left_ += left;
    meter->right_ += right;
    meter->frames_ += frames;
  }

  std::atomic<int64_t> left_{0}, right_{0}, frames_{0};
};

/// Runs the mixer on SDL's dummy driver for as long as it lives.
class DummyDriver {
 public:
  explicit DummyDriver(const char* driver = "dummy") {
    const char* old = getenv("SDL_AUDIODRIVER");
    if (old) old_ = old, hadOld_ = true;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DummyDriver() {
    if (hadOld_) {
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  DummyDriver(const DummyDriver&) = delete;
  DummyDriver& operator=(const DummyDriver&) = delete;

 private:
  std::string old_;
  bool hadOld_ = false;
};

}  // namespace engine::mixer_testing
