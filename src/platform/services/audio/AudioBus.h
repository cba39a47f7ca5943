#pragma once
#include <atomic>
#include <string>

namespace engine {

class AudioEvents;

/// A mixing group of events by path: "bus:/" is the master, "bus:/SFX" one under it. Its volume
/// multiplies those of the buses above it.
class AudioBus {
 public:
  AudioBus(AudioEvents& owner, std::string path, AudioBus* parent);
  AudioBus(const AudioBus&) = delete;
  AudioBus& operator=(const AudioBus&) = delete;

  const std::string& path() const { return path_; }
  AudioBus* parent() const { return parent_; }

  /// Volume and mute may be set from any thread (an ad SDK's callback mutes the game);
  /// playing voices follow at the end of the frame. Negative or non-finite volumes are ignored.
  float volume() const { return volume_.load(std::memory_order_relaxed); }
  void SetVolume(float volume);
  bool muted() const { return muted_.load(std::memory_order_relaxed); }
  void SetMute(bool muted) { muted_.store(muted, std::memory_order_relaxed); }
  /// Its volume times every parent's; 0 when it or a parent is muted.
  float EffectiveVolume() const;
  /// True for this bus and every bus below it.
  bool Contains(const AudioBus& other) const;

  /// Stops every event routed to this bus or one below it, at once. Main thread.
  void StopAllEvents();

 private:
  AudioEvents& owner_;
  std::string path_;
  AudioBus* parent_;
  std::atomic<float> volume_{1};
  std::atomic<bool> muted_{false};
};

}  // namespace engine
