#pragma once
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace engine {

class GameObject;
class Selectable;

/// Moving through the interface without a pointer: the menu keys of the touch controls
/// ("MenuUp", "MenuDown", "MenuLeft", "MenuRight") move the event system's selected object to the
/// nearest pressable widget that way, "Submit" presses it (a toggle flips) and "Cancel" presses
/// the back button (the one with the Escape key) on top. Pressable means what a tap at its
/// centre would press: widgets under a dialogue or scrolled out of a list are passed over.
class MenuNavigation : public EngineSystem {
 public:
  static constexpr std::string_view kUp = "MenuUp", kDown = "MenuDown", kLeft = "MenuLeft", kRight = "MenuRight",
                                    kSubmit = "Submit", kCancel = "Cancel";

  explicit MenuNavigation(World& world) : world_(world) {}
  /// The world's navigation, created on first use.
  static MenuNavigation& Get(World& world);

  /// Off while the mouse steers the view in play (the same keys then move and jump).
  bool enabled = true;

  /// The widget the keys selected, while it is still the selected one (drawn highlighted).
  GameObject* highlighted() const;

  /// The pressable widgets now.
  std::vector<Selectable*> Candidates() const;
  /// Moves the selection one step in a direction of UI space (y up); false when nothing lies there.
  bool Move(const Vec2& direction);
  /// Presses the selected widget; false when nothing pressable is selected.
  bool Submit();
  /// Presses the back button on top; false when there is none.
  bool Cancel();

  void Update(double deltaTime) override;

 private:
  Selectable* SelectedCandidate(const std::vector<Selectable*>& candidates) const;
  void Select(Selectable& widget);

  World& world_;
  Ref<GameObject> highlighted_;
};

}  // namespace engine
