/*
 * Draws the interface sprites and hands them to the writer with their output paths. Round buttons
 * and icons place a pictogram from drawGlyph() on a fresh canvas, while panels and bars come from
 * sliceBox(). Stretchable boxes carry slice insets as metadata, and the progress marker carries a
 * pivot. Sizes are in pixels, so outline widths are divided by the glyph scale before they reach
 * drawGlyph().
 */
#include "tools/assetgen/Interface.h"

#include <string>

#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

constexpr float kOutline = 5.0f;  // pixels
constexpr float kLip = 8.0f;      // depth of the darker edge under a raised face

struct ButtonLook {
    const char* name;
    Color face;
};

// A raised disc: the darker lip shows below the face, a highlight sits on its upper half.
Canvas roundButton(const ButtonLook& look) {
    constexpr int kSize = 160;
    constexpr float kRadius = 68.0f;
    // Raised by half the lip so face and lip together are centred: the face is centred at y = 76
    // and the lip at 84, and with the outline they span 3 to 157 of 160.
    const Vec2 centre{kSize * 0.5f, kSize * 0.5f - kLip * 0.5f};
    Canvas c(kSize, kSize);
    Path lip = Path::circle(centre + Vec2{0, kLip}, kRadius);
    Path face = Path::circle(centre, kRadius);
    Path both = lip;
    both.append(face);
    // One stroke around both discs, before either fill, gives a shared outline with no ink line
    // between face and lip.
    c.stroke(both, kOutline * 2.0f, palette::ink);
    c.fill(lip, look.face.shade(-0.3f));
    c.fill(face, look.face);
    c.fillInside(
        face, Path::ellipse(centre + Vec2{0, -kRadius * 0.55f}, {kRadius * 0.7f, kRadius * 0.35f}),
        palette::highlight);
    c.save();
    c.translate(centre.x, centre.y);
    // One glyph unit becomes 40 pixels, so the outline of 5 / 40 = 0.125 units comes out 5 pixels
    // wide.
    c.scale(40.0f);
    drawGlyph(c, look.name, kOutline / 40.0f);
    c.restore();
    return c;
}

Canvas icon(const std::string& name) {
    constexpr int kSize = 96;
    Canvas c(kSize, kSize);
    c.translate(kSize * 0.5f, kSize * 0.5f);
    // The glyph square spans 84 of the 96 pixels, leaving 6 on each side for its 4 pixel outline.
    c.scale(42.0f);
    drawGlyph(c, name, 4.0f / 42.0f);
    return c;
}

// A rounded box to be stretched by nine-slice: the corners (and the lip under the face, if any)
// sit inside the insets.
Canvas sliceBox(int width, int height, float radius, Color face, Color edge, float lip,
                bool highlight) {
    Canvas c(width, height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // Half the stroke lies outside the path, so 2.5 + 1 keeps one clear pixel at the edge.
    float inset = kOutline * 0.5f + 1.0f;
    Path body = Path::roundedRect(inset, inset, w - 2 * inset, h - 2 * inset - lip, radius);
    // Same box moved down by the lip: with height 192 and lip 10 the face spans 3.5 to 178.5 and
    // this one 13.5 to 188.5. With lip 0 they coincide and the face hides it.
    Path under = Path::roundedRect(inset, inset + lip, w - 2 * inset, h - 2 * inset - lip, radius);
    Path both = under;
    both.append(body);
    c.stroke(both, kOutline, palette::ink);
    c.fill(under, edge);
    c.fill(body, face);
    if (highlight) {
        c.fillInside(body, Path::rect(0, 0, w, (h - lip) * 0.3f), palette::highlight);
    }
    return c;
}

nlohmann::ordered_json slice(int inset) {
    // The doubled braces make a JSON object with one key; the four insets are equal.
    return {{"slice", {inset, inset, inset, inset}}};
}

}  // namespace

void generateInterface(AssetWriter& writer) {
    // Each name is both the glyph looked up by drawGlyph() and the file name, so a new entry needs
    // a matching glyph.
    const ButtonLook buttons[] = {
        {"gas", palette::uiGreen},        {"brake", palette::uiRed},
        {"lean_back", palette::uiBlue},   {"lean_forward", palette::uiBlue},
        {"pause", palette::uiOrange},     {"play", palette::uiGreen},
        {"home", palette::uiBlue},        {"restart", palette::uiOrange},
        {"next", palette::uiGreen},       {"back", palette::uiBlue},
        {"settings", palette::purple},    {"sound_on", palette::uiGreen},
        {"sound_off", palette::uiGrey},   {"buy", palette::uiGreen},
        {"video", palette::pink},         {"close", palette::uiRed},
        {"arrow_left", palette::uiGreen}, {"arrow_right", palette::uiGreen},
        {"replay", palette::purple},      {"ghost_on", palette::uiBlue},
        {"ghost_off", palette::uiGrey},
    };
    for (const ButtonLook& b : buttons) {
        writer.image(std::string("sprites/ui/buttons/") + b.name + ".png", roundButton(b));
    }
    for (const char* name : {"coin", "fuel", "lock", "star", "star_empty", "hand", "medal_gold",
                             "medal_silver", "medal_bronze", "ghost"}) {
        writer.image(std::string("sprites/ui/icons/") + name + ".png", icon(name));
    }
    writer.image("sprites/ui/panels/panel.png",
                 sliceBox(192, 192, 36, palette::panel, palette::panelEdge, 10, false), slice(56));
    writer.image("sprites/ui/panels/panel_dark.png",
                 sliceBox(192, 192, 36, palette::navy.withAlpha(0.9f),
                          palette::navy.shade(-0.35f).withAlpha(0.9f), 10, false),
                 slice(56));
    for (auto [name, color] :
         {std::pair{"green", palette::uiGreen}, std::pair{"blue", palette::uiBlue},
          std::pair{"orange", palette::uiOrange}}) {
        // Here 3.5 + 28 + 8 = 39.5 fits the inset of 40, and the highlight ends at 26.4, inside
        // the unstretched top.
        writer.image(std::string("sprites/ui/panels/button_") + name + ".png",
                     sliceBox(192, 96, 28, color, color.shade(-0.3f), kLip, true), slice(40));
    }
    writer.image("sprites/ui/panels/bar_back.png",
                 sliceBox(96, 40, 16, palette::ink.shade(0.25f), palette::ink, 0, false),
                 slice(18));
    writer.image("sprites/ui/panels/bar_fill.png",
                 sliceBox(96, 40, 16, palette::uiGreen, palette::uiGreen, 0, true), slice(18));

    Canvas marker(48, 60);
    Path pin;
    // The arc runs clockwise over the top from lower left to lower right, 260 degrees, and the
    // lines then meet at the tip (24, 56).
    pin.arc({24, 22}, {18, 18}, degrees(140), degrees(400)).lineTo({24, 56}).close();
    marker.fillOutlined(pin, palette::uiRed, palette::ink, 3.0f);
    marker.fill(Path::circle({24, 22}, 7), palette::white);
    // The pivot is the tip of the pin as a fraction of the image: 24 / 48 and 56 / 60.
    writer.image("sprites/ui/progress_marker.png", marker, {{"pivot", {0.5, 56.0 / 60.0}}});
}

}  // namespace assetgen
