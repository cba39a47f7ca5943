/*
 * Lets the silent base class keep the voices and logs each call made on them. Every override turns
 * its arguments into one entry, and Record appends it to a bounded queue that StartsOf and
 * LastStart search. The start counter and last event sit beside the queue, so they don't depend on
 * what it still holds.
 */
#include "platform/services/audio/RecordingAudio.h"

#include <utility>

namespace engine {

namespace {

std::string EventOf(const SilentAudio& audio, VoiceId voice) {
  const auto* v = audio.FindVoice(voice);
  return v ? v->start.eventPath : std::string();
}

}  // namespace

VoiceId RecordingAudio::StartVoice(const VoiceStart& voice) {
  // The base goes first here because the entry needs the id it hands out.
  const VoiceId id = SilentAudio::StartVoice(voice);
  ++starts_;
  lastEvent_ = voice.eventPath;
  Record({AudioCallKind::Start, id, voice.eventPath, voice.sound, voice.volume});
  return id;
}

void RecordingAudio::StopVoice(VoiceId voice) {
  // Logged before the base erases the voice, while its event path can still be looked up. An
  // unknown id is logged too, with an empty path.
  Record({AudioCallKind::Stop, voice, EventOf(*this, voice), {}, 0});
  SilentAudio::StopVoice(voice);
}

void RecordingAudio::SetVoiceVolume(VoiceId voice, float volume) {
  Record({AudioCallKind::SetVolume, voice, EventOf(*this, voice), {}, volume});
  SilentAudio::SetVoiceVolume(voice, volume);
}

void RecordingAudio::SetVoicePitch(VoiceId voice, float pitch) {
  Record({AudioCallKind::SetPitch, voice, EventOf(*this, voice), {}, pitch});
  SilentAudio::SetVoicePitch(voice, pitch);
}

void RecordingAudio::SetVoicePaused(VoiceId voice, bool paused) {
  Record({AudioCallKind::SetPaused, voice, EventOf(*this, voice), {}, paused ? 1.0f : 0.0f});
  SilentAudio::SetVoicePaused(voice, paused);
}

size_t RecordingAudio::StartsOf(std::string_view eventPath) const {
  size_t n = 0;
  for (const auto& c : calls_)
    if (c.kind == AudioCallKind::Start && c.eventPath == eventPath) ++n;
  return n;
}

const AudioCall* RecordingAudio::LastStart() const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->kind == AudioCallKind::Start) return &*it;
  return nullptr;
}

void RecordingAudio::Clear() {
  calls_.clear();
  starts_ = 0;
  lastEvent_.clear();
}

void RecordingAudio::Record(AudioCall call) {
  // With 4096 entries kept, the oldest makes room, so StartsOf can return less than starts_
  // counted.
  if (calls_.size() == kKeptCalls) calls_.pop_front();
  calls_.push_back(std::move(call));
}

}  // namespace engine
