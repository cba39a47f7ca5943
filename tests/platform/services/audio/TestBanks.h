#pragma once

namespace engine::audio_testing {

// A small audio project: three buses, one-shots, variants chosen by value, a pitch parameter
// and a sound-less state event.
inline constexpr const char* kBanks = R"({
  "buses": ["bus:/SFX", "bus:/BGM", "bus:/VO"],
  "events": {
    "event:/UI/Select_button": {"sound": "ui/select.wav", "bus": "bus:/SFX", "volume": 0.5, "length": 0.1},
    "event:/Music/MainMenu": {"sound": "music/menu.ogg", "bus": "bus:/BGM", "loop": true},
    "event:/Gameplay/Footsteps": {
      "bus": "bus:/SFX", "length": 0.3,
      "sounds": ["steps/concrete.wav", "steps/outdoor.wav", "steps/indoor.wav"],
      "parameters": {"Surface_Material": {"min": 1, "max": 3, "selects": "variant"}}
    },
    "event:/VO/Levelwise": {
      "bus": "bus:/VO", "length": 2,
      "sounds": [{"file": "vo/l1.wav", "value": 1}, {"file": "vo/l1_1.wav", "value": 1.1},
                 {"file": "vo/l1_2.wav", "value": 1.2}, {"file": "vo/l2.wav", "value": 2, "length": 4}],
      "parameters": {"Levels": {"min": 0, "max": 20, "selects": "variant"}}
    },
    "event:/Gameplay/Threat": {
      "sound": "threat.wav", "bus": "bus:/SFX", "loop": true,
      "parameters": {"Longshot_Distance": {"min": 5, "max": 10, "default": 10, "selects": "pitch", "pitch": [1.5, 1.0]}}
    },
    "event:/Snapshots/Pause": {"loop": true}
  }
})";

}  // namespace engine::audio_testing
