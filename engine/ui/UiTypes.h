#pragma once
namespace engine {

class Registry;

// Canvas, RectTransform, Image, Text, Button and Toggle, under those names.
void RegisterUiTypes(Registry& registry);

}  // namespace engine
