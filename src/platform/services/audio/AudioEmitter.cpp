/*
 * Ties one event instance to a component. Parameter values live here and go to the event system
 * with each Play, while instance_ holds the id of the latest start. That id can outlast its sound,
 * since a non-looping event ends by itself; the event system ignores such an id.
 */
#include "platform/services/audio/AudioEmitter.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace engine {

// instance_ stays at 0, so stopping or destroying the copy cannot silence the original's sound.
AudioEmitter::AudioEmitter(const AudioEmitter& other)
    : Component(other),
      eventPath(other.eventPath),
      playOnEnable(other.playOnEnable),
      stopOnDisable(other.stopOnDisable),
      parameters_(other.parameters_) {}

void AudioEmitter::Play() {
  if (!gameObject()) return;
  AudioEvents& audio = AudioEvents::Get(world());
  audio.Stop(instance_);
  // The position is read once per Play; the emitter doesn't update it afterwards.
  instance_ = audio.Play(eventPath, transform()->position(), parameters_);
}

void AudioEmitter::Stop() {
  if (!instance_ || !gameObject()) return;
  // GetSystem rather than Get, so stopping never adds an event system to a world without one.
  if (auto* audio = world().GetSystem<AudioEvents>()) audio->Stop(instance_);
  instance_ = 0;
}

bool AudioEmitter::IsPlaying() const {
  if (!instance_ || !gameObject()) return false;
  const auto* audio = world().GetSystem<AudioEvents>();
  return audio && audio->IsPlaying(instance_);
}

void AudioEmitter::SetParameter(std::string_view name, float value) {
  bool found = false;
  for (auto& p : parameters_) {
    if (p.name == name) {
      p.value = value;
      found = true;
    }
  }
  if (!found) parameters_.push_back({std::string(name), value});
  if (instance_ && gameObject())
    if (auto* audio = world().GetSystem<AudioEvents>()) audio->SetParameter(instance_, name, value);
}

std::optional<float> AudioEmitter::GetParameter(std::string_view name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return p.value;
  return std::nullopt;
}

void AudioEmitter::OnEnable() {
  if (playOnEnable) Play();
}

void AudioEmitter::OnDisable() {
  if (stopOnDisable) Stop();
}

void AudioEmitter::OnDestroy() { Stop(); }

}  // namespace engine
