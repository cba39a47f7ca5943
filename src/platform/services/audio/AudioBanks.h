#pragma once
// The audio project as content: a banks file maps event paths to sounds, buses and parameters.
//
//   {
//     "buses": ["bus:/SFX", "bus:/BGM"],
//     "events": {
//       "event:/UI/Select_button": {"sound": "sounds/ui/select.wav", "bus": "bus:/SFX", "length": 0.2},
//       "event:/Gameplay/Footsteps": {
//         "bus": "bus:/SFX", "volume": 0.8,
//         "sounds": [{"file": "sounds/steps/concrete.wav", "value": 1}, "sounds/steps/outdoor.wav"],
//         "parameters": {"Surface_Material": {"min": 1, "max": 6, "default": 1, "selects": "variant"}}
//       },
//       "event:/Music/Chase": {"sound": "sounds/music/chase.ogg", "loop": true,
//         "parameters": {"Longshot_Distance": {"min": 5, "max": 10, "selects": "pitch", "pitch": [1.2, 0.9]}}}
//     }
//   }
//
// Sound paths are relative to the banks file. A parameter that selects a variant picks the sound
// whose "value" is nearest (a sound without one takes the parameter's min plus its index); one
// that selects a pitch maps [min, max] linearly onto the "pitch" pair. "length" (seconds, per event
// or per sound) tells a backend that cannot decode how long a sound lasts.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioParameterEffect { None, Variant, Pitch };

struct AudioParameterDescription {
  std::string name;
  float min = 0, max = 1, defaultValue = 0;
  AudioParameterEffect effect = AudioParameterEffect::None;
  float pitchAtMin = 1, pitchAtMax = 1;

  float Clamp(float value) const;
  /// The pitch factor of a value (Pitch parameters; 1 for the others).
  float PitchOf(float value) const;
};

struct AudioSoundVariant {
  std::string file;
  float value = 0;
  double length = 0;
};

struct AudioEventDescription {
  std::string path;
  std::string bus = "bus:/";
  std::vector<AudioSoundVariant> sounds;  // may be empty: an event that only holds a state
  float volume = 1;
  bool loop = false;
  std::vector<AudioParameterDescription> parameters;

  /// Index into parameters, or -1.
  int FindParameter(std::string_view name) const;
  /// The index of the variant parameter, or -1.
  int VariantParameter() const;
  /// The sound a set of parameter values (one per parameter) selects; -1 when there is none.
  int SelectSound(const std::vector<float>& values) const;
};

/// Every event of the loaded banks files, by path.
class AudioBanks {
 public:
  /// Reads a banks file. False, with an error line, when it cannot be read or is not a banks
  /// object; a bad event is skipped with a warning naming the file, the event and the field.
  /// Events already known are replaced.
  bool LoadFile(const std::filesystem::path& file);
  /// The same from text; `source` names it in messages, relative sounds are under `baseDir`.
  bool LoadText(std::string_view json, const std::filesystem::path& baseDir, std::string_view source);

  std::shared_ptr<const AudioEventDescription> Find(std::string_view path) const;
  /// The buses the files declare, besides those the events route to.
  const std::vector<std::string>& buses() const { return buses_; }
  size_t size() const { return events_.size(); }
  /// Warnings of every load so far: events skipped, fields ignored, sound files that are not there.
  size_t problems() const { return problems_; }

 private:
  std::map<std::string, std::shared_ptr<const AudioEventDescription>, std::less<>> events_;
  std::vector<std::string> buses_;
  size_t problems_ = 0;
};

}  // namespace engine
