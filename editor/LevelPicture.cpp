/*
 * Draws a level for editing: a ten-metre grid, the laid ground, set pieces, pickups, the start and
 * finish posts, the drawn points and the faults. The constructor works out the ground line from
 * the level and the catalogue, and the drawing and PlaceOf read heights and piece spans from that
 * line. The level is passed in again on each call, so it has to match the one the picture was
 * built from, or heights and spans belong to other content. World places go through the view to
 * pixels, where y grows downward, and the small helpers at the top draw in pixels.
 */
#include "editor/LevelPicture.h"

#include <SDL2/SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "game/LevelDocument.h"
#include "game/SetPieceCatalog.h"

namespace editor {
namespace {

constexpr engine::Color kGrid{1.f, 1.f, 1.f, 0.12f};
constexpr engine::Color kPoint{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kPicked{1.f, 0.85f, 0.1f, 1.f};
constexpr engine::Color kStart{0.15f, 0.8f, 0.25f, 1.f};
constexpr engine::Color kFinish{0.95f, 0.95f, 0.95f, 1.f};
constexpr engine::Color kCoin{1.f, 0.8f, 0.1f, 1.f};
constexpr engine::Color kFuel{0.9f, 0.15f, 0.1f, 1.f};
constexpr engine::Color kPiece{0.25f, 0.45f, 0.95f, 0.35f};
constexpr engine::Color kPieceEdge{0.2f, 0.35f, 0.9f, 1.f};
constexpr engine::Color kFault{1.f, 0.1f, 0.1f, 1.f};
constexpr engine::Color kStop{1.f, 0.55f, 0.f, 1.f};
constexpr float kPieceHeight = 3.f;  // of the frame drawn over a piece's stretch

// The texture coordinates stay zero because the ground is drawn without a texture.
SDL_Vertex Vertex(SDL_FPoint p, engine::Color c) {
    return {p,
            {engine::ToByte(c.r), engine::ToByte(c.g), engine::ToByte(c.b), engine::ToByte(c.a)},
            {0.f, 0.f}};
}

// `half` is half the side of the fill; the black square behind it is one pixel larger on each
// side, so a half of 6 gives a 12 pixel fill in a 14 pixel edge.
void Square(engine::Renderer& renderer, SDL_FPoint at, float half, engine::Color fill) {
    renderer.FillRect({at.x - half - 1.f, at.y - half - 1.f, 2.f * half + 2.f, 2.f * half + 2.f},
                      engine::Color::Black());
    renderer.FillRect({at.x - half, at.y - half, 2.f * half, 2.f * half}, fill);
}

// Draws the points as an open line; a closed shape has to repeat its first point at the end.
void Outline(engine::Renderer& renderer, const std::vector<SDL_FPoint>& points, float width,
             engine::Color color) {
    renderer.DrawPolyline(points.data(), static_cast<int>(points.size()), width, color);
}

void Ring(engine::Renderer& renderer, SDL_FPoint at, float radius, engine::Color color) {
    std::vector<SDL_FPoint> points;
    // 24 sides need 25 points: the last, at a full turn, lands on the first and closes the ring.
    for (int k = 0; k <= 24; ++k) {
        const float a = static_cast<float>(k) * 6.2831853f / 24.f;
        points.push_back({at.x + radius * std::cos(a), at.y + radius * std::sin(a)});
    }
    Outline(renderer, points, 3.f, color);
}

// A post standing `height` pixels up from `foot`.
void Post(engine::Renderer& renderer, SDL_FPoint foot, float height, engine::Color color) {
    renderer.FillRect({foot.x - 3.f, foot.y - height, 6.f, height}, engine::Color::Black());
    renderer.FillRect({foot.x - 2.f, foot.y - height + 1.f, 4.f, height - 1.f}, color);
    // The flag hangs to the right from the post's top and grows with it: a 90 pixel post carries
    // one of 36 by 22.5.
    renderer.FillRect({foot.x + 2.f, foot.y - height, height * 0.4f, height * 0.25f}, color);
}

}  // namespace

LevelPicture::LevelPicture(const game::LevelDocument& level, const game::SetPieceCatalog& catalog,
                           const game::Theme* theme)
    : line_(level, catalog) {
    // Without a theme the two colours keep their defaults. earth_ fills the ground and grass_
    // strokes its surface.
    if (!theme)
        return;
    engine::ParseHexColor(theme->top, earth_);
    engine::ParseHexColor(theme->edge, grass_);
}

// Gives an item's place in world units. An index past the end of its list falls back to the first
// entry, and an empty list gives the origin, so an item left over from before a deletion never
// reads out of bounds.
engine::Vec2 LevelPicture::PlaceOf(const game::LevelDocument& level, Item item) const {
    const auto at = [](const auto& list, int index) {
        // A negative index turns into a huge unsigned number here, so it too falls back to the
        // first entry.
        return static_cast<std::size_t>(index) < list.size() ? static_cast<std::size_t>(index)
                                                             : std::size_t{0};
    };
    switch (item.kind) {
        case Item::Kind::GroundPoint:
            return level.ground.empty() ? engine::Vec2{}
                                        : level.ground[at(level.ground, item.index)];
        case Item::Kind::Start:
            return {level.start, line_.DrivenAt(level.start)};
        case Item::Kind::Finish:
            return {level.finish, line_.DrivenAt(level.finish)};
        case Item::Kind::Coin:
            return level.coins.empty() ? engine::Vec2{}
                                       : level.coins[at(level.coins, item.index)].at;
        case Item::Kind::Fuel:
            return level.fuel.empty() ? engine::Vec2{} : level.fuel[at(level.fuel, item.index)];
        case Item::Kind::Piece: {
            if (level.pieces.empty())
                return {};
            const float x = level.pieces[at(level.pieces, item.index)].x;
            // A piece's place is on its left edge, halfway up its frame: on ground at height 2
            // that is 3.5.
            return {x, line_.DrivenAt(x) + kPieceHeight * 0.5f};
        }
    }
    return {};
}

// Paints back to front, so later marks cover earlier ones: the drawn points lie over pieces and
// pickups, and faults over everything. An empty `picked` highlights nothing.
void LevelPicture::Draw(engine::Renderer& renderer, const engine::RenderView& view,
                        const game::LevelDocument& level,
                        const std::vector<game::LevelFault>& faults,
                        std::optional<Item> picked) const {
    const float scale = view.pixelsPerUnit;
    // A faint grid every 10 m, to judge lengths and heights by.
    const engine::Vec2 low = view.ToWorld({0.f, static_cast<float>(view.height)});
    const engine::Vec2 high = view.ToWorld({static_cast<float>(view.width), 0.f});
    // Starts on the multiple of ten at or left of the view's edge, so lines stay fixed to the
    // world while panning: a left edge at -13 starts at -20.
    for (float x = std::floor(low.x / 10.f) * 10.f; x <= high.x; x += 10.f) {
        const float sx = view.ToScreen({x, 0.f}).x;
        renderer.FillRect({sx, 0.f, 1.f, static_cast<float>(view.height)}, kGrid);
    }
    for (float y = std::floor(low.y / 10.f) * 10.f; y <= high.y; y += 10.f) {
        const float sy = view.ToScreen({0.f, y}).y;
        renderer.FillRect({0.f, sy, static_cast<float>(view.width), 1.f}, kGrid);
    }

    // The ground as it will be laid, filled down to the bottom of the view.
    const auto& points = line_.Points();
    std::vector<SDL_Vertex> strip;
    std::vector<SDL_FPoint> top;
    const float bottom = static_cast<float>(view.height) + 1.f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SDL_FPoint p = view.ToScreen(points[i]);
        top.push_back(p);
        // Skips stretches wholly off either side, with one world unit to spare. The point is
        // already in `top` by now, which must hold them all: top[i - 1] relies on matching
        // indices, and the surface line is drawn from the whole list.
        if (i == 0 || p.x < -scale || top[i - 1].x > view.width + scale)
            continue;
        const SDL_FPoint q = top[i - 1];
        // Two triangles make the column between neighbouring points, from the surface down to just
        // below the view.
        for (const SDL_FPoint v :
             {q, p, SDL_FPoint{q.x, bottom}, p, SDL_FPoint{p.x, bottom}, SDL_FPoint{q.x, bottom}})
            strip.push_back(Vertex(v, earth_));
    }
    if (!strip.empty())
        renderer.DrawGeometry(nullptr, strip.data(), static_cast<int>(strip.size()));
    // The surface is a quarter of a unit thick but at least 3 pixels: 10 at 40 pixels per unit, 3
    // at 8.
    if (top.size() > 1)
        Outline(renderer, top, std::max(3.f, scale * 0.25f), grass_);
    // The driven line over ravines, dashed thin.
    for (const game::Ravine& r : line_.Ravines()) {
        const std::vector<SDL_FPoint> across = {view.ToScreen(r.from), view.ToScreen(r.to)};
        Outline(renderer, across, 1.5f, kGrid);
    }

    // Both kind and index must match, since coin 2 and fuel 2 share an index. The start and finish
    // are compared with index 0.
    const auto isPicked = [&](Item::Kind kind, int index) {
        return picked && picked->kind == kind && picked->index == index;
    };
    for (std::size_t k = 0; k < level.pieces.size(); ++k) {
        const auto* span = line_.SpanOfPiece(static_cast<int>(k));
        const float from = level.pieces[k].x;
        // A piece for which the line has no span still gets a frame, 4 units long, so it stays
        // visible.
        const float to = span ? span->to : from + 4.f;
        const SDL_FPoint a = view.ToScreen({from, line_.DrivenAt(from)});
        // The top is measured from the height at the left end, so the frame stays level even where
        // the ground slopes.
        const SDL_FPoint b = view.ToScreen({to, line_.DrivenAt(from) + kPieceHeight});
        const SDL_FRect frame{a.x, b.y, b.x - a.x, a.y - b.y};
        renderer.FillRect(frame, kPiece);
        Outline(renderer, {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}, {a.x, a.y}}, 2.f,
                isPicked(Item::Kind::Piece, static_cast<int>(k)) ? kPicked : kPieceEdge);
    }
    // Pickups scale with the zoom within limits that keep them visible and not too large: 30
    // pixels per unit gives 9.9, and a coin worth 50 or more gets 1.3 times that, about 12.9.
    const float mark = std::clamp(scale * 0.33f, 4.f, 14.f);
    for (std::size_t k = 0; k < level.coins.size(); ++k)
        Square(renderer, view.ToScreen(level.coins[k].at),
               level.coins[k].value >= 50 ? mark * 1.3f : mark,
               isPicked(Item::Kind::Coin, static_cast<int>(k)) ? kPicked : kCoin);
    for (std::size_t k = 0; k < level.fuel.size(); ++k)
        Square(renderer, view.ToScreen(level.fuel[k]), mark * 1.2f,
               isPicked(Item::Kind::Fuel, static_cast<int>(k)) ? kPicked : kFuel);
    // At 20 pixels per unit the posts are 50 pixels high; zooming far out or in stops at 30 and
    // 90.
    const float post = std::clamp(scale * 2.5f, 30.f, 90.f);
    Post(renderer, view.ToScreen(PlaceOf(level, {Item::Kind::Start, 0})), post,
         isPicked(Item::Kind::Start, 0) ? kPicked : kStart);
    Post(renderer, view.ToScreen(PlaceOf(level, {Item::Kind::Finish, 0})), post,
         isPicked(Item::Kind::Finish, 0) ? kPicked : kFinish);
    // These are the points as drawn by hand, not those of the laid line, and they keep one size at
    // every zoom.
    for (std::size_t k = 0; k < level.ground.size(); ++k)
        Square(renderer, view.ToScreen(level.ground[k]), 6.f,
               isPicked(Item::Kind::GroundPoint, static_cast<int>(k)) ? kPicked : kPoint);
    for (const game::LevelFault& fault : faults) {
        const SDL_FPoint at = view.ToScreen(fault.at);
        Ring(renderer, at, 20.f, kFault);
        Outline(renderer, {{at.x - 9.f, at.y - 9.f}, {at.x + 9.f, at.y + 9.f}}, 3.f, kFault);
        Outline(renderer, {{at.x - 9.f, at.y + 9.f}, {at.x + 9.f, at.y - 9.f}}, 3.f, kFault);
    }
}

// Marks a place on the driven line, one unit above it, with two rings; their colour and the
// missing cross tell it from a fault.
void LevelPicture::DrawStop(engine::Renderer& renderer, const engine::RenderView& view,
                            float x) const {
    const SDL_FPoint at = view.ToScreen({x, line_.DrivenAt(x) + 1.f});
    Ring(renderer, at, 26.f, kStop);
    Ring(renderer, at, 20.f, kStop);
}

}  // namespace editor
