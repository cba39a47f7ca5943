#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/Enum.h"
#include "platform/services/audio/SilentAudio.h"

namespace engine {

#define AUDIO_CALL_KIND_VALUES(X) X(Start, 0) X(Stop, 1) X(SetVolume, 2) X(SetPitch, 3) X(SetPaused, 4)
ENGINE_ENUM(AudioCallKind, int, AUDIO_CALL_KIND_VALUES)

/// One call the event system made on the backend.
struct AudioCall {
  AudioCallKind kind = AudioCallKind::Start;
  VoiceId voice = 0;
  std::string eventPath;
  std::string sound;  // Start only
  float value = 0;    // the volume, pitch or paused flag (1/0) set; the volume for Start
};

/// A silent backend that records every call: what tests check and what the headless report
/// shows (how many sounds started, and the last event).
class RecordingAudio : public SilentAudio {
 public:
  /// Calls() keeps this many of the latest calls; the counters count all of them.
  static constexpr size_t kKeptCalls = 4096;

  VoiceId StartVoice(const VoiceStart& voice) override;
  void StopVoice(VoiceId voice) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void SetVoicePitch(VoiceId voice, float pitch) override;
  void SetVoicePaused(VoiceId voice, bool paused) override;

  const std::deque<AudioCall>& Calls() const { return calls_; }
  /// Voices started since the start (or the last Clear).
  size_t StartCount() const { return starts_; }
  /// The event of the latest voice started; empty before the first.
  const std::string& LastEvent() const { return lastEvent_; }
  /// Starts of one event among the kept calls.
  size_t StartsOf(std::string_view eventPath) const;
  /// The latest kept Start of a voice, or null.
  const AudioCall* LastStart() const;
  void Clear();

 private:
  void Record(AudioCall call);

  std::deque<AudioCall> calls_;
  size_t starts_ = 0;
  std::string lastEvent_;
};

}  // namespace engine
