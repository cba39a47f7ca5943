/*
 * Simulates playback without sound: voices sit in a map under increasing ids, and being in the map
 * is what counts as playing. StopVoice and Update take voices out, after which setters for that id
 * do nothing.
 */
#include "platform/services/audio/SilentAudio.h"

#include <cmath>
#include <iterator>

namespace engine {

VoiceId SilentAudio::StartVoice(const VoiceStart& voice) {
  const VoiceId id = next_++;
  Voice v;
  v.start = voice;
  v.volume = voice.volume;
  v.pitch = voice.pitch;
  v.paused = voice.paused;
  // Zero stands for an unknown length: the first update that finds the voice unpaused and not
  // looping ends it.
  v.remaining = std::isfinite(voice.length) && voice.length > 0 ? voice.length : 0;
  voices_.emplace(id, std::move(v));
  return id;
}

void SilentAudio::StopVoice(VoiceId voice) { voices_.erase(voice); }

void SilentAudio::SetVoiceVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudio::SetVoicePitch(VoiceId voice, float pitch) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

void SilentAudio::SetVoicePaused(VoiceId voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

bool SilentAudio::IsVoicePlaying(VoiceId voice) const { return voices_.count(voice) != 0; }

const SilentAudio::Voice* SilentAudio::FindVoice(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

void SilentAudio::Update(double seconds) {
  // Written as a negation so that NaN also becomes 0; a NaN in remaining would never compare as
  // finished.
  if (!(seconds >= 0)) seconds = 0;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.start.loop && !v.paused) {
      // At pitch 2, a 3 second voice ends after 1.5 seconds of updates. A pitch of zero or below
      // counts as 1, so the voice still ends.
      v.remaining -= seconds * (v.pitch > 0 ? v.pitch : 1);
      if (v.remaining <= 0) {
        it = voices_.erase(it);
        continue;
      }
    }
    ++it;
  }
}

}  // namespace engine
