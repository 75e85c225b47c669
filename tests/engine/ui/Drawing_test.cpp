/*
 * Draws UI images and texts with the software renderer and checks the resulting pixels. The
 * fixture builds its own canvas instead of loading a scene, Element() places a rectangle on it,
 * and after Frame() the pixels are read through IsColor(). The output is 1280x720, so one canvas
 * unit is one pixel, but canvas y grows upwards while pixel rows count downwards. An element 200
 * units high therefore covers rows 520 to 720.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;

// The engine in world_ owns the canvas object and the renderer, so the two raw pointers are valid
// only as long as world_ is.
class DrawingTest : public ::testing::Test {
  protected:
    // Passing true makes MakeWorld() add the renderer, without which there would be no pixels to
    // read.
    DrawingTest() : world_(uitest::MakeWorld(true)) {
        canvas_ = &world_.engine->CreateObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        renderer_ = world_.engine->GetSystem<engine::Renderer>();
    }

    // A child of the canvas covering `size` units from its lower-left corner.
    engine::Object& Element(const char* name, engine::Vec2 size) {
        engine::Object& o = world_.engine->CreateObject(name, canvas_);
        auto& rect = o.AddComponent<engine::RectTransform>();
        // Equal anchors make the size absolute instead of stretching with the canvas, and the zero
        // pivot puts the element's own lower-left corner on the anchor.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.f, 0.f};
        rect.size = size;
        return o;
    }

    // Alpha is ignored, and the tolerance of 0.02 allows about 5 steps of 255 per channel.
    bool IsColor(int x, int y, Color expected) const {
        const Color c = renderer_->ReadPixel(x, y);
        return std::abs(c.r - expected.r) < 0.02f && std::abs(c.g - expected.g) < 0.02f &&
               std::abs(c.b - expected.b) < 0.02f;
    }

    // A sliced sprite of three 10-pixel columns: `left`, `middle`, `right`, with 10-pixel insets.
    std::shared_ptr<engine::Sprite> ThreeColumns(Color left, Color middle, Color right) {
        // The surface is only the source of the texture and belongs to this function, which frees
        // it once the texture is made.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
        for (int x = 0; x < 3; ++x) {
            const Color c = x == 0 ? left : x == 1 ? middle : right;
            const SDL_Rect column{x * 10, 0, 10, 30};
            SDL_FillRect(
                surface, &column,
                SDL_MapRGBA(surface->format, static_cast<Uint8>(c.r * 255),
                            static_cast<Uint8>(c.g * 255), static_cast<Uint8>(c.b * 255), 255));
        }
        auto sprite = std::make_shared<engine::Sprite>(renderer_->CreateTexture(surface),
                                                       SDL_Rect{0, 0, 30, 30});
        SDL_FreeSurface(surface);
        // Insets of 10 on a 30-pixel sprite leave the middle 10 pixels to stretch, so the outer
        // columns keep their width.
        sprite->SetSlice({10, 10, 10, 10});
        return sprite;
    }

    uitest::UiWorld world_;
    engine::Object* canvas_ = nullptr;
    engine::Renderer* renderer_ = nullptr;
};

TEST_F(DrawingTest, AnImageAtHalfFillShowsItsFirstHalf) {
    const Color red{1.f, 0.f, 0.f, 1.f};
    auto& gauge = Element("Gauge", {400.f, 100.f}).AddComponent<engine::Image>();
    gauge.color = red;
    gauge.fillMethod = engine::FillMethod::Horizontal;
    // Half of 400 units puts the end of the fill at x = 200, between the probes at 190 and 210.
    gauge.SetFillAmount(0.5f);
    world_.engine->Frame();
    // The canvas's lower-left corner is the output's bottom-left: y 620..720, x 0..400.
    EXPECT_TRUE(IsColor(10, 710, red));
    EXPECT_TRUE(IsColor(190, 630, red));
    EXPECT_TRUE(IsColor(210, 670, Color::Black()));
    EXPECT_TRUE(IsColor(100, 610, Color::Black()));

    // Amounts below zero are clamped when set, so the getter gives back 0 and not -3.
    gauge.SetFillAmount(-3.f);
    EXPECT_EQ(gauge.FillAmount(), 0.f);
    world_.engine->Frame();
    EXPECT_TRUE(IsColor(10, 710, Color::Black()));
}

// A gauge drawn from a sliced sprite ends in the sprite's own right edge wherever its fill
// stops, from either origin.
TEST_F(DrawingTest, ASlicedGaugeKeepsItsEndsAtAnyFill) {
    const Color red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f}, blue{0.f, 0.f, 1.f, 1.f};
    auto& gauge = Element("Gauge", {400.f, 100.f}).AddComponent<engine::Image>();
    gauge.sprite = ThreeColumns(red, green, blue);
    gauge.fillMethod = engine::FillMethod::Horizontal;
    gauge.SetFillAmount(0.5f);
    world_.engine->Frame();
    // The filled part is 200 wide and drawn as a complete sliced sprite: red at its left end,
    // green between, blue up to x = 200. Cutting the full-width gauge at 200 would show green at
    // 195 instead.
    EXPECT_TRUE(IsColor(5, 670, red));
    EXPECT_TRUE(IsColor(100, 670, green));
    EXPECT_TRUE(IsColor(195, 670, blue));
    EXPECT_TRUE(IsColor(205, 670, Color::Black()));

    // Origin 1 fills from the right, so the part now spans 200 to 400, still with red on its left
    // and blue on its right.
    gauge.fillOrigin = 1;
    world_.engine->Frame();
    EXPECT_TRUE(IsColor(195, 670, Color::Black()));
    EXPECT_TRUE(IsColor(205, 670, red));
    EXPECT_TRUE(IsColor(395, 670, blue));

    // At zero even the fixed-width end columns must vanish.
    gauge.SetFillAmount(0.f);
    world_.engine->Frame();
    EXPECT_TRUE(IsColor(395, 670, Color::Black()));
}

TEST_F(DrawingTest, TextDrawsInItsColourWhereItsAlignmentPutsIt) {
    auto& label = Element("Label", {600.f, 200.f}).AddComponent<engine::Text>();
    label.text = "MMMM";
    label.fontSize = 60;
    label.color = Color::White();
    label.alignment = engine::TextAlignment::LowerRight;
    world_.engine->Frame();
    // Counts white samples on every second pixel of both axes, a quarter of the area. Blended
    // letter edges are not white enough to count.
    const auto litIn = [&](int x0, int x1, int y0, int y1) {
        int lit = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                lit += IsColor(x, y, Color::White()) ? 1 : 0;
        return lit;
    };
    EXPECT_GT(litIn(400, 600, 640, 720), 50);  // lower right of its rectangle
    EXPECT_EQ(litIn(0, 200, 520, 600), 0);
    // The same component is drawn again, so this also shows that nothing of the old text lingers.
    label.text = "";
    world_.engine->Frame();
    EXPECT_EQ(litIn(400, 600, 640, 720), 0);
}

// An outlined text is ringed in its outline colour: next to every letter, not only inside it.
TEST_F(DrawingTest, AnOutlineRingsTheLetters) {
    const Color red{1.f, 0.f, 0.f, 1.f};
    auto& label = Element("Label", {600.f, 200.f}).AddComponent<engine::Text>();
    label.text = "I";
    label.fontSize = 100;
    label.color = Color::White();
    label.alignment = engine::TextAlignment::MiddleCenter;
    world_.engine->Frame();
    // The row through the letter's middle: where white starts and ends.
    const int row = 620;
    // Walks along the row from x in the given direction and returns the first column of colour c,
    // or -1 when it leaves the 600-unit element without a match.
    const auto firstFrom = [&](int x, int step, Color c) {
        for (; x >= 0 && x < 600; x += step)
            if (IsColor(x, row, c))
                return x;
        return -1;
    };
    const int left = firstFrom(0, 1, Color::White());
    const int right = firstFrom(599, -1, Color::White());
    // These stop the test when no white was found, since the probes below are relative to both
    // edges.
    ASSERT_GT(left, 0);
    ASSERT_GT(right, left);
    EXPECT_TRUE(IsColor(left - 3, row, Color::Black()));

    // The edges measured without an outline are reused here. White at left + 2 shows that the
    // letter has neither moved nor been covered, red at left - 2 lies within the 4-pixel ring, and
    // left - 8 is well outside it.
    label.outlineWidth = 4.f;
    label.outlineColor = red;
    world_.engine->Frame();
    EXPECT_TRUE(IsColor(left + 2, row, Color::White()));
    EXPECT_TRUE(IsColor(left - 2, row, red));
    EXPECT_TRUE(IsColor(right + 2, row, red));
    EXPECT_TRUE(IsColor(left - 8, row, Color::Black()));
}

}  // namespace
