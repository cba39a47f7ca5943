#pragma once
#include <cstdint>
#include <string>

#include "platform/Math.h"

namespace engine {

/// One playing sound of a backend; 0 means none.
using VoiceId = uint64_t;

/// Everything a mixer needs to start one sound of an audio event.
struct VoiceStart {
  std::string eventPath;  // the event it belongs to (logs, recordings)
  std::string busPath;
  std::string sound;      // the file to play
  float volume = 1;       // final gain: the event's volume times its buses'
  float pitch = 1;        // playback-rate factor
  bool loop = false;
  bool paused = false;    // start paused (the whole system is paused)
  double length = 0;      // seconds of the sound as the banks give it; 0 when unknown
  Vec3 position{0, 0, 0};
};

/// The mixer under the audio event system: plays voices, knows nothing of events or buses.
/// The event system calls it on the main thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts a voice; 0 when it cannot play (the backend logs why).
  virtual VoiceId StartVoice(const VoiceStart& voice) = 0;
  virtual void StopVoice(VoiceId voice) = 0;
  virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
  virtual void SetVoicePitch(VoiceId voice, float pitch) = 0;
  virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
  /// False once the voice has ended (a non-looping sound ran out) or was stopped; a paused
  /// voice is still playing.
  virtual bool IsVoicePlaying(VoiceId voice) const = 0;
  /// Called once a frame with the real seconds since the previous call.
  virtual void Update(double /*seconds*/) {}
};

}  // namespace engine
