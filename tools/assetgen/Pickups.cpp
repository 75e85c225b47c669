/*
 * Draws the two coins and the fuel can around the origin in world sprite units and writes each
 * with the manifest from drawWorldSprite. Both coins go through drawCoin and differ only in their
 * CoinLook. Shapes are painted back to front, so the order of the calls decides what covers what.
 */
#include "tools/assetgen/Pickups.h"

#include <string>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/StrokeFont.h"
#include "tools/assetgen/WorldSprite.h"

namespace assetgen {

namespace {

constexpr float kLine = 0.025f;

struct CoinLook {
    // Drawn on the face, used in the file name and parsed by std::stoi for the manifest, so it
    // must be a number.
    const char* value;
    float radius;
    Color face;
    Color rim;
    int studs;  // raised dots around the rim; the bigger coin gets them
};

void drawCoin(Canvas& c, const CoinLook& look) {
    float r = look.radius;
    Path disc = Path::circle({0, 0}, r);
    c.fillOutlined(disc, look.rim, palette::ink, kLine);
    // The face stops at 0.8 of the radius, leaving the rim visible as a ring.
    c.fill(Path::circle({0, 0}, r * 0.8f), look.face);
    c.stroke(Path::circle({0, 0}, r * 0.8f), kLine * 0.8f, look.rim.shade(-0.25f));
    for (int i = 0; i < look.studs; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(look.studs);
        // Centred at 0.9 of the radius, the middle of that ring; 16 studs sit 22.5 degrees apart.
        c.fill(Path::circle(polar(r * 0.9f, a), r * 0.045f), look.face.shade(0.5f));
    }
    float cap = r * 0.72f, weight = r * 0.2f;
    // Measured with the same cap height and weight as the layout, or the digits would be off
    // centre.
    float width = StrokeFont::width(look.value, cap, weight);
    Path digits = StrokeFont::layout(look.value, cap, weight);
    c.save();
    // The digits are stroked twice: a dark copy shifted slightly right and down, then the light
    // one on top, which makes them look raised.
    c.translate(-width * 0.5f + r * 0.03f, -cap * 0.5f + r * 0.04f);
    c.stroke(digits, weight, look.rim.shade(-0.35f));
    c.restore();
    c.save();
    c.translate(-width * 0.5f, -cap * 0.5f);
    c.stroke(digits, weight, look.face.shade(0.55f));
    c.restore();
    // A glint across the upper left.
    c.fillInside(
        disc, Path::polygon({{-r, -r * 0.2f}, {-r * 0.2f, -r}, {r * 0.05f, -r}, {-r, r * 0.05f}}),
        palette::white.withAlpha(0.45f));
}

void drawFuelCan(Canvas& c) {
    const Color red = palette::red;
    // Handle and spout come before the can, so its body covers the places where they join.
    Path handle = Path::roundedRect(-0.2f, -0.44f, 0.3f, 0.14f, 0.05f);
    c.fillOutlined(handle, red.shade(-0.15f), palette::ink, kLine);
    c.fill(Path::roundedRect(-0.15f, -0.41f, 0.2f, 0.06f, 0.03f), palette::ink);
    c.save();
    // Moving before rotating turns the spout about its own origin instead of the can's.
    c.translate(0.2f, -0.35f);
    c.rotate(degrees(30));
    c.fillOutlined(Path::roundedRect(-0.05f, -0.08f, 0.1f, 0.14f, 0.02f), palette::rubber,
                   palette::ink, kLine);
    c.restore();
    Path can;
    can.moveTo({-0.27f, -0.3f}).lineTo({0.12f, -0.3f}).lineTo({0.27f, -0.16f});
    can.lineTo({0.27f, 0.36f}).lineTo({-0.27f, 0.36f}).close();
    c.fillOutlined(can, red, palette::ink, kLine);
    // The bands reach past the can's edges and are clipped to it, so they follow its outline.
    c.fillInside(can, Path::rect(-0.3f, 0.2f, 0.6f, 0.2f), red.shade(-0.2f));
    c.fillInside(can, Path::rect(-0.3f, -0.32f, 0.07f, 0.7f), red.shade(0.25f));
    Path emboss;
    // The second moveTo starts a separate contour, so no line joins the two diagonals. They cross
    // at (0, 0.04), where the yellow disc is centred.
    emboss.moveTo({-0.17f, -0.18f})
        .lineTo({0.17f, 0.26f})
        .moveTo({0.17f, -0.18f})
        .lineTo({-0.17f, 0.26f});
    c.stroke(emboss, 0.05f, red.shade(-0.25f));
    c.stroke(Path::roundedRect(-0.2f, -0.21f, 0.4f, 0.5f, 0.04f), 0.02f, red.shade(-0.25f));
    c.fillOutlined(Path::circle({0.0f, 0.04f}, 0.12f), palette::yellow, palette::ink, kLine * 0.8f);
    Path drop;
    // Runs from the tip down the right side, round the bottom by a half circle, and back up the
    // left.
    drop.moveTo({0.0f, -0.04f}).quadTo({0.07f, 0.04f}, {0.06f, 0.08f});
    drop.arc({0.0f, 0.075f}, {0.06f, 0.06f}, 0.0f, kPi)
        .quadTo({-0.07f, 0.04f}, {0.0f, -0.04f})
        .close();
    c.fill(drop, palette::ink);
}

}  // namespace

void generatePickups(AssetWriter& writer) {
    const CoinLook coin25{"25", 0.28f, palette::silver, palette::silverDark, 0};
    const CoinLook coin50{"50", 0.36f, palette::gold, palette::goldDark, 16};
    for (const CoinLook* look : {&coin25, &coin50}) {
        WorldSprite coin = drawWorldSprite(0.6f, [&](Canvas& c) { drawCoin(c, *look); });
        coin.manifest["value"] = std::stoi(look->value);
        writer.image(std::string("sprites/pickups/coin") + look->value + ".png", coin.canvas,
                     coin.manifest);
    }
    WorldSprite fuel = drawWorldSprite(0.6f, drawFuelCan);
    writer.image("sprites/pickups/fuel.png", fuel.canvas, fuel.manifest);
}

}  // namespace assetgen
