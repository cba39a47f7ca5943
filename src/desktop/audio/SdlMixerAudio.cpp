/*
 * Plays the event system's voices on SDL_mixer channels. A start turns file and pitch into a
 * cached chunk, finds an idle channel, writes the new voice id into channelOwner_ and lets PlayOn
 * launch it. Later calls reach the voice through Live, which compares that owner entry with the
 * id, so a voice whose channel has been reused is left alone. Chunks stay cached until the
 * destructor, which lets channels and callers hold plain pointers to them. When the device did not
 * open, the voice calls go to silent_ instead.
 */
#include "desktop/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/Log.h"

namespace engine {

namespace {

// SDL_mixer is one mixer per process; a second backend stays silent rather than share it.
std::atomic<bool> gMixerInUse{false};

// Must equal 1 / kPitchStep (1 / 0.05 = 20). AtPitch compares against it to play the decoded file
// directly, without making a copy.
constexpr int kBaseStep = 20;  // pitch 1 in steps of kPitchStep

}  // namespace

// For a resampled copy, `mix` points into `samples` instead of owning its audio, so the vector
// must not change or go away while the mixer can still read it.
struct SdlMixerAudio::Chunk {
  Mix_Chunk* mix = nullptr;
  std::vector<Uint8> samples;  // owned storage of a resampled copy (empty for a decoded file)
};

void SdlMixerAudio::ChunkDeleter::operator()(Chunk* chunk) const {
  // Mix_FreeChunk halts any channel still playing it first.
  if (chunk->mix) Mix_FreeChunk(chunk->mix);
  // The samples are freed here, after the mixer has let go of the chunk; the other order would
  // leave a sounding channel reading freed memory.
  delete chunk;
}

SdlMixerAudio::SdlMixerAudio() : SdlMixerAudio(Options{}) {}

// Each failure path gives back what was taken so far and leaves open_ false, which is what sends
// later calls to silent_.
SdlMixerAudio::SdlMixerAudio(const Options& options) : options_(options) {
  // The exchange tests and claims in one step. The loser returns without clearing the flag,
  // because it belongs to the backend that holds the mixer.
  if (gMixerInUse.exchange(true)) {
    Log::Error("audio", "an SDL mixer is already open; this audio backend is silent");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    Log::Warning("audio", "no audio device (", SDL_GetError(), "); sound is off");
    gMixerInUse = false;
    return;
  }
  sdlAudioInit_ = true;
  if (Mix_OpenAudio(options_.frequency > 0 ? options_.frequency : 48000, AUDIO_S16SYS, 2, 1024) < 0) {
    Log::Warning("audio", "cannot open the audio device (", Mix_GetError(), "); sound is off");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioInit_ = false;
    gMixerInUse = false;
    return;
  }
  open_ = true;
  // The device may have granted another rate or channel count than requested. Resample computes
  // with these values, so they must be the real ones.
  Mix_QuerySpec(&frequency_, &format_, &outputChannels_);
  const int channels = Mix_AllocateChannels(std::max(1, options_.channels));
  // Sized to the number of channels actually allocated. 0 marks a channel without an owner, which
  // works because voice ids start at 1.
  channelOwner_.assign(static_cast<size_t>(channels), 0);
  const char* driver = SDL_GetCurrentAudioDriver();
  Log::Info("audio", "SDL_mixer on \"", driver ? driver : "?", "\": ", frequency_, " Hz, ", outputChannels_,
            " output channels, ", channels, " voices");
}

SdlMixerAudio::~SdlMixerAudio() {
  // An instance that never opened has already undone its own steps in the constructor, and the
  // in-use flag may belong to another backend.
  if (!open_) return;
  Mix_HaltChannel(-1);
  // The chunks go while the mixer is still open, since their deleter calls into it. The in-use
  // flag is cleared last, so a new backend cannot open before this one has shut down.
  pitched_.clear();
  chunks_.clear();
  Mix_CloseAudio();
  if (sdlAudioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gMixerInUse = false;
}

// Rounds to the nearest step: 1.12 / 0.05 = 22.4 gives step 22, which plays at 1.10. Results lie
// between 5 (0.25) and 80 (4.0); a pitch that is not finite or not positive counts as normal
// pitch.
int SdlMixerAudio::PitchStepOf(float pitch) {
  if (!std::isfinite(pitch) || pitch <= 0) return kBaseStep;
  const float clamped = std::clamp(pitch, kMinPitch, kMaxPitch);
  return static_cast<int>(std::lround(clamped / kPitchStep));
}

// Maps 0..1 onto the mixer's 0..128, so 0.5 becomes 64. A value that is not finite becomes
// silence.
int SdlMixerAudio::MixVolume(float volume) {
  if (!std::isfinite(volume)) return 0;
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

SdlMixerAudio::Chunk* SdlMixerAudio::Base(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
  // A failed file is remembered, so it costs one load attempt and one warning; it is not tried
  // again even if it appears on disk later.
  if (unreadable_.count(file)) return nullptr;
  Mix_Chunk* mix = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
  if (!mix) {
    Log::Warning("audio", "cannot play \"", file, "\": ", file.empty() ? "no file named" : Mix_GetError());
    unreadable_.insert(file);
    return nullptr;
  }
  ChunkPtr chunk(new Chunk);
  chunk->mix = mix;
  return chunks_.emplace(file, std::move(chunk)).first->second.get();
}

// Worked example at 48000 Hz, 16-bit stereo, step 30 (pitch 1.5): the source rate is 72000, a
// frame is 4 bytes, and a sound of 48000 frames is cut to 32000 frames, or 128000 bytes.
SdlMixerAudio::ChunkPtr SdlMixerAudio::Resample(const Chunk& base, int pitchStep) const {
  // Playing p times faster is reading the samples as if recorded at p times the output rate.
  const int sourceRate = static_cast<int>(std::lround(static_cast<double>(frequency_) * pitchStep * kPitchStep));
  SDL_AudioStream* stream =
      SDL_NewAudioStream(format_, static_cast<Uint8>(outputChannels_), sourceRate, format_,
                         static_cast<Uint8>(outputChannels_), frequency_);
  if (!stream) {
    Log::Warning("audio", "cannot resample: ", SDL_GetError());
    return nullptr;
  }
  // The resampler holds back the last few milliseconds of its input; silence after the sound
  // pushes them out, and the copy is then cut to the exact length. The device format is signed
  // (Mix_OpenAudio may change the rate and channels, not the format), so silence is zero bytes.
  const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format_) / 8 * outputChannels_);
  const std::vector<Uint8> tail(frameBytes * 4096, 0);
  // Integer division drops a trailing partial frame, so the stream is fed whole frames.
  const size_t frames = base.mix->alen / frameBytes;
  const size_t wanted = frameBytes * static_cast<size_t>(std::llround(frames / (pitchStep * kPitchStep)));
  ChunkPtr copy(new Chunk);
  // If one of these steps fails, `samples` stays empty. The stream is still freed below, and the
  // empty check then turns the failure into a null result.
  if (SDL_AudioStreamPut(stream, base.mix->abuf, static_cast<int>(frames * frameBytes)) == 0 &&
      SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    copy->samples.resize(static_cast<size_t>(std::max(0, SDL_AudioStreamAvailable(stream))));
    const int got = copy->samples.empty()
                        ? 0
                        : SDL_AudioStreamGet(stream, copy->samples.data(), static_cast<int>(copy->samples.size()));
    copy->samples.resize(std::min(static_cast<size_t>(std::max(0, got)), wanted));
  }
  SDL_FreeAudioStream(stream);
  if (copy->samples.empty()) {
    Log::Warning("audio", "resampling to pitch ", pitchStep * kPitchStep, " produced no sound");
    return nullptr;
  }
  // The mixer keeps this pointer and does not copy the data, so `samples` must have its final size
  // by now.
  copy->mix = Mix_QuickLoad_RAW(copy->samples.data(), static_cast<Uint32>(copy->samples.size()));
  if (!copy->mix) return nullptr;
  copy->mix->volume = base.mix->volume;
  return copy;
}

SdlMixerAudio::Chunk* SdlMixerAudio::AtPitch(const std::string& file, int pitchStep) {
  Chunk* base = Base(file);
  if (!base || pitchStep == kBaseStep) return base;
  // Copies are shared by voices with the same file and step. A failed copy is not recorded, so the
  // next request for that step tries again.
  auto key = std::make_pair(file, pitchStep);
  if (auto it = pitched_.find(key); it != pitched_.end()) return it->second.get();
  ChunkPtr copy = Resample(*base, pitchStep);
  // A pitch that cannot be made plays at the file's own rather than not at all.
  if (!copy) return base;
  return pitched_.emplace(std::move(key), std::move(copy)).first->second.get();
}

bool SdlMixerAudio::Preload(const std::string& file) { return open_ && Base(file) != nullptr; }

Mix_Chunk* SdlMixerAudio::ChunkFor(const std::string& file, float pitch) {
  if (!open_) return nullptr;
  Chunk* chunk = AtPitch(file, PitchStepOf(pitch));
  return chunk ? chunk->mix : nullptr;
}

// Reads `mix` unchecked because Base and Resample hand over only chunks that have one.
size_t SdlMixerAudio::CachedBytes() const {
  size_t bytes = 0;
  for (const auto& [file, chunk] : chunks_) bytes += chunk->mix->alen;
  for (const auto& [key, chunk] : pitched_) bytes += chunk->mix->alen;
  return bytes;
}

// Asks the mixer and not channelOwner_, so the channel of an ended voice can be reused before
// Update has forgotten that voice. A paused channel counts as busy.
int SdlMixerAudio::FreeChannel() const {
  for (size_t ch = 0; ch < channelOwner_.size(); ++ch)
    if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  return -1;
}

SdlMixerAudio::Voice* SdlMixerAudio::Live(VoiceId id) {
  return const_cast<Voice*>(static_cast<const SdlMixerAudio*>(this)->Live(id));
}

// Example: voice 7 ends on channel 3 and voice 12 starts there. channelOwner_[3] is now 12, so
// Live(7) is null although voices_ may hold 7 until the next Update. A voice that has ended but
// whose channel was not reused still counts as live, so this is no test for sounding.
const SdlMixerAudio::Voice* SdlMixerAudio::Live(VoiceId id) const {
  auto it = voices_.find(id);
  if (it == voices_.end()) return nullptr;
  const int ch = it->second.channel;
  if (ch < 0 || static_cast<size_t>(ch) >= channelOwner_.size() || channelOwner_[ch] != id) return nullptr;
  return &it->second;
}

// Computes an angle (0 ahead, 90 right, 270 left) and a distance from 0 to 255. With the default
// options, a voice 21 m to the right gets angle 90 and (21 - 2) / 38 * 255 = 127.5, rounded to
// 128. Height counts towards the distance but not the angle.
void SdlMixerAudio::Place(Voice& voice) {
  std::pair<int, int> placement{-1, -1};
  const Vec3 offset = voice.position - listenerPosition_;
  if (hasListener_ && voice.position != Vec3(0, 0, 0)) {
    // Panning is around the vertical axis: only the horizontal part of the direction matters.
    Vec3 forward(listenerForward_.x, 0, listenerForward_.z);
    // Looking straight up or down leaves no horizontal direction to normalise, so the default
    // forward stands in.
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : kForward;
    const Vec3 right = glm::cross(forward, kUp);
    const float distance = glm::length(offset);
    const float front = glm::dot(offset, forward);
    const float side = glm::dot(offset, right);
    int angle = 0;
    // A voice straight above or below the listener has no side, so it keeps angle 0.
    if (std::fabs(front) > 1e-4f || std::fabs(side) > 1e-4f) {
      angle = static_cast<int>(std::lround(glm::degrees(std::atan2(side, front))));
      // Brings -90 to 270. The angle must not be negative, because a negative one stands for "no
      // placement" below.
      angle = (angle % 360 + 360) % 360;
    }
    // The lower bound avoids a division by zero when the far distance is not beyond the near one.
    const float span = std::max(options_.farDistance - options_.nearDistance, 1e-3f);
    const float t = std::clamp((distance - options_.nearDistance) / span, 0.0f, 1.0f);
    placement = {angle, static_cast<int>(std::lround(t * 255))};
  }
  // Both parts are rounded integers, so small movements usually end here without a mixer call.
  if (placement == voice.placement) return;
  if (placement.first < 0) {
    Mix_SetPosition(voice.channel, 0, 0);  // (0, 0) removes the effect
  } else {
    Mix_SetPosition(voice.channel, static_cast<Sint16>(placement.first), static_cast<Uint8>(placement.second));
  }
  voice.placement = placement;
}

// Needs voice.channel to be idle: StartVoice passes a free channel, and SetVoicePitch halts its
// own first.
bool SdlMixerAudio::PlayOn(Voice& voice, Chunk& chunk) {
  const int ch = voice.channel;
  // The channel is idle here, so effects set now stay with the coming play.
  Mix_UnregisterAllEffects(ch);
  // The effects are gone, so the remembered placement must say so too; otherwise Place could take
  // an old value for the current one and skip sending it.
  voice.placement = {-1, -1};
  Place(voice);
  // A voice that starts paused must not sound for the moment before the pause lands.
  Mix_Volume(ch, voice.paused ? 0 : MixVolume(voice.volume));
  if (Mix_PlayChannel(ch, chunk.mix, voice.loop ? -1 : 0) < 0) {
    Log::Warning("audio", "cannot play \"", voice.file, "\": ", Mix_GetError());
    return false;
  }
  if (voice.paused) {
    Mix_Pause(ch);
    // Restores the real level once the channel is paused, so that a later resume is audible.
    Mix_Volume(ch, MixVolume(voice.volume));
  }
  return true;
}

VoiceId SdlMixerAudio::StartVoice(const VoiceStart& start) {
  if (!open_) return silent_.StartVoice(start);
  Voice voice;
  voice.file = start.sound;
  voice.pitchStep = PitchStepOf(start.pitch);
  voice.volume = start.volume;
  voice.loop = start.loop;
  voice.paused = start.paused;
  const Vec3& at = start.position;
  // A position that is not finite is dropped. The voice then stays at the origin and plays as a
  // non-positional one.
  if (std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) voice.position = at;
  // The chunk is resolved before a channel is looked for, so an unreadable file neither takes a
  // channel nor triggers the "busy" warning.
  Chunk* chunk = AtPitch(voice.file, voice.pitchStep);
  if (!chunk) return 0;
  voice.channel = FreeChannel();
  if (voice.channel < 0) {
    if (!warnedFull_)
      Log::Warning("audio", "all ", channelOwner_.size(), " channels are busy; \"", start.eventPath,
                   "\" and later sounds are dropped until one is free");
    warnedFull_ = true;
    return 0;
  }
  warnedFull_ = false;
  const VoiceId id = nextVoice_++;
  // Overwriting the entry also disowns an ended voice that last used this channel.
  channelOwner_[voice.channel] = id;
  if (!PlayOn(voice, *chunk)) {
    channelOwner_[voice.channel] = 0;
    return 0;
  }
  voices_[id] = std::move(voice);
  return id;
}

void SdlMixerAudio::StopVoice(VoiceId id) {
  if (!open_) return silent_.StopVoice(id);
  if (Voice* voice = Live(id)) {
    Mix_HaltChannel(voice->channel);
    channelOwner_[voice->channel] = 0;
  }
  // Erased even when the channel has moved on to another voice, which is then not halted.
  voices_.erase(id);
}

void SdlMixerAudio::SetVoiceVolume(VoiceId id, float volume) {
  if (!open_) return silent_.SetVoiceVolume(id, volume);
  Voice* voice = Live(id);
  if (!voice) return;
  voice->volume = volume;
  Mix_Volume(voice->channel, MixVolume(volume));
}

void SdlMixerAudio::SetVoicePitch(VoiceId id, float pitch) {
  if (!open_) return silent_.SetVoicePitch(id, pitch);
  Voice* voice = Live(id);
  const int step = PitchStepOf(pitch);
  // A paused loop passes the playing test, and PlayOn starts it paused again at the new pitch.
  if (!voice || !voice->loop || step == voice->pitchStep || !Mix_Playing(voice->channel)) return;
  // Fetched before the halt, so the loop keeps sounding if there is no chunk to switch to.
  Chunk* chunk = AtPitch(voice->file, step);
  if (!chunk) return;
  voice->pitchStep = step;
  Mix_HaltChannel(voice->channel);
  // Without an owner entry the voice is no longer live, and the next Update drops it.
  if (!PlayOn(*voice, *chunk)) channelOwner_[voice->channel] = 0;
}

void SdlMixerAudio::SetVoicePaused(VoiceId id, bool paused) {
  if (!open_) return silent_.SetVoicePaused(id, paused);
  Voice* voice = Live(id);
  if (!voice) return;
  voice->paused = paused;
  if (paused) {
    Mix_Pause(voice->channel);
  } else {
    Mix_Resume(voice->channel);
  }
}

bool SdlMixerAudio::IsVoicePlaying(VoiceId id) const {
  if (!open_) return silent_.IsVoicePlaying(id);
  const Voice* voice = Live(id);
  // A paused voice still plays (it resumes where it stopped), whatever the mixer reports for it.
  return voice && (voice->paused || Mix_Playing(voice->channel) != 0);
}

// The elapsed time matters only to the silent backend; the mixer advances by itself.
void SdlMixerAudio::Update(double seconds) {
  if (!open_) return silent_.Update(seconds);
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (IsVoicePlaying(it->first)) {
      ++it;
    } else {
      it = voices_.erase(it);
    }
  }
}

void SdlMixerAudio::SetListener(const Vec3& position, const Vec3& forward) {
  // One bad component rejects the whole call, and the previous listener stays in force.
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z) ||
      !std::isfinite(forward.x) || !std::isfinite(forward.y) || !std::isfinite(forward.z))
    return;
  hasListener_ = true;
  listenerPosition_ = position;
  listenerForward_ = forward;
  if (!open_) return;
  for (auto& [id, voice] : voices_)
    if (Live(id)) Place(voice);
}

}  // namespace engine
