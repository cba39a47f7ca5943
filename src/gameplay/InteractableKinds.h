#pragma once
#include <optional>

#include "core/SoundState.h"
#include "gameplay/AnimationObject.h"
#include "gameplay/AnimationState.h"

namespace game {

struct ObjectsTuning;

/// Up to two cues requested one after the other; `NONE` requests nothing.
struct Cues {
  SoundState first = SoundState::NONE;
  SoundState second = SoundState::NONE;
};

/// A pair of states a kind moves between, one step per operation: `a` → `b`, and `b` → `a`
/// unless the pair is one-way. A row with `b` `None` sends the object back to reading its state
/// from the looked-at name; a row with `a` equal to `b` keeps the state and only cues.
struct InteractableToggle {
  AnimationObject kind = AnimationObject::None;
  AnimationState a = AnimationState::None;
  AnimationState b = AnimationState::None;
  Cues toB;
  Cues toA;
  bool oneWay = false;
  /// `a` → `b` opens the occlusion portal; every other operation of the kind closes it once the
  /// clip has ended.
  bool portal = false;
  /// The tunable holding the seconds after `a` → `b` until the object operates itself again;
  /// null: it stays.
  double ObjectsTuning::*selfClose = nullptr;
};

/// What operating a table-driven kind does around its pairs: play the clip named after the
/// state, move along the kind's pair that holds the state, cue.
struct InteractableKind {
  AnimationObject kind = AnimationObject::None;
  /// While a clip of the object plays, operating it does nothing.
  bool waitsForClip = false;
  /// Requested before the clip plays, and after the move.
  Cues before;
  Cues after;
  /// Where a state in none of the kind's pairs goes; unset: it stays.
  std::optional<AnimationState> otherwise;
};

/// The kind's entry; a kind not listed plays its clip and keeps its state.
InteractableKind InteractableKindOf(AnimationObject kind);
/// The kind's pair whose `a` is `state`, or else the two-way pair whose `b` is `state`;
/// `forward` says which of the two was found.
const InteractableToggle* FindInteractableToggle(AnimationObject kind, AnimationState state, bool& forward);
/// Whether some pair of the kind opens an occlusion portal.
bool HasPortal(AnimationObject kind);

}  // namespace game
