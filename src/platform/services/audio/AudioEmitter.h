#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/services/audio/AudioEvents.h"

namespace engine {

/// A long-lived sound on an object: one event of the banks, played, stopped and given
/// parameter values by game code. Play works whether or not the component is enabled; being
/// enabled only drives the two triggers below.
class AudioEmitter : public Component {
 public:
  std::string eventPath;
  /// Plays whenever the emitter starts running (enabled on an active object).
  bool playOnEnable = false;
  /// Stops when the emitter stops running (disabled, object deactivated).
  bool stopOnDisable = true;

  AudioEmitter() = default;
  /// A copy keeps the settings and parameter values, not the playing sound.
  AudioEmitter(const AudioEmitter& other);

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("eventPath", &AudioEmitter::eventPath)
        .Field("playOnEnable", &AudioEmitter::playOnEnable)
        .Field("stopOnDisable", &AudioEmitter::stopOnDisable);
    t.Operation("Play", &AudioEmitter::Play);
    t.Operation("Stop", &AudioEmitter::Stop);
  }

  /// Starts the event from the beginning at the object's position (restarting it if it plays).
  void Play();
  void Stop();
  bool IsPlaying() const;
  /// Kept for the next Play and applied to the sound now playing.
  void SetParameter(std::string_view name, float value);
  /// The value last set on this emitter (not the event's default).
  std::optional<float> GetParameter(std::string_view name) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioInstanceId instance_ = 0;
  std::vector<AudioParameterValue> parameters_;
};

}  // namespace engine
