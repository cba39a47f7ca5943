/*
 * Turns event paths into playing instances, each pairing a bank event with its parameter values
 * and, once started, a backend voice. Play only records a pending instance; LateUpdate later hands
 * it to StartVoice, which picks the sound and fills in volume, pitch and pause state. SetParameter
 * can send a playing instance back to pending, so a changed variant takes the same path as a new
 * one. Bus volumes are polled each LateUpdate rather than pushed, so the method must run every
 * frame for sounds to start, end and follow their bus.
 */
#include "platform/services/audio/AudioEvents.h"

#include <cmath>
#include <utility>

#include "platform/Log.h"
#include "platform/content/ContentIssues.h"
#include "platform/services/audio/SilentAudio.h"

namespace engine {

namespace {

// "bus:/SFX/" and "bus:/SFX" name the same bus; "bus:" is the master.
std::string NormalBusPath(std::string_view path) {
  // The size limit keeps the slash of "bus:/" itself, which is 5 characters long; "bus:/SFX//"
  // loses both of its trailing slashes.
  std::string p(path);
  while (p.size() > 5 && p.back() == '/') p.pop_back();
  if (p == "bus:") p = "bus:/";
  return p;
}

}  // namespace

// A null backend becomes a SilentAudio, so backend_ can be used without a check. The master bus is
// registered here because GetBus ends its search for parents at master_.
AudioEvents::AudioEvents(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world), backend_(backend ? std::move(backend) : std::make_unique<SilentAudio>()) {
  auto master = std::make_unique<AudioBus>(*this, "bus:/", nullptr);
  master_ = master.get();
  buses_.emplace("bus:/", std::move(master));
}

// Runs before the members are destroyed, while the backend, the instances and the buses StopAll
// needs still exist.
AudioEvents::~AudioEvents() { StopAll(); }

AudioEvents& AudioEvents::Get(World& world) {
  if (auto* audio = world.GetSystem<AudioEvents>()) return *audio;
  return world.AddSystem<AudioEvents>(world, std::make_unique<SilentAudio>());
}

AudioEvents& AudioEvents::Install(World& world, std::unique_ptr<AudioBackend> backend) {
  if (auto* audio = world.GetSystem<AudioEvents>()) {
    audio->SetBackend(std::move(backend));
    return *audio;
  }
  return world.AddSystem<AudioEvents>(world, std::move(backend));
}

// Null keeps the current backend. Voice ids belong to the backend that issued them, so the stop
// must come before the swap. Banks, buses and the paused state carry over.
void AudioEvents::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  StopAll();
  backend_ = std::move(backend);
}

bool AudioEvents::LoadBanks(const std::filesystem::path& file) {
  // problems() adds up over all loads, so the difference gives the count for this file alone.
  const size_t before = banks_.problems();
  const bool ok = banks_.LoadFile(file);
  if (!ok) ContentIssues::Get(world_).Add("sound banks " + file.string() + " could not be read");
  if (banks_.problems() > before)
    ContentIssues::Get(world_).Add("sound banks " + file.string() + ": " + std::to_string(banks_.problems() - before) +
                                   " problems");
  if (ok) {
    banksLoaded_ = true;
    // The list may repeat buses of earlier loads; GetBus then just finds the existing one, with
    // its volume and mute intact.
    for (const auto& b : banks_.buses()) GetBus(b);
    Log::Info("audio", "banks ", file.string(), ": ", banks_.size(), " events");
  }
  return ok;
}

bool AudioEvents::LoadBanksText(std::string_view json, const std::filesystem::path& baseDir, std::string_view source) {
  const bool ok = banks_.LoadText(json, baseDir, source);
  if (ok) {
    banksLoaded_ = true;
    for (const auto& b : banks_.buses()) GetBus(b);
  }
  return ok;
}

AudioBus* AudioEvents::GetBus(std::string_view path) {
  // "bus:" alone passes and is normalized to the master; "bus:SFX" is refused for its missing
  // slash.
  if (path.rfind("bus:", 0) != 0 || (path.size() > 4 && path[4] != '/')) {
    Log::Warning("audio", "\"", path, "\" is not a bus path (\"bus:/...\")");
    return nullptr;
  }
  const std::string normal = NormalBusPath(path);
  if (auto it = buses_.find(normal); it != buses_.end()) return it->second.get();
  const size_t slash = normal.rfind('/');
  // Index 4 is the slash of "bus:/", so a last slash there means a direct child of the master. For
  // "bus:/Music/Menu" the last slash is at 10, and the call for "bus:/Music" creates that parent
  // first.
  AudioBus* parent = slash <= 4 ? master_ : GetBus(normal.substr(0, slash));
  auto bus = std::make_unique<AudioBus>(*this, normal, parent);
  AudioBus* raw = bus.get();
  buses_.emplace(normal, std::move(bus));
  return raw;
}

void AudioEvents::PlayOneShot(std::string_view eventPath, const Vec3& position) { Play(eventPath, position); }

AudioInstanceId AudioEvents::Play(std::string_view eventPath, const Vec3& position,
                                  const std::vector<AudioParameterValue>& parameters) {
  if (eventPath.empty()) return 0;
  auto event = banks_.Find(eventPath);
  if (!event) {
    if (warnedEvents_.insert(std::string(eventPath)).second)
      Log::Warning("audio", "unknown event \"", eventPath, "\"", banksLoaded_ ? "" : " (no banks loaded)",
                   "; nothing plays");
    return 0;
  }
  // The instance shares ownership of the description, so reloading the banks cannot pull it away
  // from a playing event.
  Instance instance;
  instance.event = event;
  instance.bus = GetBus(event->bus);
  instance.position = position;
  instance.values.reserve(event->parameters.size());
  // values runs parallel to event->parameters; every later lookup uses the same index for both.
  for (const auto& p : event->parameters) instance.values.push_back(p.defaultValue);
  for (const auto& [name, value] : parameters) {
    const int index = event->FindParameter(name);
    if (index < 0) {
      WarnParameterOnce(*event, name);
      continue;
    }
    instance.values[index] = event->parameters[index].Clamp(value);
  }
  // Ids count up from 1, which leaves 0 free to mean that nothing plays.
  const AudioInstanceId id = nextInstance_++;
  instances_.emplace(id, std::move(instance));
  return id;
}

void AudioEvents::Stop(AudioInstanceId id) {
  auto it = instances_.find(id);
  if (it == instances_.end()) return;
  // An instance stopped before its first LateUpdate has no voice yet and is dropped without a
  // sound.
  if (it->second.voice) backend_->StopVoice(it->second.voice);
  instances_.erase(it);
}

bool AudioEvents::IsPlaying(AudioInstanceId id) const { return instances_.count(id) != 0; }

void AudioEvents::SetParameter(AudioInstanceId id, std::string_view name, float value) {
  auto it = instances_.find(id);
  if (it == instances_.end()) return;
  Instance& instance = it->second;
  const AudioEventDescription& event = *instance.event;
  const int index = event.FindParameter(name);
  if (index < 0) {
    WarnParameterOnce(event, name);
    return;
  }
  const AudioParameterDescription& p = event.parameters[index];
  instance.values[index] = p.Clamp(value);
  // No voice exists yet; StartVoice will read the stored value.
  if (instance.pending) return;
  // Only a change of the selected sound restarts it; a new value that selects the same variant
  // leaves the voice alone. The restart waits for LateUpdate, so several changes in one frame
  // cause a single start, and pending keeps the voiceless instance from being taken for finished.
  if (p.effect == AudioParameterEffect::Variant && event.SelectSound(instance.values) != instance.sound) {
    if (instance.voice) backend_->StopVoice(instance.voice);
    instance.voice = 0;
    instance.pending = true;
  } else if (p.effect == AudioParameterEffect::Pitch && instance.voice) {
    backend_->SetVoicePitch(instance.voice, PitchOf(instance));
  }
}

// Pending instances have no voice to pause; they pick up paused_ in StartVoice.
void AudioEvents::PauseAll(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (auto& [id, instance] : instances_)
    if (instance.voice) backend_->SetVoicePaused(instance.voice, paused);
}

void AudioEvents::StopBus(const AudioBus& bus) {
  for (auto it = instances_.begin(); it != instances_.end();) {
    if (it->second.bus && bus.Contains(*it->second.bus)) {
      if (it->second.voice) backend_->StopVoice(it->second.voice);
      it = instances_.erase(it);
    } else {
      ++it;
    }
  }
}

// Factors multiply: a parameter mapping 5 to 10 onto 1.2 to 0.9 gives 1.05 at 7.5, and parameters
// without a pitch effect contribute 1.
float AudioEvents::PitchOf(const Instance& instance) const {
  float pitch = 1;
  const auto& params = instance.event->parameters;
  for (size_t i = 0; i < params.size(); ++i) pitch *= params[i].PitchOf(instance.values[i]);
  return pitch;
}

float AudioEvents::VolumeOf(const Instance& instance) const {
  return instance.event->volume * (instance.bus ? instance.bus->EffectiveVolume() : 1.0f);
}

void AudioEvents::StartVoice(Instance& instance) {
  const AudioEventDescription& event = *instance.event;
  // Cleared even when no sound is selected, so such an instance is not started again each frame.
  instance.pending = false;
  instance.sound = event.SelectSound(instance.values);
  instance.sentVolume = VolumeOf(instance);
  if (instance.sound < 0) return;
  const AudioSoundVariant& sound = event.sounds[instance.sound];
  VoiceStart start;
  start.eventPath = event.path;
  start.busPath = instance.bus ? instance.bus->path() : "bus:/";
  start.sound = sound.file;
  start.volume = instance.sentVolume;
  start.pitch = PitchOf(instance);
  start.loop = event.loop;
  start.paused = paused_;
  start.length = sound.length;
  start.position = instance.position;
  instance.voice = backend_->StartVoice(start);
  voiceStarted.Raise(start);
}

void AudioEvents::LateUpdate() {
  // Advancing the backend first lets voices that ran out be removed in this same pass, and voices
  // started below do not lose this frame's time. Unscaled time keeps sound independent of the
  // game's time scale.
  backend_->Update(world_.time().unscaledDeltaTime());
  for (auto it = instances_.begin(); it != instances_.end();) {
    Instance& instance = it->second;
    // A voiceless instance (no sound, or one the backend could not start) of a looping event
    // holds its state until stopped; any other ends with its voice.
    const bool ended = !instance.pending && (instance.voice ? !backend_->IsVoicePlaying(instance.voice)
                                                            : !instance.event->loop);
    if (ended) {
      it = instances_.erase(it);
      continue;
    }
    // A new instance is first tested for its end on the next call, so even a non-looping event
    // without a voice lasts until then.
    if (instance.pending) {
      StartVoice(instance);
    } else if (instance.voice) {
      const float volume = VolumeOf(instance);
      // Comparing with the last volume sent catches changes made on the bus or any parent, and
      // spares the backend calls when nothing changed.
      if (volume != instance.sentVolume) {
        instance.sentVolume = volume;
        backend_->SetVoiceVolume(instance.voice, volume);
      }
    }
    ++it;
  }
}

void AudioEvents::WarnParameterOnce(const AudioEventDescription& event, std::string_view name) {
  // The newline keeps path and name apart, so "a" with "bc" and "ab" with "c" form different keys.
  std::string key = event.path + '\n' + std::string(name);
  if (warnedParameters_.insert(std::move(key)).second)
    Log::Warning("audio", "event \"", event.path, "\" has no parameter \"", name, "\"");
}

}  // namespace engine
