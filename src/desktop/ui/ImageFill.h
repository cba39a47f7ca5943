#pragma once
#include <vector>

#include "desktop/ui/UiDrawCommand.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

/// The visible part of an image as a triangle fan (UiDrawCommand::Shape), with the picture's
/// coordinates running across the rect (u left to right, v top to bottom).
///
/// A filled image shows `amount` of itself, cut from its fill origin:
/// - Horizontal: 0 left, 1 right edge;  Vertical: 0 bottom, 1 top edge;
/// - Radial90, a quarter turn about a corner: 0 bottom left, 1 top left, 2 top right, 3 bottom right;
/// - Radial180, a half turn about an edge's middle: 0 bottom, 1 left, 2 top, 3 right;
/// - Radial360, a whole turn about the centre starting toward an edge: 0 bottom, 1 right, 2 top, 3 left.
/// A radial fill sweeps clockwise or counter-clockwise as seen on the screen; clockwise starts
/// from the counter-clockwise end of its range. Angles are measured across the rect as if it
/// were square, so half a Radial90 fill always ends on the diagonal. Other origins wrap around.
class ImageFill {
 public:
  /// The whole rect: four corners from the bottom left, counter-clockwise.
  static std::vector<UiVertex> Quad(const UiRect& rect);
  /// The filled part; empty when nothing shows, the whole quad at full fill.
  static std::vector<UiVertex> Filled(const UiRect& rect, Image::FillMethod method, int origin, bool clockwise,
                                      float amount);
};

}  // namespace engine
