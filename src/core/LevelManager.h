#pragma once
#include <vector>

#include "core/LevelBO.h"
#include "core/SingeltonBase.h"

namespace game {

/// The level catalogue: entry i describes level number i (0 is the tutorial). Content fills it;
/// it survives scene loads.
class LevelManager : public SingeltonBase<LevelManager> {
 public:
  static void Describe(engine::TypeBuilder<LevelManager>& t);

  std::vector<LevelBO> levels;

  /// The entry of level `levelNumber`, or null (logged) when the catalogue has no such level.
  const LevelBO* GetLevel(int levelNumber) const;
  /// The same entry, writable (the tutorial changes its own energy period while it runs).
  LevelBO* GetLevel(int levelNumber);
};

}  // namespace game
