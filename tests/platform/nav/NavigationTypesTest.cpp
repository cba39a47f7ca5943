/*
 * Checks that navigation components can be created and filled purely from content: the registry
 * finds a type by name, its create function makes the component, and ReadField sets one named
 * field from a ContentValue. The typed members are then read back to prove that the conversion
 * happened. The components are never attached to a GameObject or a World.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../helpers/ReadField.h"
#include "platform/ContentValue.h"
#include "platform/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationTypes.h"

namespace engine::testing {
namespace {

using test::ReadField;


ContentValue Number(double n) { return ContentValue{n}; }
ContentValue Text(const char* s) { return ContentValue{std::string(s)}; }
ContentValue List(ContentValue::Array items) { return ContentValue{std::move(items)}; }
// A point is written as a plain list of three numbers, which the field reader has to turn into a
// Vec3.
ContentValue Point(double x, double y, double z) { return List({Number(x), Number(y), Number(z)}); }

TEST(NavigationTypesTest, ContentCreatesAndFillsTheNavigationComponentsByName) {
  TypeRegistry registry;
  RegisterNavigationTypes(registry);

  const TypeInfo* geometryType = registry.Find("NavMeshGeometry");
  ASSERT_NE(geometryType, nullptr);
  std::unique_ptr<Component> g = geometryType->create();
  // Casting to a reference throws std::bad_cast if the registry made another type, so a wrong
  // create function fails the test at once.
  auto& geometry = dynamic_cast<NavMeshGeometry&>(*g);
  // ReadField returns an error text, and an empty one means that the field was read.
  EXPECT_EQ(ReadField(*geometryType, geometry, "area", Text("Obstacle")), "");
  EXPECT_EQ(ReadField(*geometryType, geometry, "shape", Text("Triangles")), "");
  EXPECT_EQ(ReadField(*geometryType, geometry, "vertices", List({Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0)})), "");
  EXPECT_EQ(ReadField(*geometryType, geometry, "indices", List({Number(0), Number(1), Number(2)})), "");
  EXPECT_EQ(geometry.area, NavMeshArea::Obstacle);
  EXPECT_EQ(geometry.shape, NavMeshShape::Triangles);
  ASSERT_EQ(geometry.vertices.size(), 3u);
  EXPECT_EQ(geometry.vertices[1], Vec3(0, 0, 1));
  // An area name that is not known must come back as an error.
  EXPECT_NE(ReadField(*geometryType, geometry, "area", Text("Water")), "");

  const TypeInfo* agentType = registry.Find("NavMeshAgent");
  ASSERT_NE(agentType, nullptr);
  std::unique_ptr<Component> a = agentType->create();
  auto& agent = dynamic_cast<NavMeshAgent&>(*a);
  EXPECT_EQ(ReadField(*agentType, agent, "stoppingDistance", Number(0.5)), "");
  EXPECT_EQ(ReadField(*agentType, agent, "autoBraking", ContentValue{false}), "");
  EXPECT_FLOAT_EQ(agent.stoppingDistance, 0.5f);
  EXPECT_FALSE(agent.autoBraking);

  const TypeInfo* surfaceType = registry.Find("NavMeshSurface");
  ASSERT_NE(surfaceType, nullptr);
  std::unique_ptr<Component> s = surfaceType->create();
  // This surface is only created and filled, so the path is compared as text and no file of that
  // name is needed.
  EXPECT_EQ(ReadField(*surfaceType, *s, "bakedFile", Text("navmesh/house.navmesh")), "");
  EXPECT_EQ(dynamic_cast<NavMeshSurface&>(*s).bakedFile, "navmesh/house.navmesh");
}

}  // namespace
}  // namespace engine::testing
