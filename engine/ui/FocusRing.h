#pragma once
// The ring round the control that keys and game controllers drive: a gold band with a dark
// edge, its corners rounded like the game's buttons, breathing gently so the eye finds it.
#include <SDL2/SDL_rect.h>

namespace engine {

class Renderer;

// Around `control` (output pixels); `scale` is output pixels per canvas unit, `seconds` any
// steady clock for the breathing.
void DrawFocusRing(Renderer& renderer, const SDL_FRect& control, float scale, double seconds);

}  // namespace engine
