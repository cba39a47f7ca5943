/*
 * Listens for voice starts while enabled, finds the spoken file among its lines and shows the
 * match until a deadline. OnVoice sets that deadline, Update hides the box once it has passed, and
 * a later matching line replaces both text and deadline.
 */
#include "menus/Subtitles.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/services/audio/AudioEvents.h"
#include "platform/settings/DesktopOptions.h"
#include "platform/ui/Text.h"

namespace game {

void Subtitles::Describe(engine::TypeBuilder<Subtitles>& t) {
  t.Field("lines", &Subtitles::lines).Field("box", &Subtitles::box).Field("label", &Subtitles::label);
}

void Subtitles::OnEnable() {
  voice_ = engine::AudioEvents::Get(world()).voiceStarted.Subscribe(
      [this](const engine::VoiceStart& voice) { OnVoice(voice); });
  Hide();
}

void Subtitles::OnDisable() {
  engine::AudioEvents::Get(world()).voiceStarted.Unsubscribe(voice_);
  Hide();
}

const Subtitles::Line* Subtitles::LineOf(const std::string& sound) const {
  // The mixer is given the file's full path; the lines name it as the banks do.
  const auto names = [&](const Line& line) {
    if (line.sound.empty() || sound.size() < line.sound.size()) return false;
    const size_t at = sound.size() - line.sound.size();
    // Accepts a match only on a whole path part: "hi.wav" fits "/data/vo/hi.wav", where at is 9
    // and the character before it is '/', but not "/data/vo/oh_hi.wav".
    return sound.compare(at, line.sound.size(), line.sound) == 0 && (at == 0 || sound[at - 1] == '/');
  };
  const auto it = std::find_if(lines.begin(), lines.end(), names);
  return it == lines.end() ? nullptr : &*it;
}

void Subtitles::OnVoice(const engine::VoiceStart& voice) {
  if (voice.busPath != kVoiceBus) return;
  const auto* options = world().GetService<engine::DesktopOptions>();
  if (!options || !options->subtitles) return;
  const Line* line = LineOf(voice.sound);
  if (!line) return;
  if (label) label->text = line->speaker.empty() ? line->text : line->speaker + ": " + line->text;
  if (box) box->SetActive(true);
  // A 0.4 second voice starting at 10 stays until 10 + 1.5 + 0.5 = 12; one of 3 seconds stays
  // until 13.5.
  hideAt_ = world().time().unscaledTime() + std::max(voice.length, kShortestSeconds) + kAfterSeconds;
}

void Subtitles::Update() {
  // A negative deadline means that no line is up.
  if (hideAt_ >= 0 && world().time().unscaledTime() >= hideAt_) Hide();
}

void Subtitles::Hide() {
  hideAt_ = -1;
  if (box) box->SetActive(false);
}

}  // namespace game
