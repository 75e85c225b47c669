/*
 * Registers the UI component types with a registry, each under a fixed name.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusPanel.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUiTypes(Registry& registry) {
    // Scene data picks a component by this string, as in "type": "RowLayout", so data that uses a
    // name must change along with it.
    registry.Add<Canvas>("Canvas");
    registry.Add<RectTransform>("RectTransform");
    registry.Add<Image>("Image");
    registry.Add<Text>("Text");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<HoldButton>("HoldButton");
    registry.Add<FocusPanel>("FocusPanel");
    registry.Add<RowLayout>("RowLayout");
    registry.Add<InputHint>("InputHint");
}

}  // namespace engine
