#pragma once
#include <unordered_map>
#include <vector>

#include "desktop/ui/UiDrawCommand.h"
#include "platform/Math.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class GameObject;
class Image;
class Text;
class UiTextMeasure;
class World;
struct IndicatorMarker;

/// Turns the world's interface into draw commands for one frame: every running root canvas in
/// drawing order, each tree depth first with parents under their children, and the target
/// indicators among them (above the canvases sorted at most indicatorSortOrder, the HUD, and
/// under those above it, the menus and dialogs). Inactive objects and disabled
/// graphics are skipped; canvas-group alphas multiply down the tree; a running Mask clips its
/// children to its rect (and hides its own graphic unless showMaskGraphic); a button's or
/// toggle's target image is multiplied by its current tint (normal, pressed, disabled); a rect
/// transform's rotation about z turns its subtree about its pivot.
class UiDrawListBuilder {
 public:
  explicit UiDrawListBuilder(const UiTextMeasure& measure) : measure_(measure) {}

  /// The canvas sort order the target indicators draw above.
  int indicatorSortOrder = 0;

  /// Replaces `out` with this frame's commands on a screen of this size (pixels).
  void Build(const World& world, const Vec2& screenSize, std::vector<UiDrawCommand>& out);

  /// Pixels across a target indicator marker on a screen of this size.
  static float MarkerSize(const Vec2& screenSize);

 private:
  // A 2D affine map (rotations of the tree) as columns.
  struct Turn {
    Vec2 x{1, 0}, y{0, 1}, offset{0, 0};
    float degrees = 0;
    bool identity = true;
    Vec2 Apply(const Vec2& p) const { return identity ? p : x * p.x + y * p.y + offset; }
    /// This turn followed by a turn of `angle` degrees about `pivot` (before this one applies).
    Turn About(const Vec2& pivot, float angle) const;
  };
  struct State {
    float alpha = 1;
    UiRect clip;
    Turn turn;
  };

  void Visit(const GameObject& object, const UiLayout& layout, State state);
  void AddImage(const Image& image, const UiRect& rect, const State& state);
  void AddText(const Text& text, const UiRect& rect, float scale, const State& state);
  void AddMarker(const IndicatorMarker& marker);
  bool Visible(const UiDrawCommand& command) const;

  const UiTextMeasure& measure_;
  Vec2 screen_{0, 0};
  std::vector<UiDrawCommand>* out_ = nullptr;
  std::unordered_map<const Image*, Color> tints_;
  const Image* highlight_ = nullptr;  // the picture of the widget the menu keys selected
};

}  // namespace engine
