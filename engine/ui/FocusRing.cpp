/*
 * Draws the ring as two closed polylines over one outline, worked out from the clock on each call,
 * so nothing is kept between frames. The outline is a chain of short chords round four corner
 * centres.
 */
#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Color kGold{1.f, 0.84f, 0.31f, 1.f};
constexpr Color kInk{0.14f, 0.14f, 0.23f, 0.9f};
constexpr int kCornerSteps = 6;

// A closed outline `grow` pixels outside `r`, its corners rounded by `radius`.
std::vector<SDL_FPoint> RoundedOutline(const SDL_FRect& r, float grow, float radius) {
    const float left = r.x - grow, top = r.y - grow;
    const float right = r.x + r.w + grow, bottom = r.y + r.h + grow;
    // Adding `grow` keeps each arc concentric with the control's corner; the cap at half the
    // shorter side stops opposite arcs from crossing.
    radius = std::min({radius + grow, (right - left) / 2, (bottom - top) / 2});
    const SDL_FPoint centres[4] = {{right - radius, top + radius},
                                   {right - radius, bottom - radius},
                                   {left + radius, bottom - radius},
                                   {left + radius, top + radius}};
    std::vector<SDL_FPoint> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            // With y down, -90 degrees points up, so corner 0 turns from top to right and the
            // points run clockwise on screen.
            const float angle = std::numbers::pi_v<float> / 2 * (corner - 1) +
                                std::numbers::pi_v<float> / 2 * step / kCornerSteps;
            points.push_back({centres[corner].x + radius * std::cos(angle),
                              centres[corner].y + radius * std::sin(angle)});
        }
    }
    points.push_back(points.front());
    return points;
}

}  // namespace

void DrawFocusRing(Renderer& renderer, const SDL_FRect& control, float scale, double seconds) {
    const float breath = 0.5f + 0.5f * static_cast<float>(std::sin(seconds * 2 * std::numbers::pi));
    const float band = 5.f * scale;
    // Swings between 7 and 10 units once a second, measured to the gold band's inner edge.
    const float grow = (7.f + 3.f * breath) * scale;
    const float radius = std::min(control.w, control.h) * 0.3f;
    const auto ring = RoundedOutline(control, grow + band / 2, radius);
    const int count = static_cast<int>(ring.size());
    // The dark line goes first and is 3 units wider, leaving 1.5 visible on either side of the
    // gold.
    renderer.DrawPolyline(ring.data(), count, band + 3.f * scale, kInk);
    renderer.DrawPolyline(ring.data(), count, band, kGold);
}

}  // namespace engine
