/*
 * Chooses the text once, on waking; later changes to either string do not reach the label.
 */
#include "engine/ui/InputHint.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {

void InputHint::Awake() {
    if (Text* text = GetObject().GetComponent<Text>())
        text->text = GetEngine().App().TouchIsPrimary() ? touch : keys;
}

}  // namespace engine
