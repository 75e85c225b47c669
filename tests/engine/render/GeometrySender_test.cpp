/*
 * Draws coloured squares through the sender into an 8x8 surface and reads the pixels back. One
 * test covers draw order and bad indices, the other the leaving out of triangles by bounds. Each
 * sends its draws, flushes the renderer and only then looks at the surface.
 */
#include "engine/render/GeometrySender.h"

#include <gtest/gtest.h>

namespace {

// The pitch counts bytes, so the row is found on a byte pointer before the cast. The mask drops
// the byte that holds no colour.
Uint32 At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFF;
}

// A square from (x0, y0) to (x1, y1) as two triangles.
struct Square {
    SDL_Vertex corners[4];
    Square(float x0, float y0, float x1, float y1, SDL_Color c)
        : corners{{{x0, y0}, c, {0, 0}},
                  {{x1, y0}, c, {0, 0}},
                  {{x0, y1}, c, {0, 0}},
                  {{x1, y1}, c, {0, 0}}} {}
};
// Both triangles share the diagonal from corner 1 (top right) to corner 2 (bottom left).
constexpr int kSquare[6] = {0, 1, 2, 1, 3, 2};

// Draws keep their order, and one draw with a bad index loses only that triangle.
TEST(GeometrySender, DrawsKeepTheirOrderAndABadTriangleLosesOnlyItself) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    engine::GeometrySender sender;
    const Square red(0, 0, 8, 8, {255, 0, 0, 255});
    const Square green(2, 2, 6, 6, {0, 255, 0, 255});
    const Square blue(0, 6, 8, 8, {0, 0, 255, 255});
    // With four corners, index 9 is out of range and spoils only the second triangle. The blue
    // diagonal passes pixel column 1 at y 7.625, so the centre of (1, 7), at y 7.5, is in the
    // first triangle, while (7, 7) is in the second.
    constexpr int kBad[6] = {0, 1, 2, 1, 3, 9};
    sender.Send(renderer, nullptr, SDL_BLENDMODE_NONE, red.corners, 4, kSquare, 6);
    sender.Send(renderer, nullptr, SDL_BLENDMODE_NONE, green.corners, 4, kSquare, 6);
    sender.Send(renderer, nullptr, SDL_BLENDMODE_NONE, blue.corners, 4, kBad, 6);
    // SDL may queue draws, so they must be flushed before the surface is read directly.
    SDL_RenderFlush(renderer);

    EXPECT_EQ(At(target, 0, 0), 0xFF0000u) << "the first draw";
    EXPECT_EQ(At(target, 4, 4), 0x00FF00u) << "a later draw lies over an earlier one";
    EXPECT_EQ(At(target, 1, 7), 0x0000FFu) << "the sound triangle of the bad draw";
    EXPECT_EQ(At(target, 7, 7), 0xFF0000u) << "the triangle with the bad index is left out";
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Triangles wholly outside the bounds are left out; triangles that reach into them are drawn
// whole. Until bounds are set nothing is left out.
TEST(GeometrySender, LeavesOutOnlyTrianglesWhollyOutsideTheBounds) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const SDL_Color red{255, 0, 0, 255};
    const SDL_Color green{0, 255, 0, 255};
    const SDL_Color blue{0, 0, 255, 255};
    const struct {
        const char* what;
        bool bounded;
        Square square;
        int x, y;
        Uint32 expected;
    } cases[] = {
        {"reaching into the bounds", true, Square(2, 0, 8, 2, red), 6, 1, 0xFF0000u},
        {"touching their edge from outside", true, Square(4, 2, 8, 4, green), 6, 3, 0u},
        {"beyond them", true, Square(5, 4, 8, 8, blue), 6, 6, 0u},
        {"no bounds set", false, Square(5, 4, 8, 8, blue), 6, 6, 0x0000FFu},
    };
    for (const auto& c : cases) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // A new sender for each case, or bounds set by an earlier one would still hold in the case
        // without any.
        engine::GeometrySender sender;
        if (c.bounded)
            sender.SetBounds({0, 0, 4, 8});
        const Square inside(0, 6, 2, 8, green);
        sender.Send(renderer, nullptr, SDL_BLENDMODE_NONE, inside.corners, 4, kSquare, 6);
        // With opaque colours this mode gives the same pixels as NONE; it only makes the middle
        // draw differ from its neighbours.
        sender.Send(renderer, nullptr, SDL_BLENDMODE_BLEND, c.square.corners, 4, kSquare, 6);
        sender.Send(renderer, nullptr, SDL_BLENDMODE_NONE, inside.corners, 4, kSquare, 6);
        SDL_RenderFlush(renderer);
        EXPECT_EQ(At(target, c.x, c.y), c.expected) << c.what;
        EXPECT_EQ(At(target, 1, 7), 0x00FF00u) << c.what << ": the draws around it";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
