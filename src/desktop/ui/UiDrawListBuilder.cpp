/*
 * Walks the world's canvases and flattens them into an ordered list of draw commands, where later
 * commands cover earlier ones. Build collects per-canvas tints and the highlighted image, then
 * Visit descends each tree, handing alpha, clip and turn down by value. AddImage, AddText and
 * AddMarker turn one item into commands, dropping those that cannot show. The members out_,
 * screen_, tints_ and highlight_ are scratch state that Build sets before the others read them.
 */
#include "desktop/ui/UiDrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "desktop/ui/ImageFill.h"
#include "desktop/ui/UiTextLayout.h"
#include "desktop/ui/UiTextMeasure.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/indicators/IndicatorSystem.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MenuNavigation.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/input/TouchButton.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Rects that do not meet give an empty rect, never an inverted one: 0..10 and 20..30 give 20..20.
UiRect Intersect(const UiRect& a, const UiRect& b) {
  const Vec2 low = glm::max(a.min, b.min);
  return {low, glm::max(low, glm::min(a.max, b.max))};
}

// Rects that only share an edge do not overlap.
bool Overlaps(const UiRect& a, const UiRect& b) {
  return a.max.x > b.min.x && a.min.x < b.max.x && a.max.y > b.min.y && a.min.y < b.max.y;
}

// The turn of a rect transform about z, counter-clockwise in degrees (UI space is y up).
float TurnOf(const Transform& t) {
  const Vec3 right = t.localRotation() * Vec3(1, 0, 0);
  // Rounding noise becomes exactly 0, so Visit leaves the turn untouched and upright text can
  // still be culled. The test on x keeps a half turn from passing as none.
  if (std::fabs(right.y) < 1e-6f && right.x > 0) return 0;
  return glm::degrees(std::atan2(right.y, right.x));
}

}  // namespace

// Adds a rotation inside the current map, so nested turns accumulate. x and y are the images of
// the unit axes, and offset is where the origin lands.
UiDrawListBuilder::Turn UiDrawListBuilder::Turn::About(const Vec2& pivot, float angle) const {
  const float r = glm::radians(angle);
  const float c = std::cos(r), s = std::sin(r);
  Turn t;
  t.identity = false;
  t.degrees = degrees + angle;
  // This map applied after the rotation about the pivot: p -> M(R(p - pivot) + pivot).
  t.x = x * c + y * s;
  t.y = x * -s + y * c;
  const Vec2 rotatedPivot{pivot.x * c - pivot.y * s, pivot.x * s + pivot.y * c};
  const Vec2 shift = pivot - rotatedPivot;
  // The shift keeps the pivot in place. Starting from no turn, 90 degrees about (100, 0) rotates
  // the pivot to (0, 100), the shift is (100, -100), and the pivot lands on (100, 0) again.
  t.offset = x * shift.x + y * shift.y + offset;
  return t;
}

// 40 pixels on a screen 1080 high, in proportion for others, but no less than 16, which is reached
// at a height of 432.
float UiDrawListBuilder::MarkerSize(const Vec2& screenSize) { return std::max(16.0f, 40.0f * screenSize.y / 1080.0f); }

void UiDrawListBuilder::Build(const World& world, const Vec2& screenSize, std::vector<UiDrawCommand>& out) {
  out.clear();
  out_ = &out;
  screen_ = screenSize;
  const UiRect screenRect{{0, 0}, screenSize};

  const IndicatorSystem* indicators = world.GetSystem<IndicatorSystem>();
  bool markersDrawn = false;
  // Runs at most once for each Build: just before the first listed canvas whose sortOrder is above
  // indicatorSortOrder, or after all canvases if there is none. A canvas with an equal order
  // therefore lies under the markers.
  auto drawMarkers = [&] {
    if (markersDrawn || !indicators) return;
    markersDrawn = true;
    for (const IndicatorMarker& marker : indicators->markers()) AddMarker(marker);
  };

  // Cleared every time, so an image highlighted in an earlier frame is not kept. Without an
  // explicit target graphic, the widget's own Image gets the frame.
  highlight_ = nullptr;
  if (const MenuNavigation* navigation = world.GetSystem<MenuNavigation>())
    if (const GameObject* widget = navigation->highlighted())
      if (const Selectable* s = widget->GetComponent<Selectable>())
        highlight_ = s->targetGraphic ? s->targetGraphic.Get() : widget->GetComponent<Image>();
  if (const EventSystem* events = world.GetSystem<EventSystem>()) {
    for (const Canvas* canvas : events->canvases()) {
      if (canvas->sortOrder > indicatorSortOrder) drawMarkers();
      const GameObject& root = *canvas->gameObject();
      // Keyed by image address and filled before Visit, since a selectable may tint an image
      // elsewhere in the tree.
      tints_.clear();
      for (const Selectable* s : root.GetComponentsInChildren<Selectable>())
        if (s->isActiveAndEnabled())
          if (const Image* target = s->targetGraphic.Get()) tints_[target] = s->CurrentTint();
      // An action button that takes no press (disabled, or under a group that is not
      // interactable) is drawn greyed out, as a selectable is; a held one pressed.
      for (const TouchButton* b : root.GetComponentsInChildren<TouchButton>())
        if (const Image* image = b->gameObject()->GetComponent<Image>()) {
          // Being unavailable wins over being pressed. These entries come after the selectables'
          // and replace theirs for the same image.
          if (!b->enabled() || !CanvasGroup::InteractableAt(*b->gameObject()))
            tints_[image] = Color{0.78f, 0.78f, 0.78f, 0.5f};
          else if (b->isPressed())
            tints_[image] = Color{0.78f, 0.78f, 0.78f, 1};
        }
      State state;
      // A canvas may sit below other objects; Visit starts at the canvas, so the groups above it
      // are counted here.
      state.alpha = root.parent() ? CanvasGroup::AlphaOf(*root.parent()) : 1.0f;
      state.clip = screenRect;
      Visit(root, RectTransform::ChildLayout(RectTransform::ScreenLayout(screenSize), root, screenSize), state);
    }
  }
  drawMarkers();
  out_ = nullptr;
}

// State is a copy: changes made here reach the object's children but not its siblings.
void UiDrawListBuilder::Visit(const GameObject& object, const UiLayout& layout, State state) {
  if (!object.activeInHierarchy()) return;

  float groupAlpha = 1;
  bool ignoreParents = false;
  for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    groupAlpha *= g->alpha;
    ignoreParents = ignoreParents || g->ignoreParentGroups;
  }
  // A group at 0.5 inside another at 0.5 gives 0.25; if the inner one ignores its parents, it
  // gives 0.5.
  state.alpha = (ignoreParents ? 1.0f : state.alpha) * groupAlpha;

  // A root canvas is the screen itself; any other rect transform may turn its subtree.
  const Canvas* canvas = object.GetComponent<Canvas>();
  if (object.GetComponent<RectTransform>() && !(canvas && canvas->isRootCanvas())) {
    const float angle = TurnOf(*object.transform());
    // Done before anything is drawn, so the object's own graphics turn along with its children.
    if (angle != 0) state.turn = state.turn.About(layout.frame.origin, angle);
  }

  const UiRect rect = layout.screenRect();
  const Mask* mask = object.GetComponent<Mask>();
  if (mask && !mask->isActiveAndEnabled()) mask = nullptr;

  // A mask that hides its graphic suppresses only this object's own images and texts; the children
  // are still visited.
  if (!mask || mask->showMaskGraphic) {
    // Component order is drawing order among an object's own graphics.
    for (const auto& component : object.components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(component.get()))
        AddImage(*image, rect, state);
      else if (const auto* text = dynamic_cast<const Text*>(component.get()))
        AddText(*text, rect, std::fabs(layout.frame.scale.y), state);
    }
  }

  if (mask) {
    // A turned mask clips to the upright rect around it: ImGui clips with rects only.
    const Vec2 a = state.turn.Apply(rect.min), b = state.turn.Apply({rect.max.x, rect.min.y});
    const Vec2 c = state.turn.Apply(rect.max), d = state.turn.Apply({rect.min.x, rect.max.y});
    const UiRect turned{glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
    // Narrowed only after the object's own graphics were added, so they keep the outer clip.
    // Nested masks can only shrink the area. A 100x100 mask turned 45 degrees clips to a square
    // about 141 on a side.
    state.clip = Intersect(state.clip, turned);
    // Nothing below could show, so the whole subtree is skipped.
    if (state.clip.width() <= 0 || state.clip.height() <= 0) return;
  }

  // Children come after their parent and so are drawn over it.
  for (const auto& child : object.children())
    Visit(*child, RectTransform::ChildLayout(layout, *child, screen_), state);
}

// Relies on Bounds, which for text leaves out the turn; AddText allows for that.
bool UiDrawListBuilder::Visible(const UiDrawCommand& command) const {
  return command.color.a > 0 && Overlaps(command.Bounds(), command.clip);
}

void UiDrawListBuilder::AddImage(const Image& image, const UiRect& rect, const State& state) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  Color color = image.color;
  // The tint multiplies the image's colour, alpha included; the group alpha comes on top.
  if (const auto tint = tints_.find(&image); tint != tints_.end()) color = Multiply(color, tint->second);
  color.a *= state.alpha;

  UiDrawCommand command;
  command.vertices = image.type == Image::Type::Filled
                         ? ImageFill::Filled(rect, image.fillMethod, image.fillOrigin, image.fillClockwise,
                                             image.fillAmount())
                         : ImageFill::Quad(rect);
  // An image filled to nothing also gets no highlight frame and no outline.
  if (command.vertices.empty()) return;
  // Turned before the frame and outline are derived, so their shifts below run along the screen's
  // axes.
  for (UiVertex& v : command.vertices) v.position = state.turn.Apply(v.position);
  command.kind = UiDrawCommand::Kind::Shape;
  command.color = color;
  command.clip = state.clip;
  command.source = image.gameObject();
  command.sprite = image.sprite;
  // The widget the menu keys selected: a gold frame around it.
  if (&image == highlight_) {
    const Vec2 centre = (rect.min + rect.max) * 0.5f;
    // 6 pixels at a height of 1080, with a floor of 4 reached at 720.
    const float grow = std::max(4.0f, 6.0f * screen_.y / 1080.0f);
    UiDrawCommand frame = command;
    for (UiVertex& v : frame.vertices) {
      // Each vertex moves outward on both axes: an upright 100x50 quad grown by 6 becomes 112x62.
      const Vec2 away = v.position - state.turn.Apply(centre);
      v.position += Vec2(away.x >= 0 ? grow : -grow, away.y >= 0 ? grow : -grow);
    }
    // Uses the group alpha alone, so a faint or tinted image still gets a full-strength frame. It
    // is a filled shape, and the image added later covers its middle.
    frame.color = Color{0.95f, 0.76f, 0.19f, state.alpha};
    frame.sprite.clear();
    if (Visible(frame)) out_->push_back(std::move(frame));
  }
  // An enabled outline: the same shape behind the image, shifted to each diagonal.
  if (const Outline* outline = image.gameObject()->GetComponent<Outline>(); outline && outline->isActiveAndEnabled()) {
    const Vec2 d = outline->effectDistance;
    for (const Vec2 shift : {Vec2(d.x, d.y), Vec2(-d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, -d.y)}) {
      UiDrawCommand behind = command;
      for (UiVertex& v : behind.vertices) v.position += shift;
      behind.color = outline->effectColor;
      behind.color.a *= state.alpha;
      if (Visible(behind)) out_->push_back(std::move(behind));
    }
  }
  // Last, so the image lies over its frame and outline. Moving is fine only here, as both were
  // copied from command.
  if (Visible(command)) out_->push_back(std::move(command));
}

void UiDrawListBuilder::AddText(const Text& text, const UiRect& rect, float scale, const State& state) {
  const float pixels = static_cast<float>(text.fontSize) * scale;
  // Written as a negated comparison so that a NaN size is rejected too.
  if (text.text.empty() || !(pixels > 0)) return;
  Color color = text.color;
  color.a *= state.alpha;
  if (color.a <= 0) return;
  const float lineHeight = measure_.LineHeight(pixels);
  for (UiTextLine& line : UiTextLayout::Lay(text.text, rect, pixels, text.bold, text.alignment, measure_)) {
    if (line.text.empty()) continue;
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::Text;
    command.color = color;
    command.clip = state.clip;
    command.source = text.gameObject();
    command.text = std::move(line.text);
    command.fontSize = pixels;
    command.bold = text.bold;
    // Only the line's corner is mapped; the angle travels separately, and the text is turned about
    // that corner when drawn.
    command.position = state.turn.Apply(line.topLeft);
    command.angle = state.turn.degrees;
    command.size = {line.width, lineHeight};
    // Bounds leave a turn out, so turned lines are never culled.
    if (!state.turn.identity || Visible(command)) out_->push_back(std::move(command));
  }
}

// Picks one of three looks: the icon or, without one, a ring while the target is on screen, and an
// arrow when it is not. Markers use the whole screen as their clip and ignore canvas alpha and
// masks.
void UiDrawListBuilder::AddMarker(const IndicatorMarker& marker) {
  const TargetIndicator* indicator = marker.indicator.Get();
  if (!indicator) return;
  const float size = MarkerSize(screen_);
  const Vec2 at = marker.projection.screenPosition;
  UiDrawCommand command;
  command.color = indicator->color;
  command.clip = {{0, 0}, screen_};
  if (marker.projection.onScreen && !indicator->icon.empty()) {
    command.kind = UiDrawCommand::Kind::Shape;
    command.sprite = indicator->icon;
    command.vertices = ImageFill::Quad({at - Vec2(size / 2), at + Vec2(size / 2)});
  } else if (marker.projection.onScreen) {
    command.kind = UiDrawCommand::Kind::Ring;
    command.position = at;
    command.radius = size / 2;
    // A 40 pixel marker gets a line about 3.3 thick; from 24 pixels down it stays at 2.
    command.thickness = std::max(2.0f, size / 12);
  } else {
    // An arrow with its tip toward the target.
    const float r = glm::radians(marker.projection.angle);
    const Vec2 dir{std::cos(r), std::sin(r)};
    const Vec2 side{-dir.y, dir.x};
    // With size 40, angle 0 and a position of (100, 100), the tip is at (120, 100) and the back
    // corners at (80, 118) and (80, 82).
    const Vec2 back = at - dir * (size / 2);
    command.kind = UiDrawCommand::Kind::Shape;
    command.vertices = {{at + dir * (size / 2), {0.5f, 0}},
                        {back + side * (size * 0.45f), {0, 1}},
                        {back - side * (size * 0.45f), {1, 1}}};
  }
  if (Visible(command)) out_->push_back(std::move(command));
}

}  // namespace engine
