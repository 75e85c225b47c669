#pragma once
namespace engine {

class Registry;

// Canvas, RectTransform, Image, Text, Button, Toggle, HoldButton, FocusPanel, RowLayout and
// InputHint, under those names.
void RegisterUiTypes(Registry& registry);

}  // namespace engine
