#pragma once
// The desktop mixer under the audio event system, over SDL_mixer.
//
// SDL_mixer plays whole decoded chunks on a fixed set of channels and has no pitch control, so a
// voice at another pitch plays a resampled copy of its chunk (pitch quantised to kPitchStep, one
// copy per file and step, kept until the backend goes). Without an audio device the backend logs
// once and behaves as a SilentAudio.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/services/audio/AudioBackend.h"
#include "platform/services/audio/SilentAudio.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudio : public AudioBackend {
 public:
  struct Options {
    int frequency = 48000;
    int channels = 64;  // voices that can sound at once; a start beyond them fails with a warning
    /// Distance attenuation of positional voices: full volume up to `nearDistance` metres,
    /// silent from `farDistance`.
    float nearDistance = 2;
    float farDistance = 40;
  };
  static constexpr float kPitchStep = 0.05f;
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 4.0f;

  SdlMixerAudio();
  explicit SdlMixerAudio(const Options& options);
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  /// False when no audio device could be opened: every call then goes to a silent backend.
  bool available() const { return open_; }

  VoiceId StartVoice(const VoiceStart& voice) override;
  void StopVoice(VoiceId voice) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  /// A looping voice restarts its loop at the new pitch; a one-shot keeps the pitch it started
  /// with (SDL_mixer cannot resume a chunk part-way). Changes within one step do nothing.
  void SetVoicePitch(VoiceId voice, float pitch) override;
  void SetVoicePaused(VoiceId voice, bool paused) override;
  bool IsVoicePlaying(VoiceId voice) const override;
  /// Forgets voices that have ended.
  void Update(double seconds) override;

  /// Where the ears are. Until it is first called every voice plays unpanned at full volume;
  /// afterwards a voice away from the origin is panned and attenuated by its distance (a voice
  /// at exactly the origin is a non-positional one: UI, music, the cue dispatcher's one-shots).
  void SetListener(const Vec3& position, const Vec3& forward);

  /// Decodes a file into the cache ahead of its first voice (so that voice does not stall a
  /// frame); false, with the one warning, when it cannot be read.
  bool Preload(const std::string& file);
  /// The cached chunk a file plays at a pitch, decoding or resampling it on first use; null when
  /// the file cannot be read or there is no device.
  Mix_Chunk* ChunkFor(const std::string& file, float pitch);
  /// Bytes of decoded audio in the cache.
  size_t CachedBytes() const;
  /// Voices the backend still tracks (playing, paused, or ended since the last Update).
  size_t VoiceCount() const { return open_ ? voices_.size() : silent_.VoiceCount(); }

 private:
  struct Voice {
    int channel = -1;
    std::string file;
    int pitchStep = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    Vec3 position{0, 0, 0};
    std::pair<int, int> placement{-1, -1};  // angle and distance last sent to the channel; -1 none
  };
  struct Chunk;
  struct ChunkDeleter {
    void operator()(Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Chunk, ChunkDeleter>;

  static int PitchStepOf(float pitch);
  Chunk* Base(const std::string& file);
  Chunk* AtPitch(const std::string& file, int pitchStep);
  ChunkPtr Resample(const Chunk& base, int pitchStep) const;
  int FreeChannel() const;
  /// The voice while its channel still belongs to it, else null.
  Voice* Live(VoiceId id);
  const Voice* Live(VoiceId id) const;
  bool PlayOn(Voice& voice, Chunk& chunk);
  void Place(Voice& voice);
  static int MixVolume(float volume);

  Options options_;
  bool open_ = false;
  bool sdlAudioInit_ = false;
  int frequency_ = 0;
  uint16_t format_ = 0;
  int outputChannels_ = 0;
  SilentAudio silent_;

  std::map<std::string, ChunkPtr> chunks_;                       // decoded files
  std::map<std::pair<std::string, int>, ChunkPtr> pitched_;      // resampled copies by pitch step
  std::set<std::string> unreadable_;                             // warned once each
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwner_;                            // the voice each channel last started
  VoiceId nextVoice_ = 1;
  bool warnedFull_ = false;  // "every channel busy" said since the last start that found one
  bool hasListener_ = false;
  Vec3 listenerPosition_{0, 0, 0};
  Vec3 listenerForward_{0, 0, -1};
};

}  // namespace engine
