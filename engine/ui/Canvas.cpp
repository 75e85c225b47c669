/*
 * Works out how many output pixels a canvas unit covers and derives the canvas rectangle from that
 * scale. Enabling or disabling a canvas tells UiSystem that the UI has changed.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Enum("screenMatchMode", &Canvas::screenMatchMode,
           {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
            {"Expand", ScreenMatchMode::Expand}});
    t.Field("match", &Canvas::match);
    t.Field("sortOrder", &Canvas::sortOrder);
}

float Canvas::ScaleFor(int width, int height) const {
    // Sizes of zero or less have no usable logarithm; a scale of 1 also keeps RectFor from
    // dividing by zero.
    if (width <= 0 || height <= 0 || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f)
        return 1.f;
    const float byWidth = std::log2(static_cast<float>(width) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(height) / referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::exp2(std::min(byWidth, byHeight));
    const float m = std::clamp(match, 0.f, 1.f);
    // Blending logarithms averages ratios: a 2560x720 output against 1280x720 gives 1 and 0, so
    // match 0.5 yields 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * m);
}

UiRect Canvas::RectFor(int width, int height) const {
    const float scale = ScaleFor(width, height);
    return {0.f, 0.f, static_cast<float>(width) / scale, static_cast<float>(height) / scale};
}

void Canvas::OnEnable() {
    UiSystem::MarkChanged(GetEngine());
}

void Canvas::OnDisable() {
    UiSystem::MarkChanged(GetEngine());
}

}  // namespace engine
