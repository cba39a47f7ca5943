/*
 * Walks parent links up to the master, the bus with a null parent, to work out volume and
 * membership, and hands stopping to the owning event system.
 */
#include "platform/services/audio/AudioBus.h"

#include <cmath>
#include <utility>

#include "platform/services/audio/AudioEvents.h"

namespace engine {

AudioBus::AudioBus(AudioEvents& owner, std::string path, AudioBus* parent)
    : owner_(owner), path_(std::move(path)), parent_(parent) {}

void AudioBus::SetVolume(float volume) {
  if (std::isfinite(volume) && volume >= 0) volume_.store(volume, std::memory_order_relaxed);
}

float AudioBus::EffectiveVolume() const {
  float v = 1;
  // A master at 0.5 over a bus at 0.8 gives 0.4.
  for (const AudioBus* b = this; b; b = b->parent_) {
    if (b->muted()) return 0;
    v *= b->volume();
  }
  return v;
}

bool AudioBus::Contains(const AudioBus& other) const {
  for (const AudioBus* b = &other; b; b = b->parent_)
    if (b == this) return true;
  return false;
}

void AudioBus::StopAllEvents() { owner_.StopBus(*this); }

}  // namespace engine
