#pragma once
#include <string>

#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/ui/Graphic.h"

namespace engine {

#define ENGINE_UI_TEXT_ALIGNMENTS(X)                                                              \
  X(UpperLeft, 0) X(UpperCenter, 1) X(UpperRight, 2) X(MiddleLeft, 3) X(MiddleCenter, 4) X(MiddleRight, 5) \
  X(LowerLeft, 6) X(LowerCenter, 7) X(LowerRight, 8)

/// A text label drawn in the rect with the colour of the graphic.
class Text : public Graphic {
 public:
  ENGINE_NESTED_ENUM(Alignment, int, ENGINE_UI_TEXT_ALIGNMENTS)

  std::string text;
  /// Font name; empty for the interface's default font.
  std::string font;
  int fontSize = 14;
  Alignment alignment = Alignment::UpperLeft;
  bool bold = false;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Graphic::Describe(t);
    t.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold);
  }
};

}  // namespace engine
