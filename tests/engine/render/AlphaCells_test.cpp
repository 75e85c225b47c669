/*
 * Builds small pictures from an alpha function and checks which grid cells count as visible or
 * solid, and whether the whole picture is opaque. Each surface is freed before its cells are
 * queried, so the grid must hold its own results.
 */
#include "engine/render/AlphaCells.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::AlphaCells;

// A 40x20 RGBA picture: three columns and two rows of cells, the last ones cut short.
AlphaCells CellsOf(const std::function<Uint8(int, int)>& alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows are stepped by pitch, since they may be padded; RGBA32 puts alpha in the fourth
            // byte on either endianness.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 200;
            p[3] = alpha(x, y);
        }
    AlphaCells cells(*s);
    SDL_FreeSurface(s);
    return cells;
}

// The cells a pixel's filtering can reach count it: its own and those within the margin.
TEST(AlphaCellsTest, CellsSeeThePixelsWithinTheirMargin) {
    // The numbers fit 16-pixel cells. Column 17 is two pixels from the first cell, so both cells
    // see it; column 20 is five away and reaches only its own, while row 14 also reaches the row
    // below. An alpha of 1 keeps a cell visible but stops it being solid.
    const struct {
        const char* picture;
        std::function<Uint8(int, int)> alpha;
        const char* visible;  // row by row, column by column: 1 visible, 0 clear
        const char* solid;
    } cases[] = {
        {"one pixel near a cell's left edge",
         [](int x, int y) { return x == 17 && y == 5 ? 255 : 0; }, "110000", "000000"},
        {"one pixel near the bottom of its cell",
         [](int x, int y) { return x == 20 && y == 14 ? 255 : 0; }, "010010", "000000"},
        {"all full", [](int, int) { return 255; }, "111111", "111111"},
        {"full but for one faint pixel", [](int x, int y) { return x == 39 && y == 19 ? 1 : 255; },
         "111111", "111110"},
        {"all clear", [](int, int) { return 0; }, "000000", "000000"},
    };
    for (const auto& c : cases) {
        const AlphaCells cells = CellsOf(c.alpha);
        ASSERT_EQ(cells.Columns(), 3);
        ASSERT_EQ(cells.Rows(), 2);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(cells.Visible(i % 3, i / 3), c.visible[i] == '1') << c.picture << " " << i;
            EXPECT_EQ(cells.Solid(i % 3, i / 3), c.solid[i] == '1') << c.picture << " " << i;
        }
        // One cell that isn't solid is enough to make the picture not opaque.
        EXPECT_EQ(cells.Opaque(), std::string(c.solid) == "111111") << c.picture;
    }
}

TEST(AlphaCellsTest, PicturesWithoutAlphaAreSolidThroughout) {
    // This format's fourth byte is padding, so it must not be read as alpha.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGB888);
    const AlphaCells cells(*s);
    SDL_FreeSurface(s);
    EXPECT_TRUE(cells.Opaque());
    EXPECT_TRUE(cells.Visible(1, 1));
    EXPECT_TRUE(cells.Solid(1, 1));
}

}  // namespace
