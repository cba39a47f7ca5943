/*
 * Finds the colliders whose bounds a ray meets, using a tree of static colliders plus a loose
 * list. A collider enters through the loose list; Refresh decides when Build moves loose static
 * ones into the tree, first as binary nodes and then collapsed into four-wide ones for Walk. Each
 * record carries its own place, rayItem in the tree or raySlot in the list, with -1 for neither,
 * and holds at most one of them at a time. Leaves refer to ranges of items_, so between builds
 * items are blanked rather than erased.
 */
#include "platform/physics/RayIndex.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace engine {

namespace {

constexpr int kBins = 12;
constexpr uint32_t kLeafItems = 4;
// Past this depth a node stays a leaf however many items it has. Walk sizes its stack from this
// value.
constexpr int kMaxDepth = 60;
// Static colliders left out of the tree that make a rebuild worth it.
constexpr size_t kLooseBeforeRebuild = 48;

// Half the surface area of the box; the missing factor of two does not matter because areas are
// only compared with each other.
btScalar Area(const btVector3& lo, const btVector3& hi) {
  const btVector3 d = hi - lo;
  return d.x() * d.y() + d.y() * d.z() + d.z() * d.x();
}

bool IsStatic(const ColliderRecord& r) { return r.object && !r.mover; }

void Bounds(const ColliderRecord& r, float out[6]) {
  // Reads the bounds Bullet holds in the broadphase, so the object must already be in the world
  // and have a proxy.
  const btBroadphaseProxy* proxy = r.object->getBroadphaseHandle();
  for (int i = 0; i < 3; ++i) {
    out[i] = float(proxy->m_aabbMin[i]);
    out[i + 3] = float(proxy->m_aabbMax[i]);
  }
}

btVector3 Lo(const float b[6]) { return {b[0], b[1], b[2]}; }
btVector3 Hi(const float b[6]) { return {b[3], b[4], b[5]}; }

// A ray prepared for slab tests: t = bound * inverse - origin * inverse, with the near and far
// bound of each axis picked once by the direction's sign.
struct SlabRay {
  SlabRay(const btVector3& origin, const btVector3& direction) {
    for (int i = 0; i < 3; ++i) {
      const float d = float(direction[i]);
      // A direction component near zero gets a huge finite inverse, which avoids 0 times infinity
      // giving NaN. With origin 2 and a slab from 1 to 3, t runs from -1e30 to 1e30, so that axis
      // rejects nothing.
      inverse[i] = std::fabs(d) < 1e-12f ? (d < 0 ? -1e30f : 1e30f) : 1.0f / d;
      scaledOrigin[i] = float(origin[i]) * inverse[i];
      // A ray going down an axis meets the max bound first. With origin 4, direction -0.5 and a
      // slab from 1 to 3, it enters at t = 2 through 3 and leaves at t = 6 through 1.
      near[i] = inverse[i] < 0 ? i + 3 : i;
      far[i] = inverse[i] < 0 ? i : i + 3;
      negative[i] = inverse[i] < 0;
    }
  }
  bool Enter(const float b[6], float limit, float& t) const {
    const float x0 = b[near[0]] * inverse[0] - scaledOrigin[0];
    const float y0 = b[near[1]] * inverse[1] - scaledOrigin[1];
    const float z0 = b[near[2]] * inverse[2] - scaledOrigin[2];
    const float x1 = b[far[0]] * inverse[0] - scaledOrigin[0];
    const float y1 = b[far[1]] * inverse[1] - scaledOrigin[1];
    const float z1 = b[far[2]] * inverse[2] - scaledOrigin[2];
    // Clamping to 0 makes a box around the origin enter at 0, while a box behind the ray leaves at
    // a negative t and fails.
    const float enter = std::max(std::max(x0, y0), std::max(z0, 0.0f));
    const float leave = std::min(std::min(x1, y1), std::min(z1, limit));
    t = enter;
    return enter <= leave;
  }
  float inverse[3], scaledOrigin[3];
  int near[3], far[3];
  bool negative[3];
};

}  // namespace

void RayIndex::Add(ColliderRecord& r) {
  if (r.object && r.rayItem < 0 && r.raySlot < 0) Loosen(r);
}

void RayIndex::Remove(ColliderRecord& r) {
  if (r.rayItem >= 0) {
    // The item stays as an empty entry, so the other records' rayItem values and the leaf ranges
    // remain valid until the next build.
    items_[size_t(r.rayItem)].record = nullptr;
    r.rayItem = -1;
    ++dead_;
  }
  Unloose(r);
}

void RayIndex::Moved(ColliderRecord& r) {
  if (r.rayItem < 0) return;  // loose ones are read where they are
  // The tree holds a copy of the bounds, which the move has made stale.
  items_[size_t(r.rayItem)].record = nullptr;
  r.rayItem = -1;
  ++dead_;
  Loosen(r);
}

void RayIndex::Loosen(ColliderRecord& r) {
  r.raySlot = int(loose_.size());
  loose_.push_back(&r);
  // Remembers how the record was counted, so that Unloose takes it off looseStatic_ even if its
  // mover has changed since.
  r.rayStatic = IsStatic(r);
  if (r.rayStatic) ++looseStatic_;
}

void RayIndex::Unloose(ColliderRecord& r) {
  if (r.raySlot < 0) return;
  const size_t slot = size_t(r.raySlot);
  if (r.rayStatic && looseStatic_ > 0) --looseStatic_;
  r.rayStatic = false;
  // The last entry fills the gap. When r is itself the last, these lines write its own slot back,
  // so raySlot must be set to -1 after them.
  loose_[slot] = loose_.back();
  loose_[slot]->raySlot = int(slot);
  loose_.pop_back();
  r.raySlot = -1;
}

void RayIndex::Refresh() {
  // With 60 dead items, a tree of 100 is rebuilt because 120 exceeds 100, but a tree of 200 is
  // not.
  if (looseStatic_ >= kLooseBeforeRebuild || (dead_ > kLooseBeforeRebuild && dead_ * 2 > items_.size())) Build();
}

void RayIndex::Build() {
  std::vector<Item> items;
  items.reserve(items_.size() + looseStatic_);
  // Surviving items keep their stored bounds, since Moved has already blanked those that changed
  // place.
  for (const Item& item : items_)
    if (item.record) items.push_back(item);
  std::vector<ColliderRecord*> stillLoose;
  for (ColliderRecord* r : loose_) {
    r->raySlot = -1;
    r->rayStatic = false;
    if (!IsStatic(*r)) {
      r->raySlot = int(stillLoose.size());
      stillLoose.push_back(r);
      continue;
    }
    Item item;
    Bounds(*r, item.bounds);
    item.record = r;
    items.push_back(item);
  }
  loose_ = std::move(stillLoose);
  looseStatic_ = 0;
  dead_ = 0;
  items_ = std::move(items);
  nodes_.clear();
  wide_.clear();
  if (items_.empty()) return;
  // Every leaf holds at least one item, so n items make at most 2n - 1 binary nodes.
  nodes_.reserve(2 * items_.size());
  nodes_.push_back({});
  BuildNode(0, 0, uint32_t(items_.size()), 0);
  // Must follow BuildNode, which reorders the items as it splits them.
  for (size_t i = 0; i < items_.size(); ++i) items_[i].record->rayItem = int(i);
  wide_.clear();
  wide_.reserve(nodes_.size() / 2 + 1);
  if (nodes_[0].count > 0) {
    // A single leaf: one wide node holding it.
    wide_.push_back({});
    Wide& w = wide_[0];
    for (int k = 0; k < 4; ++k)
      for (int a = 0; a < 3; ++a) {
        // Unused slots get an inverted box, which no ray can enter.
        w.lo[a][k] = k == 0 ? nodes_[0].bounds[a] : 1e30f;
        w.hi[a][k] = k == 0 ? nodes_[0].bounds[a + 3] : -1e30f;
      }
    // The complement keeps leaf references negative, even for item 0: 0 becomes -1 and 5 becomes
    // -6.
    w.child[0] = ~int32_t(nodes_[0].first);
    w.count[0] = nodes_[0].count;
  } else {
    Collapse(0);
  }
  nodes_.clear();
}

// Binned surface-area split of items [begin, end) into the node at `index`.
void RayIndex::BuildNode(uint32_t index, uint32_t begin, uint32_t end, int depth) {
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  // Centres get a box of their own, because items are split by where their centres spread, not by
  // their sizes.
  btVector3 clo = lo, chi = hi;
  for (uint32_t i = begin; i < end; ++i) {
    lo.setMin(Lo(items_[i].bounds));
    hi.setMax(Hi(items_[i].bounds));
    const btVector3 c = (Lo(items_[i].bounds) + Hi(items_[i].bounds)) * btScalar(0.5);
    clo.setMin(c);
    chi.setMax(c);
  }
  Node& node = nodes_[index];
  for (int i = 0; i < 3; ++i) {
    node.bounds[i] = float(lo[i]);
    node.bounds[i + 3] = float(hi[i]);
  }
  node.first = begin;
  node.count = end - begin;
  const uint32_t n = end - begin;
  if (n <= 2 || depth >= kMaxDepth) return;

  const int axis = (chi - clo).maxAxis();
  const btScalar extent = chi[axis] - clo[axis];
  uint32_t mid = begin;
  // Nearly coincident centres cannot be binned, and dividing by their extent would blow up the
  // scale.
  if (extent > btScalar(1e-6)) {
    struct Bin {
      btVector3 lo{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT}, hi{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
      uint32_t count = 0;
    } bins[kBins];
    const btScalar scale = btScalar(kBins) / extent;
    auto binOf = [&](const Item& item) {
      const btScalar c = (item.bounds[axis] + item.bounds[axis + 3]) * btScalar(0.5);
      // For centres from 0 to 24 the scale is 0.5: a centre at 5 falls in bin 2, and one at 24
      // gives 12, clamped to 11.
      return std::clamp(int((c - clo[axis]) * scale), 0, kBins - 1);
    };
    for (uint32_t i = begin; i < end; ++i) {
      Bin& b = bins[binOf(items_[i])];
      b.lo.setMin(Lo(items_[i].bounds));
      b.hi.setMax(Hi(items_[i].bounds));
      ++b.count;
    }
    // Cost of each split between bins: area times count on both sides.
    btScalar rightArea[kBins] = {};
    uint32_t rightCount[kBins] = {};
    btVector3 rlo = bins[kBins - 1].lo, rhi = bins[kBins - 1].hi;
    uint32_t rc = 0;
    for (int i = kBins - 1; i > 0; --i) {
      rlo.setMin(bins[i].lo);
      rhi.setMax(bins[i].hi);
      rc += bins[i].count;
      // An empty side still has its inverted starting box, whose area would be meaningless.
      rightArea[i] = rc ? Area(rlo, rhi) : 0;
      rightCount[i] = rc;
    }
    btScalar bestCost = BT_LARGE_FLOAT;
    int bestSplit = -1;
    btVector3 llo = bins[0].lo, lhi = bins[0].hi;
    uint32_t lc = 0;
    for (int i = 1; i < kBins; ++i) {
      llo.setMin(bins[i - 1].lo);
      lhi.setMax(bins[i - 1].hi);
      lc += bins[i - 1].count;
      if (lc == 0 || rightCount[i] == 0) continue;
      const btScalar cost = Area(llo, lhi) * btScalar(lc) + rightArea[i] * btScalar(rightCount[i]);
      if (cost < bestCost) {
        bestCost = cost;
        bestSplit = i;
      }
    }
    // A node of three or four items stays a leaf unless splitting is cheaper. Three items in a box
    // of area 10 cost 30, so a split costing 1 * 2 + 2 * 4 = 10 wins.
    if (n <= kLeafItems && (bestSplit < 0 || bestCost >= Area(lo, hi) * btScalar(n))) return;
    if (bestSplit > 0) {
      auto it = std::partition(items_.begin() + begin, items_.begin() + end,
                               [&](const Item& item) { return binOf(item) < bestSplit; });
      mid = uint32_t(it - items_.begin());
    }
  } else if (n <= kLeafItems) {
    return;
  }
  // At least three items remain here, so halving leaves both sides non-empty and the recursion
  // ends.
  if (mid == begin || mid == end) {
    // Centres all in one bin: halve by position.
    std::nth_element(items_.begin() + begin, items_.begin() + begin + n / 2, items_.begin() + end,
                     [axis](const Item& a, const Item& b) {
                       return a.bounds[axis] + a.bounds[axis + 3] < b.bounds[axis] + b.bounds[axis + 3];
                     });
    mid = begin + n / 2;
  }
  const uint32_t left = uint32_t(nodes_.size());
  nodes_.push_back({});
  nodes_.push_back({});
  // Only the left child is stored, so the two must be pushed together. A zero count turns the
  // provisional leaf into an inner node.
  nodes_[index].first = left;
  nodes_[index].count = 0;
  BuildNode(left, begin, mid, depth + 1);
  BuildNode(left + 1, mid, end, depth + 1);
}

// Makes a wide node of a binary inner node's children and grandchildren.
int32_t RayIndex::Collapse(uint32_t binary) {
  uint32_t slots[4];
  int n = 0;
  // Must be an inner node. An inner child is replaced by its two children and a leaf child is
  // kept, giving two to four slots.
  const Node& root = nodes_[binary];
  for (uint32_t c : {root.first, root.first + 1}) {
    const Node& child = nodes_[c];
    if (child.count == 0) {
      slots[n++] = child.first;
      slots[n++] = child.first + 1;
    } else {
      slots[n++] = c;
    }
  }
  // The place is taken before recursing, so the root lands at index 0, where Walk starts.
  const int32_t index = int32_t(wide_.size());
  wide_.push_back({});
  for (int k = 0; k < 4; ++k) {
    int32_t child = 0;
    uint32_t count = 0;
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    if (k < n) {
      const Node& node = nodes_[slots[k]];
      for (int a = 0; a < 3; ++a) {
        lo[a] = node.bounds[a];
        hi[a] = node.bounds[a + 3];
      }
      if (node.count > 0) {
        child = ~int32_t(node.first);
        count = node.count;
      } else {
        child = Collapse(slots[k]);
      }
    }
    // Taken only after the recursive call, whose push_back could move wide_ and leave an earlier
    // reference dangling.
    Wide& w = wide_[size_t(index)];
    for (int a = 0; a < 3; ++a) {
      w.lo[a][k] = lo[a];
      w.hi[a][k] = hi[a];
    }
    w.child[k] = child;
    w.count[k] = count;
  }
  return index;
}

void RayIndex::Walk(const btVector3& origin, const btVector3& direction, Visitor& visitor) const {
  const SlabRay ray(origin, direction);
  float t;
  for (ColliderRecord* r : loose_) {
    float bounds[6];
    Bounds(*r, bounds);
    // The limit is read again for each collider, since a visit may have shortened it. Whatever the
    // loose ones yield also prunes the tree walk below.
    if (ray.Enter(bounds, float(visitor.Limit()), t)) visitor.Visit(*r);
  }
  if (wide_.empty()) return;

  struct Entry {
    int32_t child;   // a wide node, or ~first item
    uint32_t count;  // items of a leaf
    float enter;
  };
  // Each step pops one entry and pushes at most four, so the stack grows by at most three per wide
  // level, and there are fewer such levels than kMaxDepth.
  Entry stack[4 * kMaxDepth + 8];
  int size = 0;
  float limit = float(visitor.Limit());
  stack[size++] = {0, 0, 0.0f};
  while (size > 0) {
    const Entry e = stack[--size];
    // The limit may have dropped since this entry was pushed, so its box can now lie too far away.
    if (e.enter > limit) continue;
    if (e.count > 0) {
      for (uint32_t i = uint32_t(~e.child); i < uint32_t(~e.child) + e.count; ++i) {
        const Item& item = items_[i];
        if (item.record && ray.Enter(item.bounds, limit, t)) {
          visitor.Visit(*item.record);
          limit = float(visitor.Limit());
        }
      }
      continue;
    }
    const Wide& w = wide_[size_t(e.child)];
    float enter[4];
    bool hit[4];
    for (int k = 0; k < 4; ++k) {
      // The same slab test as SlabRay::Enter, run on one child's column of the per-axis arrays.
      float near = 0, far = limit;
      for (int a = 0; a < 3; ++a) {
        const float t0 = (ray.negative[a] ? w.hi[a][k] : w.lo[a][k]) * ray.inverse[a] - ray.scaledOrigin[a];
        const float t1 = (ray.negative[a] ? w.lo[a][k] : w.hi[a][k]) * ray.inverse[a] - ray.scaledOrigin[a];
        near = std::max(near, t0);
        far = std::min(far, t1);
      }
      enter[k] = near;
      hit[k] = near <= far;
    }
    // Push the hit children farthest first, so the nearest is walked next.
    int order[4], n = 0;
    for (int k = 0; k < 4; ++k)
      if (hit[k]) {
        int j = n++;
        // Insertion sort by descending entry distance: entries at 3, 1 and 2 are pushed as 3, 2,
        // 1, so 1 is popped first.
        while (j > 0 && enter[order[j - 1]] < enter[k]) {
          order[j] = order[j - 1];
          --j;
        }
        order[j] = k;
      }
    for (int j = 0; j < n; ++j) stack[size++] = {w.child[order[j]], w.count[order[j]], enter[order[j]]};
  }
}

}  // namespace engine
