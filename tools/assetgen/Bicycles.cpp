/*
 * Turns a table of three bicycle designs into sprites: a frame, a wheel, a crank and an assembled
 * preview of each, handed to the AssetWriter. The part drawings read the same design record and
 * work in metres around their own pivot, the bottom bracket for frame and crank, the axle for the
 * wheel. The frame's manifest entry carries the axles and other points, so the separate parts can
 * be put together at matching places. Within a drawing, later shapes cover earlier ones, so the
 * order of calls decides which part lies in front.
 */
#include "tools/assetgen/Bicycles.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/WorldSprite.h"

namespace assetgen {

namespace {

// Ink that shows outside the edge of a tube or outlined shape, in metres; small parts use 0.6 or
// 0.7 of it.
constexpr float kLine = 0.028f;
constexpr float kReach = 1.6f;  // no part reaches further than this from its pivot

enum class FrameStyle { Cruiser, Racer, Mountain };

// Every point in metres from the bottom bracket, drawing space (y down).
struct BicycleDesign {
    std::string name;
    std::string description;
    FrameStyle style;
    // Measured to the smooth tread, as the manifest reports it; knobs stand 0.028 beyond it and
    // the ink outline further still.
    float wheelRadius;
    float tyreWidth;
    int knobs;  // 0: a slick tyre
    // Both axles lie 0.1 above the bottom bracket, so a 0.42 wheel touches the ground at y = 0.32.
    Vec2 rearAxle;
    Vec2 frontAxle;
    Vec2 seatTop;  // top of the seat tube, under the saddle
    // The saddle is placed from this point, not from seatTop, which only anchors the post and the
    // tubes.
    Vec2 hip;      // where the rider sits
    Vec2 headTop;  // top of the head tube
    Vec2 headLow;  // bottom of the head tube, where the fork starts
    Vec2 grip;     // where the hands hold
    // Has to stay below wheelRadius - 0.1, or a pedal at the bottom of its turn reaches the
    // ground.
    float crank;   // crank arm length
    Color paint;
    Color accent;
};

// Filled by position, so the values must keep the order of the struct's fields: two swapped points
// or floats would still compile.
std::vector<BicycleDesign> designs() {
    return {
        {"bike1",
         "city cruiser",
         FrameStyle::Cruiser,
         0.42f,
         0.065f,
         0,
         {-0.64f, -0.1f},
         {0.68f, -0.1f},
         {-0.17f, -0.72f},
         {-0.22f, -0.86f},
         {0.42f, -0.8f},
         {0.48f, -0.58f},
         {0.44f, -1.0f},
         0.2f,
         palette::red,
         palette::white},
        {"bike2",
         "road racer",
         FrameStyle::Racer,
         0.43f,
         0.045f,
         0,
         {-0.62f, -0.1f},
         {0.7f, -0.1f},
         {-0.18f, -0.74f},
         {-0.23f, -0.87f},
         {0.46f, -0.78f},
         {0.5f, -0.6f},
         {0.56f, -0.9f},
         0.2f,
         palette::blue,
         palette::yellow},
        {"bike3",
         "mountain bike",
         FrameStyle::Mountain,
         0.45f,
         0.085f,
         26,
         {-0.63f, -0.1f},
         {0.7f, -0.1f},
         {-0.16f, -0.66f},
         {-0.23f, -0.86f},
         {0.43f, -0.78f},
         {0.49f, -0.56f},
         {0.5f, -0.98f},
         0.2f,
         palette::lime,
         palette::orange},
    };
}

// Strokes the path twice, ink first and colour over it, so kLine of ink is left on each side: a
// 0.035 tube covers 0.091 in all. A tube drawn later paints its ink across those already there,
// which makes it read as being in front.
void tube(Canvas& c, const Path& path, float width, Color color) {
    c.stroke(path, width + kLine * 2.0f, palette::ink);
    c.stroke(path, width, color);
}

void drawSaddle(Canvas& c, const BicycleDesign& b) {
    // The post ends inside the saddle, which is drawn next and hides its upper end.
    tube(c, Path::line(b.seatTop, b.hip + Vec2{0.01f, 0.08f}), 0.035f, palette::chrome);
    Path saddle;
    // The top curve rises 0.045 above s at its middle, so the crown of the saddle lies about 0.015
    // below the hip point.
    Vec2 s = b.hip + Vec2{0.0f, 0.06f};
    saddle.moveTo(s + Vec2{-0.16f, -0.02f})
        .quadTo(s + Vec2{-0.02f, -0.07f}, s + Vec2{0.14f, -0.02f});
    saddle.lineTo(s + Vec2{0.13f, 0.02f}).quadTo(s + Vec2{-0.02f, 0.03f}, s + Vec2{-0.15f, 0.04f});
    saddle.close();
    c.fillOutlined(saddle, palette::rubber, palette::ink, kLine);
}

void drawBars(Canvas& c, const BicycleDesign& b) {
    Path stem;
    stem.moveTo(b.headTop).lineTo(b.headTop + Vec2{0.02f, -0.08f});
    if (b.style == FrameStyle::Racer) {
        // Drop bars: forward, then curling down and back to the hoods the rider holds.
        stem.lineTo(b.grip + Vec2{0.02f, -0.04f});
        stem.quadTo(b.grip + Vec2{0.12f, 0.02f}, b.grip + Vec2{0.06f, 0.1f});
        stem.lineTo(b.grip + Vec2{-0.02f, 0.1f});
    } else {
        stem.lineTo(b.grip + Vec2{-0.04f, 0.02f}).lineTo(b.grip);
    }
    tube(c, stem, 0.035f, b.style == FrameStyle::Racer ? palette::white : palette::steel);
    // Centred on the same grip point that the manifest gives, so the drawn rubber and the reported
    // hand position move together.
    c.fillOutlined(Path::roundedRect(b.grip.x - 0.05f, b.grip.y - 0.03f, 0.1f, 0.06f, 0.025f),
                   palette::rubber, palette::ink, kLine * 0.7f);
}

void drawFork(Canvas& c, const BicycleDesign& b) {
    if (b.style == FrameStyle::Mountain) {
        // Suspension fork: fat stanchions into lowers.
        Vec2 mid = b.headLow + (b.frontAxle - b.headLow) * 0.45f;
        tube(c, Path::line(b.headLow, mid), 0.05f, palette::chrome);
        // Starts where the stanchion ends, 45% of the way down, and is wider and drawn later, so
        // it covers the joint. For bike3 that point is about (0.58, -0.35).
        tube(c, Path::line(mid, b.frontAxle), 0.065f, palette::rubber);
        c.fillOutlined(Path::circle(b.frontAxle + Vec2{-0.02f, 0.0f}, 0.08f), palette::silver,
                       palette::ink, kLine * 0.7f);
        return;
    }
    Path fork;
    // The control point lies 0.2 above the axle and 0.02 behind it, so the blade bends forward and
    // comes down almost upright.
    fork.moveTo(b.headLow).quadTo(b.frontAxle + Vec2{-0.02f, -0.2f}, b.frontAxle);
    tube(c, fork, 0.035f, b.paint);
}

// The colour band is centred 0.06 outside the tyre and is 0.06 wide. On a 0.42 wheel it begins at
// 0.45, just past the tyre's own ink, which ends at 0.448. Butt caps cut ink and colour at the
// same angle, so no ink closes the two ends.
void drawFender(Canvas& c, Vec2 axle, float radius, float from, float to, Color color) {
    Path fender;
    fender.arc(axle, {radius + 0.06f, radius + 0.06f}, from, to);
    c.stroke(fender, 0.06f + kLine * 2.0f, palette::ink, LineCap::Butt);
    c.stroke(fender, 0.06f, color, LineCap::Butt);
}

// Draws from back to front: chain and cog, rear stays, saddle, fork and bars, then the main tubes
// of the style, and last the head tube. Wheels and crank are left out because they are sprites of
// their own.
void drawFrame(Canvas& c, const BicycleDesign& b) {
    const Vec2 bb{0.0f, 0.0f};
    const float main = b.style == FrameStyle::Racer ? 0.045f : 0.055f;
    // The chain runs round the chainring (drawn with the crank) to the rear cog.
    c.stroke(Path::line(bb + Vec2{0.0f, -0.11f}, b.rearAxle + Vec2{0.0f, -0.05f}), 0.02f,
             palette::rubber);
    // An offset of 0.11 lies between the chainring's tooth roots at 0.1 and tips at 0.115, and
    // 0.05 lies just inside the 0.06 cog, so the chain meets both.
    c.stroke(Path::line(bb + Vec2{0.0f, 0.11f}, b.rearAxle + Vec2{0.0f, 0.05f}), 0.02f,
             palette::rubber);
    c.fillOutlined(Path::circle(b.rearAxle, 0.06f), palette::steel, palette::ink, kLine * 0.7f);

    tube(c, Path::line(bb, b.rearAxle), 0.035f, b.paint);
    tube(c, Path::line(b.seatTop, b.rearAxle), 0.032f, b.paint);
    drawSaddle(c, b);
    drawFork(c, b);
    drawBars(c, b);
    switch (b.style) {
        case FrameStyle::Cruiser: {
            // Step-through: a sweeping down tube and a low, curved second tube.
            Path sweep;
            // These control points, like the chain guard's rectangle below, are fixed coordinates
            // that suit bike1; they do not follow when its axles or head tube are moved.
            sweep.moveTo(b.headTop + Vec2{0.0f, 0.06f})
                .cubicTo({0.1f, -0.5f}, {-0.02f, -0.25f}, bb);
            tube(c, sweep, main, b.paint);
            Path low;
            low.moveTo(b.headLow).cubicTo({0.2f, -0.2f}, {0.0f, -0.1f}, bb);
            tube(c, low, main * 0.8f, b.paint);
            tube(c, Path::line(bb, b.seatTop), main, b.paint);
            // The rear fender spans 155 degrees and the front one 130.
            drawFender(c, b.rearAxle, b.wheelRadius, degrees(-175), degrees(-20), b.accent);
            drawFender(c, b.frontAxle, b.wheelRadius, degrees(-160), degrees(-30), b.accent);
            // Chain guard over the drive side.
            c.fillOutlined(Path::roundedRect(-0.5f, -0.1f, 0.46f, 0.16f, 0.07f),
                           b.accent.withAlpha(0.95f), palette::ink, kLine);
            break;
        }
        case FrameStyle::Racer: {
            tube(c, Path::line(bb, b.headLow), main, b.paint);
            tube(c, Path::line(b.seatTop, b.headTop), main * 0.9f, b.paint);
            tube(c, Path::line(bb, b.seatTop), main, b.paint);
            // A stripe along the down tube from 35% to 75% of its length, at 0.45 of its width, so
            // paint stays visible all round it.
            c.stroke(Path::line(bb + (b.headLow - bb) * 0.35f, bb + (b.headLow - bb) * 0.75f),
                     main * 0.45f, b.accent);
            break;
        }
        case FrameStyle::Mountain: {
            tube(c, Path::line(bb, b.headLow), main * 1.2f, b.paint);
            Path top;
            // Slopes up towards the head, from y = -0.6 to -0.74 on bike3, where the racer's top
            // tube is nearly level.
            top.moveTo(b.seatTop + Vec2{0.02f, 0.06f}).lineTo(b.headTop + Vec2{0.0f, 0.04f});
            tube(c, top, main, b.paint);
            tube(c, Path::line(bb, b.seatTop), main, b.paint);
            // Disc brakes front and back.
            for (Vec2 axle : {b.rearAxle, b.frontAxle})
                c.fillOutlined(Path::circle(axle, 0.09f), palette::silver.withAlpha(0.9f),
                               palette::ink, kLine * 0.6f);
            c.stroke(Path::line(bb + (b.headLow - bb) * 0.3f, bb + (b.headLow - bb) * 0.7f),
                     main * 0.5f, b.accent);
            break;
        }
    }
    // Comes after the style's tubes so that it covers their ends at the head.
    tube(c, Path::line(b.headTop, b.headLow), 0.06f, b.paint.shade(-0.15f));
    if (b.style == FrameStyle::Cruiser)
        c.fillOutlined(Path::circle(b.headTop + Vec2{0.07f, 0.08f}, 0.045f), palette::lamp,
                       palette::ink, kLine * 0.7f);
}

void drawWheel(Canvas& c, const BicycleDesign& b) {
    const float r = b.wheelRadius;
    const float tyreInner = r - b.tyreWidth;
    Path tyre = Path::circle({0, 0}, r);
    // Knobs join the tyre's own path, so tread and knobs are filled and inked as one shape. Each
    // starts 0.01 inside the tread to leave no gap. With 0 knobs the loop is skipped, and so is
    // the division by knobs.
    for (int i = 0; i < b.knobs; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(b.knobs);
        // Half a knob's angle: its base takes 45% of the spacing, for 26 knobs about 6.2 of 13.8
        // degrees.
        float half = kPi / static_cast<float>(b.knobs) * 0.45f;
        tyre.append(
            Path::polygon({polar(r - 0.01f, a - half), polar(r + 0.028f, a - half * 0.7f),
                           polar(r + 0.028f, a + half * 0.7f), polar(r - 0.01f, a + half)}));
    }
    Path ring = Path::circle({0, 0}, tyreInner);
    c.fillOutlined(tyre, palette::rubber, palette::ink, kLine);
    // Cuts the tyre's middle out so that the background shows between the spokes. It also removes
    // whatever was drawn there before, so rim, spokes and hub must follow it.
    c.fill(ring, palette::ink, Blend::Erase);
    // Rim, spokes crossing to the hub, and the hub.
    Path rim = Path::circle({0, 0}, tyreInner);
    // Centred on the cut edge, so the rim hides the seam between tyre and hole.
    c.stroke(rim, 0.03f + kLine, palette::ink);
    c.stroke(rim, 0.03f, b.style == FrameStyle::Racer ? palette::rubber : palette::silver);
    Path spokes;
    constexpr int kSpokes = 16;
    for (int i = 0; i < kSpokes; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / kSpokes;
        // Turns the hub end by 0.28 radians, alternately each way. Spokes 0 and 1 meet the rim at
        // 0 and 0.39 but leave the hub at 0.28 and 0.11, so they cross. The hub, drawn later with
        // radius 0.04, hides the ends at 0.035.
        float lean = i % 2 == 0 ? 0.28f : -0.28f;
        spokes.moveTo(polar(0.035f, a + lean)).lineTo(polar(tyreInner - 0.015f, a));
    }
    c.stroke(spokes, 0.008f, palette::chrome, LineCap::Butt);
    c.fillOutlined(Path::circle({0, 0}, 0.04f), palette::steel, palette::ink, kLine * 0.7f);
    // A painted valve mark so the turning reads.
    c.fill(Path::circle(polar(tyreInner - 0.02f, 0.0f), 0.018f), b.accent);
}

void drawCrank(Canvas& c, const BicycleDesign& b) {
    constexpr int kTeeth = 24;
    Path ring;
    for (int i = 0; i < kTeeth * 2; ++i) {
        // Two points to a tooth, tip then root, 7.5 degrees apart, so 48 points make 24 teeth.
        float a = kPi * static_cast<float>(i) / kTeeth;
        ring.lineTo(polar(i % 2 == 0 ? 0.115f : 0.1f, a));
    }
    ring.close();
    c.fillOutlined(ring, palette::silver, palette::ink, kLine * 0.7f);
    c.fill(Path::circle({0, 0}, 0.075f), palette::ink.withAlpha(0.35f));
    c.fill(Path::star({0, 0}, 0.07f, 0.03f, 5, 0.0f), palette::steel);
    for (float side : {-1.0f, 1.0f}) {
        // The arms are drawn level and the pedals belong to the same picture, so turning the
        // sprite tilts the pedals with it.
        Vec2 end{side * b.crank, 0.0f};
        tube(c, Path::line({0, 0}, end), 0.035f, palette::chrome);
        c.fillOutlined(Path::roundedRect(end.x - 0.06f, end.y - 0.022f, 0.12f, 0.044f, 0.015f),
                       palette::rubber, palette::ink, kLine * 0.7f);
    }
    c.fillOutlined(Path::circle({0, 0}, 0.03f), palette::steel, palette::ink, kLine * 0.7f);
}

// The wheels come first because each erases its own middle, which would cut holes in a frame
// already drawn. The axles are far enough apart that the second wheel leaves the first untouched.
void drawAssembled(Canvas& c, const BicycleDesign& b) {
    for (Vec2 axle : {b.rearAxle, b.frontAxle}) {
        c.save();
        c.translate(axle.x, axle.y);
        drawWheel(c, b);
        c.restore();
    }
    drawFrame(c, b);
    drawCrank(c, b);
}

}  // namespace

// The design's name forms the file names, such as sprites/bikeflow/bike1_frame.png, so names must
// be unique.
void generateBicycles(AssetWriter& writer) {
    for (const BicycleDesign& b : designs()) {
        const std::string base = "sprites/bikeflow/" + b.name;
        WorldSprite frame = drawWorldSprite(kReach, [&](Canvas& c) { drawFrame(c, b); });
        // Starts from a copy of the sprite's own manifest entry and adds to it, so the fields set
        // by drawWorldSprite are kept.
        nlohmann::ordered_json details = frame.manifest;
        details["description"] = b.description;
        details["wheelRadius"] = manifestMetres(b.wheelRadius);
        details["rearAxle"] = manifestPoint(b.rearAxle);
        details["frontAxle"] = manifestPoint(b.frontAxle);
        details["hip"] = manifestPoint(b.hip);
        details["grip"] = manifestPoint(b.grip);
        details["crank"] = manifestMetres(b.crank);
        writer.image(base + "_frame.png", frame.canvas, details);

        WorldSprite wheel = drawWorldSprite(kReach, [&](Canvas& c) { drawWheel(c, b); });
        writer.image(base + "_wheel.png", wheel.canvas, wheel.manifest);
        WorldSprite crank = drawWorldSprite(kReach, [&](Canvas& c) { drawCrank(c, b); });
        writer.image(base + "_crank.png", crank.canvas, crank.manifest);
        writer.image(base + "_preview.png",
                     drawPreview(420, 300, kReach, [&](Canvas& c) { drawAssembled(c, b); }),
                     {{"description", b.description}});
    }
}

}  // namespace assetgen
