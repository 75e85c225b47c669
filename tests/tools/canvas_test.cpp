// The asset generator's drawing surface: how paths make contours, and how fills, outlines,
// blends, clips and gradients land on the pixels.

#include "tools/assetgen/Canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {

// Channels from 0 to 255, held as int so that comparisons and failure messages treat them as
// numbers and not as characters.
struct Pixel {
    int r, g, b, a;
};

// Rows follow each other with four bytes a pixel: on a canvas 40 wide, (8, 20) starts at byte (20
// * 40 + 8) * 4 = 3232. The point must lie on the canvas. The whole canvas is converted on each
// call, which is fine only for small ones.
Pixel pixelAt(const Canvas& canvas, int x, int y) {
    std::vector<std::uint8_t> bytes = canvas.rgbaBytes();
    const std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * canvas.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

const Color kRed{1.0f, 0.0f, 0.0f};
const Color kBlue{0.0f, 0.0f, 1.0f};

TEST(CanvasTest, ShapesAppendedToOnePathStaySeparateContours) {
    Canvas c(40, 40);
    Path shapes = Path::circle({8, 20}, 5);
    shapes.append(Path::circle({32, 20}, 5));
    // The path already holds two closed circles, so the first lineTo has to begin a new contour at
    // (18, 2) and not draw a line from the last circle.
    shapes.lineTo({18, 2}).lineTo({22, 2}).lineTo({20, 6}).close();
    c.fill(shapes, kRed);
    EXPECT_EQ(pixelAt(c, 8, 20).a, 255);
    EXPECT_EQ(pixelAt(c, 32, 20).a, 255);
    EXPECT_EQ(pixelAt(c, 20, 3).a, 255);
    // Nothing joins one contour's end to the next one's start.
    EXPECT_EQ(pixelAt(c, 20, 20).a, 0);
    // Lies about on the line from the first circle's centre to the triangle's corner at (18, 2),
    // where a joining edge would leave paint.
    EXPECT_EQ(pixelAt(c, 14, 10).a, 0);
}

TEST(CanvasTest, EllipseArcsTurnTheWayTheirAnglesGo) {
    constexpr float kHalfTurn = kPi;
    struct Case {
        float from, to;
        bool lowerHalf;  // y grows downwards, so angles from 0 to a half turn pass below
    };
    // Each half is drawn in both directions. Going from a half turn back to 0 must stay in the
    // lower half; an arc that only ever ran towards larger angles would pass through the upper
    // one.
    for (Case k : {Case{0, kHalfTurn, true}, Case{kHalfTurn, 0, true},
                   Case{kHalfTurn, 2 * kHalfTurn, false}, Case{0, -kHalfTurn, false}}) {
        SCOPED_TRACE(testing::Message() << k.from << " to " << k.to);
        Canvas c(40, 40);
        Path half;
        half.arc({20, 20}, {15, 8}, k.from, k.to).close();
        c.fill(half, kRed);
        Canvas::Bounds b = c.contentBounds();
        // The centre is 20 and the radii are 15 and 8, so x runs from 5 to 35 and y from 20 to 28
        // or from 12 to 20. The upper bounds lie one past the last painted pixel.
        EXPECT_EQ(b.x0, 5);
        EXPECT_EQ(b.x1, 35);
        EXPECT_EQ(b.y0, k.lowerHalf ? 20 : 12);
        EXPECT_EQ(b.y1, k.lowerHalf ? 28 : 20);
    }
}

TEST(CanvasTest, AnOutlineGoesAroundTheUnionOfOverlappingContours) {
    Canvas c(40, 40);
    Path cross = Path::rect(5, 15, 30, 10);
    cross.append(Path::rect(15, 5, 10, 30));
    c.fillOutlined(cross, kRed, kBlue, 2.0f);
    Pixel inside = pixelAt(c, 16, 16);  // on the horizontal bar's top edge, inside the upright
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.b, 0);
    // The bar starts at y 15 and this pixel's centre is at 13.5, so it is 1.5 away, within the
    // outline's width of 2.
    Pixel edge = pixelAt(c, 10, 13);  // just above the bar
    EXPECT_EQ(edge.b, 255);
    EXPECT_EQ(edge.a, 255);
}

TEST(CanvasTest, AtopPaintsOnlyOnWhatIsThereAndEraseCutsItAway) {
    Canvas c(40, 40);
    c.fill(Path::rect(0, 0, 20, 40), kRed);
    // Half blue over solid red gives about 128 of each and leaves alpha at 255. On the empty right
    // side there is nothing to paint on, so alpha stays 0.
    c.fill(Path::rect(0, 0, 40, 40), kBlue.withAlpha(0.5f), Blend::Atop);
    c.fill(Path::rect(0, 30, 40, 10), kRed, Blend::Erase);
    Pixel shaded = pixelAt(c, 10, 10);
    EXPECT_EQ(shaded.a, 255);
    EXPECT_NEAR(shaded.r, 128, 1);
    EXPECT_NEAR(shaded.b, 128, 1);
    EXPECT_EQ(pixelAt(c, 30, 10).a, 0);
    EXPECT_EQ(pixelAt(c, 10, 35).a, 0);
}

TEST(CanvasTest, ClipsNarrowAsTheyNestAndEndAtTheirRestore) {
    Canvas c(40, 40);
    const Path everything = Path::rect(0, 0, 40, 40);
    c.save();
    c.clip(Path::rect(0, 0, 20, 40));
    c.save();
    // This clip is 40 wide, but nested in the outer one it leaves only the 20 by 20 corner for the
    // red fill.
    c.clip(Path::rect(0, 0, 40, 20));
    c.fill(everything, kRed);
    c.restore();
    // The outer clip is back in force, so the blue reaches down to y 40 but still stops at x 20.
    c.fill(everything, kBlue.withAlpha(0.5f), Blend::Over);
    c.restore();
    EXPECT_EQ(pixelAt(c, 30, 10).a, 0);  // right of the outer clip
    Pixel both = pixelAt(c, 10, 10);
    EXPECT_EQ(both.a, 255);
    EXPECT_GT(both.r, 100);
    // The fill was half transparent, yet blue reads 255: the bytes hold the colour unmultiplied by
    // alpha.
    EXPECT_EQ(pixelAt(c, 10, 30).b, 255);  // only the outer clip held the second fill
    c.fill(everything, kRed);
    EXPECT_EQ(pixelAt(c, 30, 30).r, 255);
}

TEST(CanvasTest, AFadeIntoATransparentStopKeepsItsColour) {
    Canvas c(40, 4);
    c.fill(Path::rect(0, 0, 40, 4),
           Paint::linear({0, 0}, {40, 0}, {{0, kRed}, {1, kBlue.withAlpha(0)}}));
    Pixel middle = pixelAt(c, 20, 2);
    // Halfway, the clear blue stop adds neither colour nor alpha, so the result is pure red at
    // half alpha. Mixing the plain channels would give purple, with red and blue near 128.
    EXPECT_NEAR(middle.a, 128, 4);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.b, 0);
}

TEST(CanvasTest, PixelsKeepTheirColourAndCropsReachingOutsideAreClear) {
    Canvas c(8, 8);
    EXPECT_EQ(c.contentBounds().x1, 0);
    c.fillPixels(
        [](int x, int) { return x < 4 ? Color(1.0f, 0.5f, 0.0f, 0.5f) : Color(0, 0, 0, 0); });
    Pixel half = pixelAt(c, 1, 1);
    EXPECT_NEAR(half.r, 255, 2);
    EXPECT_NEAR(half.g, 128, 2);
    EXPECT_EQ(half.a, 128);
    Canvas::Bounds b = c.contentBounds();
    EXPECT_EQ(b.x0, 0);
    EXPECT_EQ(b.x1, 4);
    EXPECT_EQ(b.y1, 8);
    // The crop starts at -2, so its pixel (2, 2) is the canvas's (0, 0). Its (0, 0) lies outside
    // the canvas, and its (7, 7) is (5, 5), on the half that was left clear.
    Canvas crop = c.cropped({-2, -2, 6, 6});
    EXPECT_EQ(crop.width(), 8);
    EXPECT_EQ(pixelAt(crop, 0, 0).a, 0);
    EXPECT_EQ(pixelAt(crop, 2, 2).a, 128);
    EXPECT_EQ(pixelAt(crop, 7, 7).a, 0);
}

TEST(CanvasTest, DrawingThatCannotWorkThrowsInsteadOfDrawingNothing) {
    EXPECT_THROW(Canvas(0, 10), std::invalid_argument);
    Canvas unmatched(4, 4);
    EXPECT_THROW(unmatched.restore(), std::runtime_error);
    Canvas flattened(4, 4);
    // A scale of zero flattens everything drawn afterwards, so the call itself has to throw.
    EXPECT_THROW(flattened.scale(0.0f), std::runtime_error);
}

}  // namespace
}  // namespace assetgen
