#pragma once

#include <string>
#include <vector>

namespace engine {

class World;

/// Content problems found outside the scene and template loader (clip libraries, the navmesh
/// bake, sound banks and the sound files they name), kept per world so that a run with strict
/// content can fail on them as it does on scene errors. Each is logged where it is found.
class ContentIssues {
 public:
  /// The world's list, made on first use.
  static ContentIssues& Get(World& world);

  void Add(std::string what) { issues_.push_back(std::move(what)); }
  const std::vector<std::string>& all() const { return issues_; }

 private:
  std::vector<std::string> issues_;
};

}  // namespace engine
