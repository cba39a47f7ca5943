#pragma once
#include <cstdint>
#include <vector>

#include <LinearMath/btVector3.h>

#include "platform/physics/PhysicsRecords.h"

namespace engine {

/// Where rays look for colliders that stand alone. Static ones sit in a flat bounding-volume
/// tree built by surface area, walked nearest box first; the rest (moving colliders, and static
/// ones added or moved since the last build) are checked one by one. The tree is rebuilt when
/// enough static colliders are left out of it, or when most of it has gone.
class RayIndex {
 public:
  class Visitor {
   public:
    virtual ~Visitor() = default;
    /// Distance beyond which nothing matters any more.
    virtual btScalar Limit() const = 0;
    virtual void Visit(const ColliderRecord& record) = 0;
  };

  /// A standalone collider joined the world, or moved (static ones then leave the tree).
  void Add(ColliderRecord& record);
  void Remove(ColliderRecord& record);
  void Moved(ColliderRecord& record);

  /// Rebuilds the tree when the colliders left out of it are too many to check one by one.
  void Refresh();
  /// Visits the colliders whose bounds the ray (unit direction) meets before the visitor's limit.
  void Walk(const btVector3& origin, const btVector3& direction, Visitor& visitor) const;

  size_t treeSize() const { return items_.size(); }
  size_t looseCount() const { return loose_.size(); }

 private:
  // Bounds as six floats (min x y z, max x y z): 32-byte nodes, two to a cache line.
  struct Node {
    float bounds[6];
    uint32_t first;  // first item of a leaf, or the left child (the right one follows it)
    uint32_t count;  // items in a leaf; 0 for an inner node
  };
  struct Item {
    float bounds[6];
    ColliderRecord* record;  // null once it left the tree
  };
  // The binary tree collapsed to four children a node, bounds side by side per axis, so that one
  // pass tests all four and a ray takes half as many steps down.
  struct Wide {
    float lo[3][4];
    float hi[3][4];
    int32_t child[4];   // a wide node, or ~first item of a leaf
    uint32_t count[4];  // items of a leaf; 0 for a wide node or an empty slot
  };

  void Build();
  void BuildNode(uint32_t index, uint32_t begin, uint32_t end, int depth);
  int32_t Collapse(uint32_t binary);
  void Loosen(ColliderRecord& record);
  void Unloose(ColliderRecord& record);

  std::vector<Node> nodes_;
  std::vector<Wide> wide_;
  std::vector<Item> items_;
  std::vector<ColliderRecord*> loose_;
  size_t looseStatic_ = 0;
  size_t dead_ = 0;  // tree items whose collider left or moved
};

}  // namespace engine
