/*
 * Loads the table that says what each sound state plays and answers lookups by state. Read turns
 * the content file into checked rows, Rows keeps one copy for the whole run, and Find goes through
 * an index built from that copy. Voice line values are worked out from state names while reading.
 */
#include "audio/SoundCueTable.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/content/ContentData.h"
#include "platform/content/ContentRoot.h"

namespace game {

namespace {

// Empty text is refused, which rules out names such as "Level_x_1" that lack a number. The cast is
// needed because isdigit is undefined for negative char values.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

void SoundCueStep::Describe(engine::TypeBuilder<SoundCueStep>& t) {
  t.Field("emitter", &SoundCueStep::emitter)
      .Field("kind", &SoundCueStep::kind)
      .Field("parameter", &SoundCueStep::parameter)
      .Field("value", &SoundCueStep::value);
}

void SoundCue::Describe(engine::TypeBuilder<SoundCue>& t) {
  t.Field("state", &SoundCue::state)
      .Field("kind", &SoundCue::kind)
      .Field("eventPath", &SoundCue::eventPath)
      .Field("steps", &SoundCue::steps)
      .Field("value", &SoundCue::value)
      .Field("behaviour", &SoundCue::behaviour);
}

std::vector<SoundCue> SoundCueTable::Read(const std::filesystem::path& contentRoot) {
  std::vector<SoundCue> rows;
  const std::optional<engine::ContentValue> document =
      engine::ReadContentDocument(contentRoot, kFile, "no sound state plays anything");
  if (!document) return rows;
  const engine::ContentValue* cues = document->Find("cues");
  const engine::ContentValue::Array* list = cues ? cues->AsArray() : nullptr;
  // Null both when "cues" is absent and when it is not an array.
  if (!list) {
    engine::Log::Error("content", kFile, ": no \"cues\" list; no sound state plays anything");
    return rows;
  }
  std::array<bool, 237> seen{};
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string where = std::string(kFile) + ": cues[" + std::to_string(i) + "]";
    SoundCue cue;
    if (!engine::ReadContentFields(cue, (*list)[i], where)) {
      engine::Log::Error("content", where, ": the row is left out");
      continue;
    }
    // A negative state wraps to a huge unsigned number here, so the single range check below
    // catches it too.
    const auto value = static_cast<size_t>(cue.state);
    if (value >= seen.size() || seen[value]) {
      engine::Log::Error("content", where, ": a second row for ", engine::EnumName(cue.state), " is left out");
      continue;
    }
    // Marked only once a row has been read, so a broken row does not block a later good one for
    // the same state. Among good rows the first wins.
    seen[value] = true;
    // The line code comes from the state's own name, so the table cannot disagree with it.
    if (cue.kind == SoundCueKind::VoiceLine) cue.value = VoiceLineValue(engine::EnumName(cue.state)).value_or(0);
    rows.push_back(std::move(cue));
  }
  return rows;
}

// The content root must be set before the first call, since the rows are read once and a later
// change of root is not picked up.
std::span<const SoundCue> SoundCueTable::Rows() {
  static const std::vector<SoundCue> rows = Read(engine::ContentRoot::Get());
  return rows;
}

// Returned pointers stay valid for the rest of the run because the rows are static and never
// change. An index entry of -1 means the state has no row.
const SoundCue* SoundCueTable::Find(SoundState state) {
  // Row index by state value; the values are 0 to 236 without gaps.
  static const auto index = [] {
    std::array<int, 237> byState;
    byState.fill(-1);
    const auto rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto value = static_cast<int32_t>(rows[i].state);
      if (value >= 0 && value < static_cast<int32_t>(byState.size()) && byState[value] < 0)
        byState[value] = static_cast<int>(i);
    }
    return byState;
  }();
  const auto value = static_cast<int32_t>(state);
  if (value < 0 || value >= static_cast<int32_t>(index.size()) || index[value] < 0) return nullptr;
  return &Rows()[index[value]];
}

std::optional<float> SoundCueTable::VoiceLineValue(std::string_view stateName) {
  constexpr std::string_view kPrefix = "Level";
  if (stateName.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  const std::string_view rest = stateName.substr(kPrefix.size());
  const size_t firstUnderscore = rest.find('_');
  const size_t lastUnderscore = rest.rfind('_');
  // Two different underscores are required, so "Level12_124" is refused.
  if (firstUnderscore == std::string_view::npos || lastUnderscore == firstUnderscore) return std::nullopt;
  const std::string_view level = rest.substr(0, firstUnderscore);
  const std::string_view code = rest.substr(lastUnderscore + 1);
  // The code must begin with the level number: "Level3_x_45" is refused, "Level3_x_35" passes.
  if (!AllDigits(level) || !AllDigits(code) || code.substr(0, level.size()) != level) return std::nullopt;
  float n = 0;
  for (char c : level) n = n * 10 + static_cast<float>(c - '0');
  if (code == level) return n;
  // For "Level12_some_words_124" the level is 12 and the last digit 4, giving 12.4. Only that last
  // digit counts, however long the code is.
  return n + static_cast<float>(code.back() - '0') / 10.0f;
}

}  // namespace game
