#pragma once
#include <cstddef>
#include <unordered_map>

#include "platform/services/audio/AudioBackend.h"

namespace engine {

/// A backend that outputs nothing but keeps voices the way a mixer would: a looping voice plays
/// until stopped, any other voice for its length (scaled by pitch, held while paused), or until
/// the next update when the length is unknown. Used when there is no audio device.
class SilentAudio : public AudioBackend {
 public:
  VoiceId StartVoice(const VoiceStart& voice) override;
  void StopVoice(VoiceId voice) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void SetVoicePitch(VoiceId voice, float pitch) override;
  void SetVoicePaused(VoiceId voice, bool paused) override;
  bool IsVoicePlaying(VoiceId voice) const override;
  void Update(double seconds) override;

  struct Voice {
    VoiceStart start;
    float volume = 1;
    float pitch = 1;
    bool paused = false;
    double remaining = 0;  // seconds left of a non-looping voice
  };
  /// The voice while it plays, else null.
  const Voice* FindVoice(VoiceId voice) const;
  size_t VoiceCount() const { return voices_.size(); }

 private:
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
};

}  // namespace engine
