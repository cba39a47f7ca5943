#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class Text;
struct VoiceStart;
}  // namespace engine

namespace game {

/// Writes the voice lines at the bottom of the screen while they are spoken, when the desktop
/// options ask for subtitles. Each line is known by the sound file that speaks it.
class Subtitles : public engine::Component {
 public:
  static constexpr const char* kVoiceBus = "bus:/VO";
  /// A short line stays up at least this long, and every line a moment after its sound.
  static constexpr double kShortestSeconds = 1.5, kAfterSeconds = 0.5;

  struct Line {
    std::string sound;    // the file, as the sound banks name it
    std::string speaker;
    std::string text;
    static void Describe(engine::TypeBuilder<Line>& t) {
      t.Field("sound", &Line::sound).Field("speaker", &Line::speaker).Field("text", &Line::text);
    }
  };

  static void Describe(engine::TypeBuilder<Subtitles>& t);

  /// The line of a sound file (a full path ending in the line's name); null when it speaks none.
  const Line* LineOf(const std::string& sound) const;
  void Hide();

  std::vector<Line> lines;
  engine::Ref<engine::GameObject> box;  // shown while a line is up
  engine::Ref<engine::Text> label;

  void Update() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnVoice(const engine::VoiceStart& voice);
  engine::EventHandle voice_;
  double hideAt_ = -1;  // unscaled seconds; the pause holds game time, not the words on screen
};

}  // namespace game
