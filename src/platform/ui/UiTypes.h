#pragma once

namespace engine {

class TypeRegistry;

/// Registers the widget components (Canvas, RectTransform, Image, Text, Button, Toggle,
/// ToggleGroup, ScrollRect, CanvasGroup, Mask) under their class names.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
