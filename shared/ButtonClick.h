#pragma once
// The sound manager's click for a button whose own operation plays none (a close button, a
// store link, a retry): scene data adds {"object": <the button>, "component": "ButtonClick",
// "operation": "Play"} to its bindings, so every button of the game clicks.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "shared/SoundManager.h"

namespace shared {

class ButtonClick : public engine::Component {
  public:
    static void Describe(engine::TypeBuilder<ButtonClick>& t) {
        t.Operation("Play", &ButtonClick::Play);
    }

    void Play() { SoundManager::PlayButtonClick(); }
};

}  // namespace shared
