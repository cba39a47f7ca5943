#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ItemType.h"
#include "core/ItemsBO.h"
#include "core/SingeltonBase.h"

namespace game {

/// The item catalogue: at most one entry per item kind. Content fills it; it survives scene loads.
class ItemManager : public SingeltonBase<ItemManager> {
 public:
  static void Describe(engine::TypeBuilder<ItemManager>& t);

  std::vector<ItemsBO> items;

  /// The first entry of this kind, or null (logged once per kind) when there is none.
  const ItemsBO* GetItem(ItemType item) const;
  /// The first entry of the kind an object of this name is (see KindOf); null (logged once per
  /// name) for a name that is no item kind.
  const ItemsBO* GetItem(std::string_view item) const;
  /// The item kind of a scene object's name: the kind of that exact, case-sensitive name, else of
  /// the name without a copy's number ("BearTrap2", "BearTrap (1)", "BearTrap_3").
  static std::optional<ItemType> KindOf(std::string_view name);

 private:
  // What was already reported, so that a lookup repeated every frame logs once.
  mutable std::set<ItemType> missingKinds_;
  mutable std::set<std::string, std::less<>> unknownNames_;
};

}  // namespace game
