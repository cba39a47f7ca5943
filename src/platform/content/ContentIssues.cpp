/*
 * Creates a world's issue list on first request and registers it as a service that later calls
 * find.
 */
#include "platform/content/ContentIssues.h"

#include <memory>

#include "platform/World.h"

namespace engine {

ContentIssues& ContentIssues::Get(World& world) {
  if (ContentIssues* existing = world.GetService<ContentIssues>()) return *existing;
  auto issues = std::make_shared<ContentIssues>();
  world.SetService<ContentIssues>(issues);
  return *issues;
}

}  // namespace engine
