#include "engine/render/ScaledCopies.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

engine::Texture MakePicture(int width, int height) {
    engine::TextureTarget target;
    target.life = std::make_shared<engine::RendererLife>();
    target.software = true;
    return engine::Texture(target, width, height, [width, height](std::string&) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF336699u);
        return s;
    });
}

// A picture moving by parts of a pixel is drawn a pixel taller every other frame; one copy
// serves both sizes, where each used to be scaled anew.
TEST(ScaledCopies, OneCopyServesAPictureWhoseRoundedSizeWavers) {
    engine::Texture picture = MakePicture(64, 32);
    engine::ScaledCopies copies;
    const SDL_Rect whole{0, 0, 64, 32};
    const SDL_Surface* taller = copies.Get(picture, whole, 96, 49, false, false, true);
    ASSERT_NE(taller, nullptr);
    copies.EndFrame();
    EXPECT_EQ(copies.Get(picture, whole, 96, 48, false, false, true), taller);
    copies.EndFrame();
    EXPECT_EQ(copies.Get(picture, whole, 95, 49, false, false, true), taller);
    copies.EndFrame();
    // Smaller by two, larger, or mirrored: a copy of its own.
    for (const auto& [width, height, flipX] :
         {std::tuple{96, 47, false}, std::tuple{97, 49, false}, std::tuple{96, 49, true}}) {
        const SDL_Surface* other = copies.Get(picture, whole, width, height, flipX, false, true);
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other, taller) << width << "x" << height << " flip " << flipX;
        EXPECT_EQ(other->w, width);
        EXPECT_EQ(other->h, height);
        EXPECT_EQ(copies.Get(picture, whole, 96, 49, false, false, true), taller);
        copies.EndFrame();
    }
}

}  // namespace
