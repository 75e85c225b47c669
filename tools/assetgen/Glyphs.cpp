/*
 * Draws named pictograms from simple paths in a unit square centred on the origin. drawGlyph()
 * matches the name and calls a helper or builds the shape in place; the caller has already set the
 * transform that gives it size and position. Ink goes down first and the coloured face over it, so
 * the order of calls decides which part hides another. The outline width is in the same units as
 * the coordinates, so it scales with the glyph.
 */
#include "tools/assetgen/Glyphs.h"

#include <stdexcept>

#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

const Color kGlyph = palette::white;

// A line drawn as a white pen stroke inside an ink one.
void inkStroke(Canvas& c, const Path& path, float width, float outline,
               LineCap cap = LineCap::Round) {
    // The pen grows by one outline on each side: width 0.24 with outline 0.125 makes an ink stroke
    // of 0.49. With butt caps both strokes stop at the same place, so the ends get no ink edge;
    // round caps carry the ink around them.
    c.stroke(path, width + outline * 2.0f, palette::ink, cap);
    c.stroke(path, width, kGlyph, cap);
}

void shape(Canvas& c, const Path& path, float outline) {
    c.fillOutlined(path, kGlyph, palette::ink, outline);
}

// A circular arrow around the centre from angle `from` to `to` (radians, y down), with its head
// at `to`.
void turnArrow(Canvas& c, float radius, float from, float to, float outline) {
    Path arc;
    arc.arc({0, 0}, {radius, radius}, from, to);
    // Flat ends keep the shaft from poking past the arrow head, which is drawn over its end.
    inkStroke(c, arc, 0.24f, outline, LineCap::Butt);
    // With y down, growing angles run clockwise on screen. perpendicular() points that way, so the
    // sign flips the head for an arrow whose angle falls.
    float direction = to > from ? 1.0f : -1.0f;
    Vec2 tip = polar(radius, to);
    Vec2 along = perpendicular(normalized(tip)) * direction;  // direction of travel
    Vec2 out = normalized(tip);
    // The base spans 0.3 to either side of the ring's centre line, and the point lies 0.38 further
    // along the tangent.
    Path head = Path::polygon({tip + out * 0.3f, tip + along * 0.38f, tip - out * 0.3f});
    shape(c, head, outline);
}

void pedal(Canvas& c, float width, float height, float outline) {
    // The plate sits 0.1 above centre to make room for the stem: at height 1.5 it runs from -0.85
    // to 0.65, and the stem starts at 0.63, so the two overlap slightly.
    Path plate = Path::roundedRect(-width * 0.5f, -height * 0.5f - 0.1f, width, height, 0.14f);
    shape(c, plate, outline);
    // Grooves 0.2 apart: height 1.5 takes y from -0.6 to 0.4, six grooves, and stops short of the
    // plate's lower edge.
    for (float y = -height * 0.5f + 0.15f; y < height * 0.5f - 0.2f; y += 0.2f) {
        c.fillInside(plate, Path::rect(-width * 0.5f + 0.14f, y - 0.1f, width - 0.28f, 0.07f),
                     palette::ink.withAlpha(0.35f));
    }
    shape(c, Path::roundedRect(-0.12f, height * 0.5f - 0.12f, 0.24f, 0.3f, 0.06f), outline);
}

// The cone ends at x = 0.05, which leaves the right side free for the waves or the cross that
// drawGlyph() adds.
void speaker(Canvas& c, float outline) {
    shape(c,
          Path::polygon({{-0.85f, -0.3f},
                         {-0.45f, -0.3f},
                         {0.05f, -0.72f},
                         {0.05f, 0.72f},
                         {-0.45f, 0.3f},
                         {-0.85f, 0.3f}}),
          outline);
}

void gear(Canvas& c, float outline) {
    Path teeth;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 2; ++i) {
        // Sixteen steps of 22.5 degrees alternate between tip radius 0.86 and gap radius 0.64.
        // Trimming 0.06 radians from both ends of a step slopes the flanks between them.
        float a0 = kPi * static_cast<float>(i) / kTeeth;
        float a1 = kPi * static_cast<float>(i + 1) / kTeeth;
        float r = i % 2 == 0 ? 0.86f : 0.64f;
        teeth.lineTo(polar(r, a0 + 0.06f)).lineTo(polar(r, a1 - 0.06f));
    }
    teeth.close();
    // The hole is a second contour in the same path. The even-odd fill below leaves it open
    // whichever way the circle runs, which is why this does not use fillOutlined() with its
    // non-zero rule. The stroke also inks the hole's rim.
    teeth.append(Path::circle({0, 0}, 0.28f));
    c.stroke(teeth, outline * 2.0f, palette::ink);
    c.fill(teeth, kGlyph, Blend::Over, FillRule::EvenOdd);
}

void padlock(Canvas& c, float outline) {
    Path shackle;
    shackle.moveTo({-0.42f, -0.05f}).lineTo({-0.42f, -0.38f});
    shackle.arc({0, -0.38f}, {0.42f, 0.42f}, kPi, 2.0f * kPi).lineTo({0.42f, -0.05f});
    // The legs end at y = -0.05, below the body's top at -0.12, so the body drawn next hides their
    // flat ends.
    inkStroke(c, shackle, 0.2f, outline, LineCap::Butt);
    Path body = Path::roundedRect(-0.68f, -0.12f, 1.36f, 1.0f, 0.16f);
    c.fillOutlined(body, palette::gold, palette::ink, outline);
    c.fillInside(body, Path::rect(-0.8f, 0.5f, 1.6f, 0.5f), palette::goldDark);
    Path keyhole = Path::circle({0, 0.26f}, 0.13f);
    keyhole.append(Path::polygon({{-0.07f, 0.3f}, {0.07f, 0.3f}, {0.1f, 0.62f}, {-0.1f, 0.62f}}));
    c.fill(keyhole, palette::ink);
}

void coin(Canvas& c, float outline) {
    Path disc = Path::circle({0, 0}, 0.9f);
    c.fillOutlined(disc, palette::goldDark, palette::ink, outline);
    // A smaller disc over the dark one leaves a rim 0.2 wide. The star reuses the rim colour to
    // look struck into the face.
    c.fill(Path::circle({0, 0}, 0.7f), palette::gold);
    c.fill(Path::star({0, 0.03f}, 0.45f, 0.2f, 5, 0.0f), palette::goldDark);
    c.fillInside(disc,
                 Path::polygon({{-0.9f, -0.2f}, {-0.2f, -0.9f}, {0.05f, -0.9f}, {-0.9f, 0.05f}}),
                 palette::white.withAlpha(0.45f));
}

void fuelCan(Canvas& c, float outline) {
    Path can;
    can.moveTo({-0.6f, -0.5f}).lineTo({0.25f, -0.5f}).lineTo({0.6f, -0.15f});
    can.lineTo({0.6f, 0.85f}).lineTo({-0.6f, 0.85f}).close();
    // The cap ends at -0.57 and the can starts at -0.5. The can is drawn second, and the ink
    // outlines close the gap once they are wide enough, as at 0.095.
    shape(c, Path::roundedRect(-0.45f, -0.85f, 0.6f, 0.28f, 0.1f), outline);
    c.fillOutlined(can, palette::red, palette::ink, outline);
    c.fillInside(can, Path::rect(-0.7f, 0.55f, 1.4f, 0.4f), palette::red.shade(-0.2f));
    Path drop;
    drop.moveTo({0.0f, -0.2f}).quadTo({0.2f, 0.1f}, {0.2f, 0.3f});
    // From angle 0 to pi the arc passes through the bottom, since y points down, and joins the two
    // curved sides that meet at the top.
    drop.arc({0.0f, 0.3f}, {0.2f, 0.2f}, 0.0f, kPi).quadTo({-0.2f, 0.1f}, {0.0f, -0.2f}).close();
    c.fill(drop, palette::white);
}

// The face colour is a parameter so the earned and the empty star share one shape; the shaded
// lower part is derived from it.
void star(Canvas& c, float outline, Color face) {
    Path s = Path::star({0, 0.06f}, 0.95f, 0.42f, 5, 0.0f);
    c.fillOutlined(s, face, palette::ink, outline);
    c.fillInside(s, Path::rect(-1.0f, 0.3f, 2.0f, 1.0f), face.shade(-0.15f));
}

// A medal on its ribbon: the face, a darker rim and a star struck into it.
void medal(Canvas& c, float outline, Color face, Color rim) {
    const Path ribbonLeft =
        Path::polygon({{-0.55f, -0.95f}, {-0.2f, -0.95f}, {0.15f, -0.15f}, {-0.2f, -0.15f}});
    const Path ribbonRight =
        Path::polygon({{0.55f, -0.95f}, {0.2f, -0.95f}, {-0.15f, -0.15f}, {0.2f, -0.15f}});
    // Ribbons come before the disc: their lower ends at y = -0.15 lie inside the disc, whose top
    // is at -0.32, so it covers them.
    c.fillOutlined(ribbonLeft, palette::uiBlue, palette::ink, outline);
    c.fillOutlined(ribbonRight, palette::red, palette::ink, outline);
    const Path disc = Path::circle({0, 0.3f}, 0.62f);
    c.fillOutlined(disc, rim, palette::ink, outline);
    c.fill(Path::circle({0, 0.3f}, 0.47f), face);
    c.fill(Path::star({0, 0.32f}, 0.3f, 0.13f, 5, 0.0f), rim);
    c.fillInside(disc,
                 Path::polygon({{-0.62f, 0.1f}, {-0.2f, -0.32f}, {0.0f, -0.32f}, {-0.62f, 0.3f}}),
                 palette::white.withAlpha(0.5f));
}

// A ghost: a round head over a body whose hem waves, and two eyes.
void ghost(Canvas& c, float outline) {
    Path body;
    body.moveTo({-0.62f, 0.75f}).lineTo({-0.62f, -0.1f});
    body.arc({0, -0.1f}, {0.62f, 0.62f}, kPi, 2.0f * kPi).lineTo({0.62f, 0.75f});
    // The hem runs right to left in three waves, each an upward and a downward curve. Three steps
    // of 0.413 cover the width of 1.24 to within 0.001, and close() takes up the rest.
    for (int k = 0; k < 3; ++k) {
        const float right = 0.62f - 0.413f * static_cast<float>(k);
        body.quadTo({right - 0.1f, 0.5f}, {right - 0.206f, 0.75f});
        body.quadTo({right - 0.31f, 0.95f}, {right - 0.413f, 0.75f});
    }
    body.close();
    c.fillOutlined(body, palette::white, palette::ink, outline);
    c.fill(Path::ellipse({-0.22f, -0.12f}, {0.11f, 0.16f}), palette::ink);
    c.fill(Path::ellipse({0.22f, -0.12f}, {0.11f, 0.16f}), palette::ink);
}

}  // namespace

// A hand pointing down at what it shows, its index finger out and the others curled.
void pointingHand(Canvas& c, float outline) {
    // Palm, fingers, thumb and wrist are overlapping contours of one path, so fillOutlined() draws
    // a single outline around the union and no ink between the parts.
    Path hand = Path::roundedRect(-0.5f, -0.55f, 0.95f, 0.75f, 0.28f);
    hand.append(Path::roundedRect(-0.1f, -0.05f, 0.3f, 0.95f, 0.15f));
    for (int k = 0; k < 3; ++k)
        hand.append(Path::circle({-0.36f + 0.22f * static_cast<float>(k) + 0.34f, 0.22f}, 0.14f));
    hand.append(Path::roundedRect(-0.78f, -0.3f, 0.42f, 0.24f, 0.12f));
    hand.append(Path::roundedRect(-0.42f, -0.95f, 0.8f, 0.46f, 0.1f));
    c.fillOutlined(hand, palette::skin, palette::ink, outline);
    // The cuff is 0.02 larger than the wrist at the sides and top, so it also covers a sliver of
    // the outline there.
    c.fill(Path::roundedRect(-0.44f, -0.97f, 0.84f, 0.22f, 0.08f), palette::uiBlue);
}

void drawGlyph(Canvas& c, const std::string& name, float outline) {
    if (name == "gas") {
        pedal(c, 0.7f, 1.5f, outline);
    } else if (name == "brake") {
        pedal(c, 1.3f, 0.95f, outline);
    } else if (name == "lean_back") {
        // Falling angles: the arrow starts at the right, goes anticlockwise over the top and ends
        // at the left.
        turnArrow(c, 0.6f, degrees(10), degrees(-200), outline);
    } else if (name == "lean_forward") {
        // The end is written as 380 rather than 20 degrees so that it exceeds the start and the
        // arrow runs clockwise over the top.
        turnArrow(c, 0.6f, degrees(170), degrees(380), outline);
    } else if (name == "pause") {
        shape(c, Path::roundedRect(-0.55f, -0.7f, 0.38f, 1.4f, 0.1f), outline);
        shape(c, Path::roundedRect(0.17f, -0.7f, 0.38f, 1.4f, 0.1f), outline);
    } else if (name == "play") {
        shape(c, Path::polygon({{-0.45f, -0.75f}, {0.75f, 0.0f}, {-0.45f, 0.75f}}), outline);
    } else if (name == "home") {
        Path house = Path::polygon({{-0.85f, -0.05f},
                                    {0.0f, -0.85f},
                                    {0.85f, -0.05f},
                                    {0.6f, -0.05f},
                                    {0.6f, 0.75f},
                                    {-0.6f, 0.75f},
                                    {-0.6f, -0.05f}});
        shape(c, house, outline);
        // The door reaches y = 0.75, the bottom of the house, so it merges with the ink line
        // there.
        c.fill(Path::roundedRect(-0.18f, 0.2f, 0.36f, 0.55f, 0.06f), palette::ink);
    } else if (name == "restart") {
        // A clockwise sweep of 290 degrees, which leaves a gap of 70 at the top.
        turnArrow(c, 0.6f, degrees(-60), degrees(230), outline);
    } else if (name == "next") {
        shape(c, Path::polygon({{-0.65f, -0.7f}, {0.35f, 0.0f}, {-0.65f, 0.7f}}), outline);
        shape(c, Path::roundedRect(0.4f, -0.7f, 0.28f, 1.4f, 0.08f), outline);
    } else if (name == "back") {
        shape(c,
              Path::polygon({{-0.8f, 0.0f},
                             {-0.05f, -0.72f},
                             {-0.05f, -0.3f},
                             {0.8f, -0.3f},
                             {0.8f, 0.3f},
                             {-0.05f, 0.3f},
                             {-0.05f, 0.72f}}),
              outline);
    } else if (name == "arrow_left" || name == "arrow_right") {
        // A chevron: browsing through a list, unlike the shafted arrow of "back".
        const float side = name == "arrow_left" ? -1.0f : 1.0f;
        Path chevron;
        // `side` mirrors the x coordinates, so the point lies at 0.35 for the right arrow and
        // -0.35 for the left.
        chevron.moveTo({-0.25f * side, -0.62f})
            .lineTo({0.35f * side, 0.0f})
            .lineTo({-0.25f * side, 0.62f});
        inkStroke(c, chevron, 0.34f, outline);
    } else if (name == "close") {
        // Both bars are in one path so that all the ink is laid before the white; stroked one by
        // one, the second bar's ink would cut through the first.
        Path cross;
        cross.moveTo({-0.5f, -0.5f})
            .lineTo({0.5f, 0.5f})
            .moveTo({0.5f, -0.5f})
            .lineTo({-0.5f, 0.5f});
        inkStroke(c, cross, 0.3f, outline);
    } else if (name == "settings") {
        gear(c, outline);
    } else if (name == "sound_on") {
        speaker(c, outline);
        // Both waves are quarter circles around the middle of the cone's mouth; the larger reaches
        // x = 0.77 before its pen width.
        for (float r : {0.42f, 0.72f}) {
            Path wave;
            wave.arc({0.05f, 0}, {r, r}, degrees(-45), degrees(45));
            inkStroke(c, wave, 0.14f, outline);
        }
    } else if (name == "sound_off") {
        speaker(c, outline);
        Path cross;
        cross.moveTo({0.35f, -0.3f})
            .lineTo({0.85f, 0.3f})
            .moveTo({0.85f, -0.3f})
            .lineTo({0.35f, 0.3f});
        c.stroke(cross, 0.16f + outline * 2.0f, palette::ink);
        c.stroke(cross, 0.16f, palette::white);
    } else if (name == "buy") {
        Path cart;
        cart.moveTo({-0.9f, -0.65f}).lineTo({-0.6f, -0.65f}).lineTo({-0.35f, 0.35f});
        cart.lineTo({0.6f, 0.35f});
        inkStroke(c, cart, 0.14f, outline);
        shape(c, Path::polygon({{-0.55f, -0.4f}, {0.85f, -0.4f}, {0.65f, 0.15f}, {-0.4f, 0.15f}}),
              outline);
        shape(c, Path::circle({-0.25f, 0.65f}, 0.15f), outline);
        shape(c, Path::circle({0.5f, 0.65f}, 0.15f), outline);
    } else if (name == "video") {
        shape(c, Path::roundedRect(-0.85f, -0.5f, 1.15f, 1.0f, 0.16f), outline);
        shape(c, Path::polygon({{0.35f, -0.1f}, {0.85f, -0.45f}, {0.85f, 0.45f}, {0.35f, 0.1f}}),
              outline);
        c.fill(Path::polygon({{-0.45f, -0.25f}, {0.0f, 0.0f}, {-0.45f, 0.25f}}), palette::ink);
    } else if (name == "coin") {
        coin(c, outline);
    } else if (name == "fuel") {
        fuelCan(c, outline);
    } else if (name == "lock") {
        padlock(c, outline);
    } else if (name == "star") {
        star(c, outline, palette::gold);
    } else if (name == "hand") {
        pointingHand(c, outline);
    } else if (name == "star_empty") {
        star(c, outline, palette::uiGrey);
    } else if (name == "medal_gold") {
        medal(c, outline, palette::gold, palette::goldDark);
    } else if (name == "medal_silver") {
        medal(c, outline, palette::silver, palette::silverDark);
    } else if (name == "medal_bronze") {
        medal(c, outline, palette::bronze, palette::bronzeDark);
    } else if (name == "ghost" || name == "ghost_on" || name == "ghost_off") {
        // The three names share one drawing; the buttons tell on from off by the colour of their
        // face.
        ghost(c, outline);
    } else if (name == "replay") {
        // A reel of film turning back: the run played again.
        turnArrow(c, 0.7f, degrees(-40), degrees(250), outline);
        shape(c, Path::polygon({{-0.22f, -0.34f}, {0.34f, 0.0f}, {-0.22f, 0.34f}}), outline);
    } else {
        // A misspelt name stops the caller here rather than leaving an empty picture.
        throw std::invalid_argument("no glyph named '" + name + "'");
    }
}

}  // namespace assetgen
