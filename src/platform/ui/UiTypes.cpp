/*
 * Enters the widget component types into the type registry passed in, each under a string literal,
 * so renaming a class leaves its registered name unchanged.
 */
#include "platform/ui/UiTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/FreesCursor.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
  registry.Register<Canvas>("Canvas");
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  // Selectable needs no entry of its own for this: Toggle's Describe calls Selectable::Describe
  // first, so interactable, targetGraphic and the tint colours come with it.
  registry.Register<Toggle>("Toggle");
  registry.Register<ToggleGroup>("ToggleGroup");
  // Describe lists the settings alone; velocity and drag state stay runtime data.
  registry.Register<ScrollRect>("ScrollRect");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<Mask>("Mask");
  registry.Register<Outline>("Outline");
  registry.Register<GridLayout>("GridLayout");
  registry.Register<FreesCursor>("FreesCursor");
}

}  // namespace engine
