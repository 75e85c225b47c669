#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

inline constexpr int kPixelsPerMetre = 100;

// A sprite sized in metres, with the manifest fields that place it in the world.
struct WorldSprite {
    Canvas canvas;
    nlohmann::ordered_json manifest;  // worldSize and pivot
};

// Calls `draw` with a transform in metres around the sprite's pivot (x right, y down), on a canvas
// reaching `reach` metres from the pivot each way, and crops the result to what was drawn.
WorldSprite drawWorldSprite(float reach, const std::function<void(Canvas&)>& draw);

// What `draw` (metres around a pivot, as for drawWorldSprite) draws, fitted into a picture of
// `width` x `height` pixels and standing on a soft shadow: a menu card of a vehicle.
Canvas drawPreview(int width, int height, float reach, const std::function<void(Canvas&)>& draw);

// A length in metres as the manifest gives it, rounded to millimetres.
double manifestMetres(float metres);
// A drawing-space point (metres from the pivot, y down) as the manifest gives it: y up.
nlohmann::ordered_json manifestPoint(Vec2 drawingPoint);

}  // namespace assetgen
