/*
 * Runs a drawing callback on an oversized canvas, finds what it painted, and derives the size and
 * pivot from the crop. The preview takes that route just to measure the drawing, then runs the
 * callback again at a fitted scale on its own canvas. A callback therefore has to draw the same
 * thing each time.
 */
#include "tools/assetgen/WorldSprite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

constexpr int kCropMargin = 2;

// Dividing by a whole power of ten yields the double nearest the decimal, which prints short.
double roundTo(double value, double perUnit) {
    return std::round(value * perUnit) / perUnit + 0.0;  // + 0.0 turns -0 into 0
}

}  // namespace

WorldSprite drawWorldSprite(float reach, const std::function<void(Canvas&)>& draw) {
    int half = static_cast<int>(std::ceil(reach * kPixelsPerMetre));
    Canvas full(half * 2, half * 2);
    full.translate(static_cast<float>(half), static_cast<float>(half));
    full.scale(static_cast<float>(kPixelsPerMetre));
    draw(full);
    Canvas::Bounds b = full.contentBounds();
    if (b.x1 == b.x0) {
        throw std::logic_error("a world sprite drew nothing");
    }
    // Content touching the border is rejected as well, because it can't be told from content cut
    // off there.
    if (b.x0 == 0 || b.y0 == 0 || b.x1 == full.width() || b.y1 == full.height()) {
        throw std::logic_error("a world sprite reaches past its " + std::to_string(reach) +
                               " m drawing area");
    }
    b = {b.x0 - kCropMargin, b.y0 - kCropMargin, b.x1 + kCropMargin, b.y1 + kCropMargin};
    Canvas canvas = full.cropped(b);
    float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    // The pivot is a fraction of the crop from its top left: with half 100, b.x0 48 and w 104 it
    // is 52 / 104 = 0.5.
    nlohmann::ordered_json manifest = {
        {"worldSize", {manifestMetres(w / kPixelsPerMetre), manifestMetres(h / kPixelsPerMetre)}},
        {"pivot", {roundTo((half - b.x0) / w, 10000), roundTo((half - b.y0) / h, 10000)}}};
    return {std::move(canvas), std::move(manifest)};
}

Canvas drawPreview(int width, int height, float reach, const std::function<void(Canvas&)>& draw) {
    WorldSprite whole = drawWorldSprite(reach, draw);
    float w = whole.manifest["worldSize"][0].get<float>();
    float h = whole.manifest["worldSize"][1].get<float>();
    float left = -w * whole.manifest["pivot"][0].get<float>();
    float bottom = h * (1.0f - whole.manifest["pivot"][1].get<float>());
    // The tighter side decides: a 3 x 1.5 m sprite in 300 x 200 pixels gets min(270 / 3, 156 /
    // 1.5) = 90 pixels per metre.
    float scale = std::min((width - 30.0f) / w, (height - 44.0f) / h);
    Canvas c(width, height);
    float ground = height - 24.0f;
    float shadowRadius = w * scale * 0.5f;
    c.fill(Path::ellipse({width * 0.5f, ground}, {shadowRadius, 13.0f}),
           Paint::radial(
               {width * 0.5f, ground}, shadowRadius,
               {{0.0f, palette::shadow.withAlpha(0.5f)}, {1.0f, palette::shadow.withAlpha(0.0f)}}));
    // Centres the measured box rather than the pivot, and puts its lower edge on the ground line.
    c.translate(width * 0.5f - (left + w * 0.5f) * scale, ground - bottom * scale);
    c.scale(scale);
    draw(c);
    return c;
}

double manifestMetres(float metres) {
    return roundTo(metres, 1000);
}

nlohmann::ordered_json manifestPoint(Vec2 drawingPoint) {
    // Negating a y of 0 gives -0, which roundTo() turns back into 0.
    return {manifestMetres(drawingPoint.x), manifestMetres(-drawingPoint.y)};
}

}  // namespace assetgen
