#pragma once
// How one camera maps the world onto the output: world units (y up) to pixels (y down).
#include <SDL2/SDL_rect.h>

#include "engine/core/Vec2.h"

namespace engine {

struct RenderView {
    Vec2 center;                 // world point at the middle of the output
    float pixelsPerUnit = 72.f;  // output pixels per world unit
    int width = 1280;            // output size in pixels
    int height = 720;

    SDL_FPoint ToScreen(Vec2 world) const {
        return {width * 0.5f + (world.x - center.x) * pixelsPerUnit,
                height * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    Vec2 ToWorld(SDL_FPoint screen) const {
        return {center.x + (screen.x - width * 0.5f) / pixelsPerUnit,
                center.y - (screen.y - height * 0.5f) / pixelsPerUnit};
    }
    // True when a world circle of `radius` around `world` touches the output.
    bool Sees(Vec2 world, float radius) const {
        const SDL_FPoint p = ToScreen(world);
        const float r = radius * pixelsPerUnit;
        return p.x + r >= 0 && p.x - r <= width && p.y + r >= 0 && p.y - r <= height;
    }
};

}  // namespace engine
