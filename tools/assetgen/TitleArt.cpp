/*
 * Paints the title picture and four square promotion pictures and hands them to the writer. The
 * title lays down a hill and trail first, then calls titleLine for its two lines of lettering.
 * promoCard supplies the sky, the clip and the border around a scene callback, which paints in the
 * coordinates of a 512-pixel canvas. Later calls cover earlier ones, so the order of the drawing
 * calls decides what stands in front.
 */
#include "tools/assetgen/TitleArt.h"

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Scenery.h"
#include "tools/assetgen/StrokeFont.h"

namespace assetgen {

namespace {

// One line of chunky lettering: a deep ink rim, a drop shadow and a warm gradient face.
void titleLine(Canvas& c, const char* text, Vec2 centre, float cap, Color top, Color bottom) {
    float weight = cap * 0.3f;
    Path letters = StrokeFont::layout(text, cap, weight);
    float width = StrokeFont::width(text, cap, weight);
    c.save();
    c.translate(centre.x - width * 0.5f, centre.y - cap * 0.5f);
    // The extra width is shared by both sides of the stroke, so the rim is 0.11 of cap: at cap 130
    // the face is 39 wide, the ink 67.6, and 14.3 pixels of rim show on each side.
    c.stroke(letters, weight + cap * 0.22f, palette::ink);
    // The nested save confines the downward shift to the shadow; the face must be stroked after
    // the restore, or it would sit low in its rim.
    c.save();
    c.translate(0, cap * 0.08f);
    c.stroke(letters, weight + cap * 0.22f, palette::ink);
    c.restore();
    c.stroke(letters, weight, Paint::vertical(0, cap, {{0.0f, top}, {1.0f, bottom}}));
    c.restore();
}

Canvas title() {
    Canvas c(1024, 420);
    // A hill with a winding trail under the name.
    Path hill;
    hill.moveTo({60, 380}).quadTo({300, 250}, {520, 330}).quadTo({760, 400}, {964, 300});
    hill.lineTo({964, 400}).lineTo({60, 400}).close();
    c.fillOutlined(hill, palette::grass, palette::ink, 6.0f);
    // The rectangle reaches y = 430 but is cut to the hill, which ends at y = 400.
    c.fillInside(hill, Path::rect(0, 370, 1024, 60), palette::grassDark);
    Path trail;
    // These points follow the hill's crest 12 to 20 pixels lower, so a change to the hill's curve
    // needs the same change here.
    trail.moveTo({80, 392}).quadTo({300, 270}, {520, 348}).quadTo({760, 420}, {950, 318});
    c.stroke(trail, 14, palette::dirt);
    c.stroke(trail, 4, palette::sand, LineCap::Round);
    titleLine(c, "TORQUE", {512, 110}, 130, palette::yellow, palette::orange);
    titleLine(c, "TRAIL", {512, 270}, 120, palette::white, palette::ice);
    return c;
}

// The rounded-square card every promotion picture sits on.
Path card() {
    // The edges lie at 8 and 504, which leaves room for the outer half of promoCard's 10-pixel
    // border inside the 512-pixel canvas.
    return Path::roundedRect(8, 8, 496, 496, 96);
}

Canvas promoCard(const std::vector<ColorStop>& sky, const std::function<void(Canvas&)>& scene) {
    Canvas c(512, 512);
    Path frame = card();
    c.fill(frame, Paint::vertical(8, 504, sky));
    c.save();
    // The clip lets scenes paint past the rounded corners. It is lifted before the border is
    // stroked, since it would otherwise cut off the border's outer half. A scene must balance its
    // own save and restore calls for this to work.
    c.clip(frame);
    scene(c);
    c.restore();
    c.stroke(frame, 10, palette::ink);
    return c;
}

// A sailing boat on rolling waves.
void sailing(Canvas& c) {
    scenery::sun(c, {380, 130}, 50, palette::lamp, palette::lamp.withAlpha(0.4f));
    Path hull;
    hull.moveTo({130, 330}).lineTo({390, 330}).lineTo({340, 390}).lineTo({170, 390}).close();
    c.fillOutlined(Path::polygon({{270, 100}, {270, 310}, {140, 310}}), palette::white,
                   palette::ink, 6);
    c.fillOutlined(Path::polygon({{285, 130}, {285, 310}, {380, 310}}), palette::red, palette::ink,
                   6);
    c.fillOutlined(Path::rect(268, 95, 12, 240), palette::woodDark, palette::ink, 4);
    // The hull comes after the mast and covers its foot, which runs down to y = 335, past the deck
    // at y = 330.
    c.fillOutlined(hull, palette::wood, palette::ink, 6);
    for (int row = 0; row < 2; ++row) {
        Path sea;
        float y = 380.0f + 50.0f * static_cast<float>(row);
        sea.moveTo({0, y});
        for (float x = 0; x < 520; x += 64) {
            // The control point 26 pixels up gives crests of 13. The first row thus peaks at y =
            // 367 and hides the bottom of the hull, which reaches y = 390.
            sea.quadTo({x + 32, y - 26}, {x + 64, y});
        }
        sea.lineTo({520, 520}).lineTo({0, 520}).close();
        c.fill(sea, row == 0 ? palette::blue : palette::navy);
    }
}

// A rocket climbing through the stars.
void rocket(Canvas& c) {
    scenery::stars(c, 512, 70, 91);
    // The stars are already down, so the turn affects just the rocket, which is drawn upright
    // around the origin and tilted as a whole.
    c.save();
    c.translate(256, 270);
    c.rotate(degrees(35));
    Path flame;
    flame.moveTo({-34, 110}).quadTo({0, 230}, {34, 110}).close();
    c.fill(flame, palette::orange);
    c.fill(Path::ellipse({0, 130}, {18, 50}), palette::yellow);
    // side mirrors one fin to both flanks. The inner edges at x = 40 lie under the body, which is
    // painted afterwards.
    for (float side : {-1.0f, 1.0f}) {
        c.fillOutlined(Path::polygon({{side * 40, 40}, {side * 90, 130}, {side * 40, 110}}),
                       palette::red, palette::ink, 6);
    }
    Path body;
    body.moveTo({0, -170}).quadTo({60, -100}, {48, 60}).lineTo({40, 115}).lineTo({-40, 115});
    body.lineTo({-48, 60}).quadTo({-60, -100}, {0, -170}).close();
    c.fillOutlined(body, palette::white, palette::ink, 6);
    c.fillInside(body, Path::rect(-70, -200, 140, 80), palette::red);
    c.fillOutlined(Path::circle({0, -30}, 28), palette::glass, palette::ink, 6);
    c.restore();
}

// Bright blocks stacked into a little tower.
void blocks(Canvas& c) {
    const Color colors[] = {palette::red,  palette::yellow, palette::green,
                            palette::blue, palette::purple, palette::orange};
    Rng rng(93);
    int i = 0;
    for (int row = 0; row < 4; ++row) {
        int count = 4 - row;
        float size = 92.0f;
        float x0 = 256.0f - size * static_cast<float>(count) * 0.5f;
        for (int col = 0; col < count; ++col) {
            // Blocks are 86 wide on a 92-pixel pitch, so two neighbours pushed 6 pixels towards
            // each other can overlap by 6.
            float x = x0 + size * static_cast<float>(col) + rng.range(-6, 6);
            float y = 420.0f - size * static_cast<float>(row + 1);
            // i runs on across rows, so the ten blocks go through the six colours and start again:
            // the third block of the second row is red, like the very first.
            Color color = colors[i++ % 6];
            Path block = Path::roundedRect(x, y, size - 6, size - 6, 16);
            c.fillOutlined(block, color, palette::ink, 6);
            c.fillInside(block, Path::rect(x, y + size * 0.6f, size, size), color.shade(-0.2f));
            c.fill(Path::circle({x + 26, y + 26}, 9), palette::white.withAlpha(0.6f));
        }
    }
    c.fill(Path::rect(0, 420, 512, 100), palette::grass);
}

// A round fish among bubbles.
void fish(Canvas& c) {
    // Bubbles go down before the fish, so those that land behind it are covered.
    Rng rng(94);
    for (int i = 0; i < 9; ++i) {
        Vec2 p{rng.range(40, 470), rng.range(40, 470)};
        c.stroke(Path::circle(p, rng.range(8, 20)), 5, palette::white.withAlpha(0.7f));
    }
    // The tail's point at x = 150 reaches inside the body, whose left end is at x = 130, so no gap
    // shows where they join.
    Path tail = Path::polygon({{150, 256}, {70, 180}, {70, 332}});
    c.fillOutlined(tail, palette::orange.shade(-0.1f), palette::ink, 6);
    Path body = Path::ellipse({280, 256}, {150, 115});
    c.fillOutlined(body, palette::orange, palette::ink, 6);
    for (float x : {230.0f, 290.0f}) {
        // The stripes are plain tall bars that get their curved ends from being cut to the body.
        c.fillInside(body, Path::rect(x, 100, 24, 320), palette::white);
    }
    c.fillOutlined(Path::circle({360, 225}, 26), palette::white, palette::ink, 5);
    c.fill(Path::circle({368, 225}, 12), palette::ink);
    c.stroke(Path::line({390, 290}, {410, 282}), 6, palette::ink);
}

}  // namespace

void generateTitleArt(AssetWriter& writer) {
    writer.image("sprites/ui/title.png", title());
    writer.image("sprites/ui/promo/promo0.png",
                 promoCard({{0.0f, Color::hex(0x5CC3F2)}, {1.0f, Color::hex(0xC9EEFF)}}, sailing));
    writer.image("sprites/ui/promo/promo1.png",
                 promoCard({{0.0f, Color::hex(0x120E3A)}, {1.0f, Color::hex(0x4A2D8A)}}, rocket));
    writer.image("sprites/ui/promo/promo2.png",
                 promoCard({{0.0f, Color::hex(0xFFE08A)}, {1.0f, Color::hex(0xFFB56B)}}, blocks));
    writer.image("sprites/ui/promo/promo3.png",
                 promoCard({{0.0f, Color::hex(0x2BB5C8)}, {1.0f, Color::hex(0x135E9A)}}, fish));
}

}  // namespace assetgen
