#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/World.h"
#include "platform/services/audio/AudioBackend.h"
#include "platform/services/audio/AudioBanks.h"
#include "platform/services/audio/AudioBus.h"

namespace engine {

/// One playing event; 0 means none.
using AudioInstanceId = uint64_t;

struct AudioParameterValue {
  std::string name;
  float value = 0;
};

/// The audio event system: events by path from the banks, buses, one-shots and event instances
/// (what emitters play), mixed by an AudioBackend. Main thread, except bus volume and mute.
///
/// A started instance waits for the end of the frame to start its voice, so parameters set in
/// the same frame (play, then set the variant) decide what it plays; it counts as playing at once.
class AudioEvents : public EngineSystem {
 public:
  AudioEvents(World& world, std::unique_ptr<AudioBackend> backend);
  ~AudioEvents() override;
  AudioEvents(const AudioEvents&) = delete;
  AudioEvents& operator=(const AudioEvents&) = delete;

  /// The world's event system; one over a SilentAudio backend is added when there is none.
  static AudioEvents& Get(World& world);
  /// The world's event system over this backend (replacing the backend of an existing one).
  static AudioEvents& Install(World& world, std::unique_ptr<AudioBackend> backend);

  /// Stops everything on the old backend first.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() const { return *backend_; }

  /// Loads a banks file (see AudioBanks); false when it could not be read at all.
  bool LoadBanks(const std::filesystem::path& file);
  bool LoadBanksText(std::string_view json, const std::filesystem::path& baseDir, std::string_view source);
  /// At least one banks file has loaded.
  bool BanksLoaded() const { return banksLoaded_; }
  /// There are no banks to load (missing or unreadable): the game plays silent.
  void PlaySilent() { silent_ = true; }
  /// Nothing is left to wait for: banks have loaded, or the game plays silent.
  bool SoundDataSettled() const { return banksLoaded_ || silent_; }
  const AudioBanks& banks() const { return banks_; }
  bool HasEvent(std::string_view eventPath) const { return banks_.Find(eventPath) != nullptr; }

  /// The bus at a path ("bus:/", "bus:/SFX", "bus:/Music/Menu"), created with its parents on first
  /// use so it can be looked up before the banks load; null with a warning for a non-bus path.
  AudioBus* GetBus(std::string_view path);
  AudioBus& masterBus() { return *master_; }

  /// Plays an event once at a position with its default parameters. An empty path plays nothing;
  /// an unknown one logs a warning (once per path) and plays nothing.
  void PlayOneShot(std::string_view eventPath, const Vec3& position = Vec3(0, 0, 0));
  /// Starts an instance of an event with these parameter values; 0 when the event is unknown.
  AudioInstanceId Play(std::string_view eventPath, const Vec3& position = Vec3(0, 0, 0),
                       const std::vector<AudioParameterValue>& parameters = {});
  void Stop(AudioInstanceId instance);
  /// From Play until stopped or, for a non-looping event, until its sound has ended.
  bool IsPlaying(AudioInstanceId instance) const;
  /// Sets a named parameter of a playing instance: a new variant restarts its sound, a pitch
  /// follows at once. An unknown name logs a warning once per event and name.
  void SetParameter(AudioInstanceId instance, std::string_view name, float value);
  /// Stops every instance.
  void StopAll() { StopBus(*master_); }
  /// Pauses or resumes every voice; voices started while paused start paused.
  void PauseAll(bool paused);
  bool paused() const { return paused_; }
  /// Instances playing now.
  size_t PlayingCount() const { return instances_.size(); }

  /// Raised as each sound of an event starts (a new instance, or a new variant of a playing one),
  /// with what the mixer is told; the subtitles read the voice lines from it.
  Event<const VoiceStart&> voiceStarted;

  /// Ends finished instances, starts the frame's new ones and follows bus volumes.
  void LateUpdate() override;

 private:
  friend class AudioBus;
  struct Instance {
    std::shared_ptr<const AudioEventDescription> event;
    AudioBus* bus = nullptr;
    std::vector<float> values;  // one per parameter of the event
    Vec3 position{0, 0, 0};
    int sound = -1;             // the variant playing
    VoiceId voice = 0;
    bool pending = true;        // the voice starts at the end of the frame
    float sentVolume = -1;
  };

  void StopBus(const AudioBus& bus);
  void StartVoice(Instance& instance);
  float PitchOf(const Instance& instance) const;
  float VolumeOf(const Instance& instance) const;
  void WarnParameterOnce(const AudioEventDescription& event, std::string_view name);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  AudioBanks banks_;
  bool banksLoaded_ = false;
  bool silent_ = false;
  std::map<std::string, std::unique_ptr<AudioBus>, std::less<>> buses_;
  AudioBus* master_ = nullptr;
  std::map<AudioInstanceId, Instance> instances_;  // by id, so voices start in request order
  AudioInstanceId nextInstance_ = 1;
  bool paused_ = false;
  std::set<std::string, std::less<>> warnedEvents_;
  std::set<std::string, std::less<>> warnedParameters_;
};

}  // namespace engine
