#include "engine/render/SoftwareRaster.h"

#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"

namespace rendertest {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Surface MakeSurface(int w, int h, Uint32 format) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
}

Uint32& At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

int Red(Uint32 pixel) {
    return static_cast<int>((pixel >> 16) & 255);
}

// Two half-clear triangles sharing a diagonal: a pixel drawn twice would come out brighter,
// one drawn by neither stays black.
TEST(SoftwareRaster, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    auto target = MakeSurface(16, 16, SDL_PIXELFORMAT_RGB888);
    engine::SoftwareRaster raster(target.get());
    raster.Clear({0, 0, 0, 255});
    const SDL_Color half{255, 255, 255, 128};
    const SDL_Vertex quad[4] = {{{2.3f, 1.7f}, half, {}},
                                {{13.6f, 3.1f}, half, {}},
                                {{1.2f, 14.4f}, half, {}},
                                {{14.9f, 12.8f}, half, {}}};
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    raster.DrawTriangles(nullptr, quad, indices, 6);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            EXPECT_EQ(Red(At(target.get(), x, y)), 128) << x << "," << y;
}

// Corners far past the target, and a clip: only the clipped area is drawn, and texture
// coordinates beyond the image read its edge instead of memory past it.
TEST(SoftwareRaster, HugeTrianglesStayInsideClipAndImage) {
    auto target = MakeSurface(8, 8, SDL_PIXELFORMAT_RGB888);
    auto image = MakeSurface(2, 1, SDL_PIXELFORMAT_ARGB8888);
    At(image.get(), 0, 0) = 0xFFFF0000;
    At(image.get(), 1, 0) = 0xFF0000FF;
    engine::SoftwareRaster raster(target.get());
    raster.Clear({0, 0, 0, 255});
    const SDL_Rect clip{2, 2, 4, 4};
    raster.SetClip(&clip);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex big[3] = {{{-1e9f, -1e9f}, white, {-50.f, 0.f}},
                               {{1e9f, -1e9f}, white, {50.f, 0.f}},
                               {{0.f, 1e9f}, white, {0.f, 50.f}}};
    raster.DrawTriangles(image.get(), big, nullptr, 3);
    EXPECT_EQ(At(target.get(), 1, 3) & 0xFFFFFF, 0u) << "outside the clip";
    EXPECT_EQ(At(target.get(), 6, 3) & 0xFFFFFF, 0u) << "outside the clip";
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) {
            const Uint32 pixel = At(target.get(), x, y) & 0xFFFFFF;
            EXPECT_TRUE(pixel == 0xFF0000 || pixel == 0x0000FF) << x << "," << y;
        }
}

// Rows whose width is not a multiple of four take both the wide and the single-pixel path,
// and the wide path has shortcuts for runs of four opaque or four clear texels; all must blend
// alike.
TEST(SoftwareRaster, TintedCopyBlendsEveryPixelAlike) {
    constexpr int kTexels = 13;  // an opaque run, a clear run, a mixed run and one more
    const auto clear = [](int x) { return (x >= 4 && x < 8) || x == 9; };
    auto target = MakeSurface(kTexels + 2, 3, SDL_PIXELFORMAT_RGB888);
    auto image = MakeSurface(kTexels, 1, SDL_PIXELFORMAT_ARGB8888);
    for (int x = 0; x < kTexels; ++x)
        At(image.get(), x, 0) = clear(x) ? 0x00FFFFFF : 0xFFFFFFFF;
    engine::SoftwareRaster raster(target.get());
    const struct {
        SDL_Color tint;
        Uint32 expected;
    } cases[] = {
        {{255, 255, 255, 255}, 0xFFFFFF},
        {{255, 255, 255, 128}, 0x808080},
        {{255, 0, 0, 255}, 0xFF0000},
        {{0, 255, 0, 128}, 0x008000},
    };
    for (const auto& c : cases) {
        raster.Clear({0, 0, 0, 255});
        raster.Copy(*image, {0, 0, kTexels, 1}, 1, 1, c.tint, false);
        for (int x = 1; x <= kTexels; ++x)
            EXPECT_EQ(At(target.get(), x, 1) & 0xFFFFFF, clear(x - 1) ? 0u : c.expected)
                << "pixel " << x << " tint alpha " << int{c.tint.a};
        EXPECT_EQ(At(target.get(), 0, 1) & 0xFFFFFF, 0u);
        EXPECT_EQ(At(target.get(), kTexels + 1, 1) & 0xFFFFFF, 0u);
    }
}

// A scaled and mirrored image is drawn from a copy made once; the copy must show the image
// scaled and mirrored, frame after frame.
TEST_F(RenderTest, ScaledMirroredImageShowsMirrored) {
    WriteImage("halves.png", 20, 10, [](int x, int) {
        return x < 10 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1};
    });
    Start(0);
    const auto texture = R().LoadTexture("halves.png");
    ASSERT_TRUE(texture);
    for (int frame = 0; frame < 3; ++frame) {
        R().FillRect({0, 0, kWidth, kHeight}, engine::Color::Black());
        R().DrawTexture(*texture, nullptr, {100, 50, 80, 40}, engine::Color::White(), 0.0, nullptr,
                        true, false);
        EXPECT_TRUE(Near(R().ReadPixel(110, 70), {0, 0, 1, 1})) << "frame " << frame;
        EXPECT_TRUE(Near(R().ReadPixel(170, 70), {1, 0, 0, 1})) << "frame " << frame;
        EXPECT_TRUE(Near(R().ReadPixel(185, 70), engine::Color::Black())) << "frame " << frame;
        E().Frame();
    }
}

}  // namespace
}  // namespace rendertest
