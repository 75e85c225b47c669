/*
 * Draws four vehicles from code and writes a body, a wheel, a wreck and a preview image for each.
 * The designs function ties a drawing function to the wheel mounts, seat and tyre style of a
 * vehicle, and generateVehicles walks that table. Coordinates are metres from the body pivot, with
 * y down and the front to the right. Bodies are painted back to front without wheels;
 * drawAssembled puts the wheels on for the preview. The wheel mounts feed the manifest as well as
 * the drawing, but some axles and forks repeat the positions as plain numbers.
 */
#include "tools/assetgen/Vehicles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/StrokeFont.h"
#include "tools/assetgen/WorldSprite.h"

namespace assetgen {

namespace {

// drawTube adds this width on both sides of a tube, while fillOutlined takes it as a parameter.
constexpr float kLine = 0.035f;    // outline width in metres
constexpr float kDetail = 0.018f;  // panel lines

struct WheelMount {
    Vec2 position;  // metres from the body pivot, y down
    float radius;
};

// Proportions are relative to the radius, so one style works at any wheel size. The designs table
// fills these fields by position, so their order matters.
struct TyreStyle {
    int lugs;
    float lugDepth;     // fraction of the radius
    float lugWidth;     // fraction of the lug spacing
    bool chevron;       // tractor-style angled lugs
    float rimFraction;  // rim radius over tyre radius
    Color rim;
    // With wireSpokes set this counts thin wires; without it, it counts the round dark spots
    // around the hub.
    int spokes;
    bool wireSpokes;
};

struct VehicleDesign {
    std::string name;
    std::string description;
    std::vector<WheelMount> wheels;
    Vec2 seat;          // where the rider's hip sits
    // Kept apart from the mount radii because a vehicle has one wheel image for all its mounts.
    // The tractor's is drawn at 0.7 and its front mount is 0.45, so that wheel is shown at a scale
    // of about 0.64.
    float wheelRadius;  // radius the wheel sprite is drawn at
    TyreStyle tyre;
    // Paints the body without wheels, in metres around the pivot. The body, wreck and preview
    // images all use it, so one change shows in all three.
    void (*drawBody)(Canvas&);
};

// Continues a body outline leftwards along its bottom edge at height y to x = toX, arching up
// over each wheel (given right to left) with the given clearance.
void archedBottom(Path& p, float y, float toX, const std::vector<WheelMount>& arches,
                  float clearance) {
    for (const WheelMount& w : arches) {
        float r = w.radius + clearance;
        // dy is negative when the bottom edge runs above the wheel's centre, as it does for both
        // users of this function.
        float dy = y - w.position.y;
        // A circle that does not cross the edge needs no arch. Skipping it also keeps dy / r
        // strictly between -1 and 1, as asin requires.
        if (std::fabs(dy) >= r) {
            continue;
        }
        // half is the angle at which the circle meets the bottom edge on the right, and -kPi -
        // half is the matching point on the left, so the arc passes over the top of the wheel. For
        // the jeep's front wheel y = 0.3, dy = -0.12 and r = 0.51, giving half of about -0.24 and
        // an arch from x = 1.52 to x = 0.52.
        float half = std::asin(dy / r);
        p.arc(w.position, {r, r}, half, -kPi - half);
    }
    p.lineTo({toX, y});
}

void drawSpring(Canvas& c, Vec2 from, Vec2 to, float width, int coils) {
    Vec2 axis = to - from;
    // Half the width to either side of the axis, so the zigzag is width across in total.
    Vec2 side = perpendicular(normalized(axis)) * (width * 0.5f);
    Path coil;
    coil.moveTo(from);
    for (int i = 0; i < coils * 2; ++i) {
        // Corners sit in the middle of equal slices: five coils make ten corners at t = 0.05, 0.15
        // and so on to 0.95. The first and last stretches are therefore half as long as the others
        // and end exactly on the mounting points.
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(coils * 2);
        coil.lineTo(from + axis * t + side * (i % 2 == 0 ? 1.0f : -1.0f));
    }
    coil.lineTo(to);
    // The same path is stroked twice, so the wider ink pass is left showing as an outline along
    // the yellow one.
    c.stroke(coil, kDetail * 3.2f, palette::ink);
    c.stroke(coil, kDetail * 1.6f, palette::yellow);
}

void drawTube(Canvas& c, const Path& path, float width, Color color) {
    // The ink must go first: a tube of width 0.07 gets a 0.14 stroke beneath it, which leaves
    // 0.035 showing on each side.
    c.stroke(path, width + kLine * 2.0f, palette::ink);
    c.stroke(path, width, color);
}

void drawLamp(Canvas& c, Vec2 centre, float radius, Color color) {
    c.fillOutlined(Path::circle(centre, radius), color, palette::ink, kDetail);
    // The glint is offset up and left and reaches at most about 0.77 of the radius from the
    // centre, so it stays within the lamp.
    c.fill(Path::circle(centre + Vec2{-radius * 0.3f, -radius * 0.3f}, radius * 0.35f),
           palette::white.withAlpha(0.8f));
}

// A horizontal band of darker colour along the bottom of a part and a light one along its top:
// the flat style's only shading.
void shadeBody(Canvas& c, const Path& body, float top, float bottom, Color base) {
    float h = bottom - top;
    // top and bottom are the y limits of the part, and the 10-metre rectangles rely on fillInside
    // to cut them to its shape. For the jeep h = 0.62, so the dark band starts at y = 0.126 and
    // the light one ends near y = -0.246. Call this straight after filling the part, because it
    // paints over details already there.
    c.fillInside(body, Path::rect(-5, bottom - h * 0.28f, 10, h), base.shade(-0.22f));
    c.fillInside(body, Path::rect(-5, top - 1.0f, 10, 1.0f + h * 0.12f), base.shade(0.25f));
}

// --- Vehicle 0: rally jeep ---------------------------------------------------------------

const std::vector<WheelMount> kJeepWheels = {{{-1.0f, 0.42f}, 0.44f}, {{1.02f, 0.42f}, 0.44f}};

// Parts are painted from the far side to the near side, so moving a call changes what hides what.
// The lamp at x = 1.45 marks the front.
void drawJeep(Canvas& c) {
    const Color body = palette::red;
    // Spare wheel behind the tailgate.
    c.fillOutlined(Path::circle({-1.5f, -0.42f}, 0.3f), palette::rubber, palette::ink, kLine);
    c.fillOutlined(Path::circle({-1.5f, -0.42f}, 0.15f), palette::chrome, palette::ink, kDetail);

    // Roll cage and seat sit behind the tub.
    Path cage;
    cage.moveTo({-1.08f, -0.2f})
        .lineTo({-0.92f, -0.98f})
        .lineTo({0.08f, -0.98f})
        .lineTo({0.36f, -0.3f});
    drawTube(c, cage, 0.07f, palette::rubber);
    drawTube(c, Path::line({-0.92f, -0.98f}, {-0.45f, -0.2f}), 0.05f, palette::rubber);
    // The seat reaches down to y = -0.12, below the tub's rim at y = -0.24, so its base disappears
    // once the tub is painted.
    c.fillOutlined(Path::roundedRect(-0.78f, -0.72f, 0.2f, 0.6f, 0.08f), palette::rubber,
                   palette::ink, kLine);
    for (float x : {-0.62f, -0.38f, -0.14f}) {
        drawLamp(c, {x, -1.07f}, 0.065f, palette::lamp);
    }
    c.fillOutlined(Path::polygon({{0.3f, -0.3f}, {0.1f, -0.8f}, {0.22f, -0.82f}, {0.45f, -0.3f}}),
                   palette::glass.withAlpha(0.85f), palette::ink, kLine);

    // The outline runs along the top from rear to front, down the nose, then back along the bottom
    // through archedBottom, which needs the path to be at the front by then.
    Path tub;
    tub.moveTo({-1.48f, -0.24f}).lineTo({-0.62f, -0.24f}).lineTo({-0.55f, -0.12f});
    tub.lineTo({0.28f, -0.12f}).lineTo({0.38f, -0.32f}).lineTo({1.38f, -0.24f});
    tub.quadTo({1.56f, -0.22f}, {1.56f, -0.06f}).lineTo({1.6f, 0.2f}).lineTo({1.5f, 0.3f});
    // The table lists the rear wheel first, so the mounts are passed in reverse to get the
    // right-to-left order. The arches follow the mounts when those are moved.
    archedBottom(tub, 0.3f, -1.55f, {kJeepWheels[1], kJeepWheels[0]}, 0.07f);
    tub.lineTo({-1.62f, 0.12f}).quadTo({-1.64f, -0.22f}, {-1.48f, -0.24f}).close();
    c.fillOutlined(tub, body, palette::ink, kLine);
    shadeBody(c, tub, -0.32f, 0.3f, body);
    // The stripe is longer than the tub on purpose; cutting it to the tub gives it the right ends.
    c.fillInside(tub, Path::rect(-1.7f, 0.0f, 3.4f, 0.07f), palette::white);
    c.stroke(Path::roundedRect(-0.5f, -0.08f, 0.74f, 0.32f, 0.06f), kDetail, palette::ink);
    c.fillOutlined(Path::circle({-0.13f, 0.06f}, 0.13f), palette::white, palette::ink, kDetail);
    Path number = StrokeFont::layout("7", 0.14f, 0.035f);
    c.save();
    // The digit is laid out from the origin, so it is moved left by half its width to centre it on
    // x = -0.13. Its 0.14 height then runs from y = -0.01 to y = 0.13, centred on the disc at y =
    // 0.06.
    c.translate(-0.13f - StrokeFont::width("7", 0.14f, 0.035f) * 0.5f, -0.01f);
    c.stroke(number, 0.035f, palette::ink);
    c.restore();
    c.fillOutlined(Path::roundedRect(0.7f, -0.33f, 0.4f, 0.06f, 0.03f), palette::ink, palette::ink,
                   0.0f);
    drawLamp(c, {1.45f, -0.12f}, 0.08f, palette::lamp);
    c.fillOutlined(Path::rect(-1.63f, -0.16f, 0.06f, 0.14f), palette::orange, palette::ink,
                   kDetail);
    Path bullBar;
    bullBar.moveTo({1.5f, -0.16f})
        .lineTo({1.66f, -0.1f})
        .lineTo({1.66f, 0.18f})
        .lineTo({1.56f, 0.26f});
    drawTube(c, bullBar, 0.05f, palette::steel);
}

// --- Vehicle 1: monster truck ------------------------------------------------------------

const std::vector<WheelMount> kMonsterWheels = {{{-1.2f, 0.62f}, 0.8f}, {{1.2f, 0.62f}, 0.8f}};

// The axle ends repeat the positions in kMonsterWheels as plain numbers, so moving a wheel means
// editing both.
void drawMonsterTruck(Canvas& c) {
    const Color body = palette::blue;
    // Running gear between the wheels: axle line, frame legs, differential and shocks.
    drawTube(c, Path::line({-1.2f, 0.62f}, {1.2f, 0.62f}), 0.1f, palette::steel);
    // side mirrors the frame legs and shocks about the pivot, which suits this truck because its
    // wheels sit at equal distances from it.
    for (float side : {-1.0f, 1.0f}) {
        drawTube(c, Path::line({side * 0.32f, -0.1f}, {side * 0.32f, 0.6f}), 0.09f,
                 palette::rubber);
        drawSpring(c, {side * 0.5f, -0.12f}, {side * 1.0f, 0.5f}, 0.14f, 5);
    }
    c.fillOutlined(Path::circle({0.0f, 0.6f}, 0.17f), palette::steel, palette::ink, kLine);
    // The rail spans y = -0.2 to y = -0.08 and the shell painted next ends at y = -0.14, so a
    // strip 0.06 high stays visible below the body.
    c.fillOutlined(Path::rect(-1.65f, -0.2f, 3.3f, 0.12f), palette::rubber, palette::ink, kLine);

    Path shell;
    shell.moveTo({-1.82f, -0.78f}).lineTo({-0.42f, -0.78f}).lineTo({-0.36f, -1.08f});
    shell.quadTo({-0.34f, -1.16f}, {-0.22f, -1.16f}).lineTo({0.3f, -1.16f});
    shell.lineTo({0.66f, -0.78f}).lineTo({1.7f, -0.7f}).quadTo({1.84f, -0.68f}, {1.84f, -0.56f});
    shell.lineTo({1.84f, -0.22f}).lineTo({1.76f, -0.14f}).lineTo({-1.76f, -0.14f});
    shell.lineTo({-1.86f, -0.24f}).close();
    c.fillOutlined(shell, body, palette::ink, kLine);
    shadeBody(c, shell, -1.16f, -0.14f, body);
    // Flames licking back from the front.
    Path flame;
    flame.moveTo({1.84f, -0.62f});
    float x = 1.7f;
    int tongue = 0;
    // Tongues start from about the same x and are stacked 0.085 apart, and len sets how far back
    // each tip goes: the first ends at x = 1.15 and the longest at x = 0.8. The second curve
    // returns to x = 1.6, close to where the next tongue begins.
    for (float len : {0.55f, 0.75f, 0.6f, 0.9f, 0.5f}) {
        float y = -0.6f + 0.085f * static_cast<float>(tongue++);
        flame.quadTo({x - len * 0.5f, y - 0.07f}, {x - len, y + 0.02f});
        flame.quadTo({x - len * 0.55f, y + 0.06f}, {x - 0.1f, y + 0.08f});
    }
    flame.lineTo({1.84f, -0.2f}).close();
    // Cutting to the shell lets the flame's front edge follow the nose without matching its
    // outline.
    c.fillInside(shell, flame, palette::orange);
    c.save();
    // The yellow layer reuses the same path, shrunk and shifted. Its front edge lands at x = 1.84
    // * 0.9 + 0.08 = 1.736, so orange remains ahead of it. The transform applies to the shell
    // passed along with it too, so the cut shrinks by the same amount.
    c.translate(0.08f, 0.04f);
    c.scale(0.9f, 0.85f);
    c.fillInside(shell, flame, palette::yellow);
    c.restore();
    c.stroke(Path::line({-0.38f, -0.78f}, {-0.38f, -0.16f}), kDetail, palette::ink);
    c.stroke(Path::line({0.62f, -0.76f}, {0.62f, -0.16f}), kDetail, palette::ink);
    c.fillOutlined(
        Path::polygon({{-0.24f, -1.02f}, {0.26f, -1.02f}, {0.48f, -0.8f}, {-0.24f, -0.8f}}),
        palette::glass, palette::ink, kDetail);
    c.fill(
        Path::polygon(
            {{-0.1f, -1.02f}, {0.0f, -1.02f}, {-0.2f, -0.8f}, {-0.24f, -0.8f}, {-0.24f, -0.86f}}),
        palette::white.withAlpha(0.6f));
    c.fillOutlined(Path::roundedRect(-0.28f, -1.26f, 0.5f, 0.08f, 0.03f), palette::rubber,
                   palette::ink, kDetail);
    for (float lx : {-0.18f, 0.0f, 0.16f}) {
        drawLamp(c, {lx, -1.3f}, 0.055f, palette::lamp);
    }
    c.fillOutlined(Path::roundedRect(1.74f, -0.5f, 0.14f, 0.26f, 0.04f), palette::chrome,
                   palette::ink, kDetail);
    drawLamp(c, {1.76f, -0.6f}, 0.07f, palette::lamp);
    c.fillOutlined(Path::rect(-1.88f, -0.7f, 0.07f, 0.16f), palette::red, palette::ink, kDetail);
    drawTube(c, Path::line({-1.8f, -0.8f}, {-0.5f, -0.8f}), 0.035f, palette::chrome);
}

// --- Vehicle 2: dirt bike ----------------------------------------------------------------

const std::vector<WheelMount> kBikeWheels = {{{-0.68f, 0.38f}, 0.36f}, {{0.72f, 0.38f}, 0.36f}};

// The swing arm and the fork end on the wheel centres of kBikeWheels, written out again as
// numbers; a change to the mounts must be repeated here.
void drawDirtBike(Canvas& c) {
    const Color body = palette::lime;
    drawTube(c, Path::line({-0.08f, 0.12f}, {-0.68f, 0.38f}), 0.08f, palette::steel);
    drawSpring(c, {-0.2f, -0.22f}, {-0.4f, 0.2f}, 0.1f, 5);
    // Exhaust runs from the cylinder, under the seat, to a silencer at the back.
    Path exhaust;
    exhaust.moveTo({0.18f, 0.1f}).quadTo({0.05f, 0.32f}, {-0.25f, 0.08f}).lineTo({-0.5f, -0.12f});
    drawTube(c, exhaust, 0.06f, palette::chrome);
    c.save();
    // The silencer is drawn as a level box around its own origin near the end of the exhaust pipe,
    // then tilted, which is simpler than working out slanted corners.
    c.translate(-0.62f, -0.18f);
    c.rotate(degrees(-20.0f));
    c.fillOutlined(Path::roundedRect(-0.22f, -0.055f, 0.38f, 0.11f, 0.05f), palette::steel,
                   palette::ink, kLine);
    c.restore();
    Path frame;
    frame.moveTo({-0.35f, -0.3f})
        .lineTo({0.4f, -0.38f})
        .lineTo({0.16f, 0.24f})
        .lineTo({-0.12f, 0.12f});
    // The frame returns to its first point with a plain line because it is stroked as a tube and
    // not filled.
    frame.lineTo({-0.35f, -0.3f});
    drawTube(c, frame, 0.055f, palette::rubber);
    // The engine block covers the lower frame tubes, and the three lines drawn on it at y = 0,
    // 0.08 and 0.16 stay inside its edges.
    c.fillOutlined(Path::roundedRect(-0.18f, -0.06f, 0.42f, 0.32f, 0.07f), palette::steel,
                   palette::ink, kLine);
    for (int i = 0; i < 3; ++i) {
        float y = 0.0f + 0.08f * static_cast<float>(i);
        c.stroke(Path::line({-0.1f, y}, {0.16f, y}), kDetail, palette::ink);
    }
    // Fork and bars.
    drawTube(c, Path::line({0.42f, -0.46f}, {0.72f, 0.38f}), 0.075f, palette::chrome);
    // The thicker lower leg starts on the line of the chrome tube and shares its end at the wheel,
    // so it reads as one fork in two widths.
    drawTube(c, Path::line({0.58f, -0.02f}, {0.72f, 0.38f}), 0.09f, palette::rubber);
    Path bars;
    bars.moveTo({0.42f, -0.48f}).lineTo({0.34f, -0.62f}).lineTo({0.24f, -0.64f});
    drawTube(c, bars, 0.045f, palette::rubber);

    // Tail, seat and tank overlap where they meet, and this order lets the seat cover the tail's
    // top and the tank cover the front of the seat.
    Path tail;
    tail.moveTo({0.0f, -0.34f}).lineTo({-0.52f, -0.38f}).lineTo({-1.02f, -0.5f});
    tail.lineTo({-0.96f, -0.42f}).lineTo({-0.5f, -0.2f}).lineTo({-0.1f, -0.1f}).close();
    c.fillOutlined(tail, body, palette::ink, kLine);
    c.fillInside(tail, Path::rect(-1.1f, -0.3f, 1.2f, 0.3f), body.shade(-0.2f));
    Path seat;
    seat.moveTo({0.1f, -0.4f}).quadTo({-0.2f, -0.48f}, {-0.62f, -0.44f}).lineTo({-0.6f, -0.37f});
    seat.lineTo({0.05f, -0.32f}).close();
    c.fillOutlined(seat, palette::rubber, palette::ink, kLine);
    Path tank;
    tank.moveTo({-0.02f, -0.36f}).quadTo({0.05f, -0.56f}, {0.3f, -0.5f}).lineTo({0.44f, -0.42f});
    tank.lineTo({0.3f, -0.16f}).lineTo({0.02f, -0.18f}).close();
    c.fillOutlined(tank, body, palette::ink, kLine);
    c.fillInside(tank, Path::rect(-0.1f, -0.32f, 0.6f, 0.06f), palette::white);
    c.fillInside(tank, Path::rect(-0.1f, -0.25f, 0.6f, 0.2f), body.shade(-0.2f));
    Path fender;
    fender.moveTo({0.5f, -0.06f}).quadTo({0.76f, -0.16f}, {1.0f, -0.02f}).lineTo({0.96f, 0.02f});
    fender.quadTo({0.76f, -0.08f}, {0.54f, 0.0f}).close();
    c.fillOutlined(fender, body, palette::ink, kLine);
    // The oval plate is tilted about its own centre; the restore comes before the lamp, whose
    // position is given in body coordinates.
    c.save();
    c.translate(0.5f, -0.42f);
    c.rotate(degrees(20.0f));
    c.fillOutlined(Path::ellipse({0, 0}, {0.07f, 0.13f}), palette::white, palette::ink, kLine);
    c.restore();
    drawLamp(c, {0.53f, -0.4f}, 0.045f, palette::lamp);
}

// --- Vehicle 3: heavy tractor ------------------------------------------------------------

const std::vector<WheelMount> kTractorWheels = {{{-0.78f, 0.35f}, 0.7f}, {{1.05f, 0.6f}, 0.45f}};

// The cab is painted first, so the hood, mudguard and step that follow cover its lower parts.
void drawTractor(Canvas& c) {
    const Color body = palette::yellow;
    // Cab: posts, glass and roof.
    c.fillOutlined(
        Path::polygon({{-1.2f, -0.36f}, {-1.18f, -1.1f}, {-0.05f, -1.1f}, {0.12f, -0.36f}}),
        palette::glass.withAlpha(0.55f), palette::ink, kLine);
    for (Path post : {Path::line({-1.2f, -0.36f}, {-1.18f, -1.12f}),
                      Path::line({0.12f, -0.36f}, {-0.05f, -1.12f}),
                      Path::line({-0.56f, -0.36f}, {-0.56f, -1.12f})}) {
        drawTube(c, post, 0.06f, palette::rubber);
    }
    c.fillOutlined(Path::roundedRect(-0.82f, -0.78f, 0.18f, 0.48f, 0.06f), palette::rubber,
                   palette::ink, kLine);
    // The roof's underside is at y = -1.1 and the posts run up to y = -1.12, so their tops are
    // tucked beneath it.
    c.fillOutlined(Path::roundedRect(-1.34f, -1.24f, 1.5f, 0.14f, 0.06f), body, palette::ink,
                   kLine);
    c.fill(Path::polygon({{-1.1f, -1.05f}, {-0.9f, -1.05f}, {-1.12f, -0.55f}, {-1.16f, -0.55f}}),
           palette::white.withAlpha(0.45f));

    Path hood;
    hood.moveTo({-0.05f, -0.42f}).lineTo({1.45f, -0.5f}).quadTo({1.58f, -0.5f}, {1.6f, -0.38f});
    hood.lineTo({1.62f, 0.12f}).lineTo({1.5f, 0.2f});
    // Just the front wheel cuts an arch into the hood, with a radius of 0.45 + 0.08 = 0.53; the
    // rear wheel gets a separate mudguard instead.
    archedBottom(hood, 0.2f, 0.3f, {kTractorWheels[1]}, 0.08f);
    hood.lineTo({0.3f, 0.2f}).lineTo({-0.05f, 0.1f}).close();
    c.fillOutlined(hood, body, palette::ink, kLine);
    shadeBody(c, hood, -0.5f, 0.2f, body);
    for (int i = 0; i < 4; ++i) {
        float y = -0.3f + 0.09f * static_cast<float>(i);
        c.stroke(Path::line({0.55f, y}, {1.2f, y}), kDetail * 1.5f, palette::ink);
    }
    c.fillOutlined(Path::roundedRect(1.5f, -0.36f, 0.12f, 0.44f, 0.04f), palette::rubber,
                   palette::ink, kDetail);
    drawLamp(c, {1.5f, -0.42f}, 0.07f, palette::lamp);
    drawTube(c, Path::line({0.85f, -0.5f}, {0.85f, -1.0f}), 0.07f, palette::chrome);
    c.fillOutlined(Path::rect(0.8f, -1.08f, 0.1f, 0.06f), palette::rubber, palette::ink, kDetail);

    // Mudguard over the big rear wheel and the step under the cab.
    const WheelMount& rear = kTractorWheels[0];
    Path guard;
    // Negative angles lie above the axle because y points down. The outer arc runs from back to
    // front and the inner one returns, so closing them gives a band 0.1 thick that clears the 0.7
    // tyre by 0.06. Both radii come from the mount and follow its size.
    guard.arc(rear.position, {rear.radius + 0.16f, rear.radius + 0.16f}, degrees(-175),
              degrees(-5));
    guard.arc(rear.position, {rear.radius + 0.06f, rear.radius + 0.06f}, degrees(-5), degrees(-175))
        .close();
    c.fillOutlined(guard, body, palette::ink, kLine);
    // Painted after the mudguard, so it covers the guard's front end.
    c.fillOutlined(Path::rect(-0.2f, -0.44f, 0.3f, 0.62f), body.shade(-0.15f), palette::ink, kLine);
    drawTube(c, Path::line({-0.05f, 0.12f}, {0.95f, 0.12f}), 0.1f, palette::rubber);
    c.fillOutlined(Path::rect(-1.62f, -0.16f, 0.1f, 0.14f), palette::red, palette::ink, kDetail);
}

// --- Wheels ------------------------------------------------------------------------------

void drawWheel(Canvas& c, float r, const TyreStyle& s) {
    // base is the tread floor and r the outer reach of the lugs: with a radius of 0.44 and a lug
    // depth of 0.18, base is about 0.36. A deeper lug thus eats into the tyre and does not enlarge
    // the wheel.
    float base = r * (1.0f - s.lugDepth);
    Path tyre = Path::circle({0, 0}, base);
    float spacing = 2.0f * kPi / static_cast<float>(s.lugs);
    // Half the angle a lug covers: 18 lugs give a spacing of 20 degrees, and a width of 0.55 makes
    // this 5.5 degrees.
    float lugHalf = spacing * s.lugWidth * 0.5f;
    for (int i = 0; i < s.lugs; ++i) {
        float a = spacing * static_cast<float>(i);
        if (s.chevron) {
            // Lugs lean forwards and backwards in turn by shifting their outer end 1.6
            // half-widths. The lug count must be even, like the tractor's 14, or two neighbours
            // would lean the same way where the ring closes.
            float tip = i % 2 == 0 ? -lugHalf * 1.6f : lugHalf * 1.6f;
            tyre.append(
                Path::polygon({polar(base * 0.96f, a - lugHalf), polar(r, a - lugHalf + tip),
                               polar(r, a + lugHalf + tip), polar(base * 0.96f, a + lugHalf)}));
        } else {
            tyre.append(
                Path::polygon({polar(base * 0.96f, a - lugHalf * 1.1f), polar(r, a - lugHalf),
                               polar(r, a + lugHalf), polar(base * 0.96f, a + lugHalf * 1.1f)}));
        }
    }
    c.fillOutlined(tyre, palette::rubber, palette::ink, kLine);
    c.stroke(Path::circle({0, 0}, base * 0.86f), kDetail, palette::rubber.shade(0.18f));

    float rim = r * s.rimFraction;
    c.fillOutlined(Path::circle({0, 0}, rim), s.rim, palette::ink, kLine);
    if (s.wireSpokes) {
        Path spokes;
        for (int i = 0; i < s.spokes; ++i) {
            float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(s.spokes);
            // The inner end is turned 0.35 radians, about 20 degrees, from the outer end, so the
            // wires cross the wheel at a slant and do not point at the hub.
            spokes.moveTo(polar(rim * 0.2f, a + 0.35f)).lineTo(polar(rim * 0.9f, a));
        }
        // The dark disc must come before the wires, which were collected above but are stroked
        // after it.
        c.fill(Path::circle({0, 0}, rim * 0.9f), palette::ink.withAlpha(0.85f));
        c.stroke(spokes, kDetail * 0.9f, palette::chrome, LineCap::Butt);
        c.fillOutlined(Path::circle({0, 0}, rim * 0.22f), palette::steel, palette::ink, kDetail);
        // One painted spoke so the spin reads.
        c.stroke(Path::line(polar(rim * 0.25f, 0.0f), polar(rim * 0.88f, 0.0f)), kDetail * 2.0f,
                 palette::orange);
        // Wire wheels end here; what follows is the solid rim with its ring of spots.
        return;
    }
    c.fill(Path::circle({0, 0}, rim * 0.8f), s.rim.shade(-0.2f));
    for (int i = 0; i < s.spokes; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(s.spokes);
        c.fillOutlined(Path::circle(polar(rim * 0.55f, a), rim * 0.14f), palette::ink.shade(0.1f),
                       palette::ink, 0.0f);
    }
    c.fillOutlined(Path::circle({0, 0}, rim * 0.3f), s.rim.shade(0.2f), palette::ink, kDetail);
    c.fill(Path::circle({0, 0}, rim * 0.1f), palette::ink);
    c.fill(Path::ellipse({-rim * 0.35f, -rim * 0.45f}, {rim * 0.25f, rim * 0.12f}),
           palette::white.withAlpha(0.35f));
}

// Entries fill VehicleDesign by position, in the order name, description, wheels, seat, wheel
// radius, tyre and drawing function. The name becomes part of the file names, and its last
// character picks the scorch pattern in drawWreck. The list is built anew on each call.
std::vector<VehicleDesign> designs() {
    return {
        {"vehicle0",
         "rally jeep",
         kJeepWheels,
         {-0.3f, -0.2f},
         0.44f,
         {18, 0.18f, 0.55f, false, 0.55f, palette::chrome, 5, false},
         drawJeep},
        {"vehicle1",
         "monster truck",
         kMonsterWheels,
         {0.0f, -0.62f},
         0.8f,
         {16, 0.2f, 0.55f, false, 0.5f, palette::chrome, 6, false},
         drawMonsterTruck},
        {"vehicle2",
         "dirt bike",
         kBikeWheels,
         {-0.24f, -0.44f},
         0.36f,
         {22, 0.14f, 0.5f, false, 0.75f, palette::steel, 28, true},
         drawDirtBike},
        {"vehicle3",
         "heavy tractor",
         kTractorWheels,
         {-0.5f, -0.45f},
         0.7f,
         {14, 0.2f, 0.4f, true, 0.55f, palette::yellow, 8, false},
         drawTractor},
    };
}

// Half the side of the square around the pivot that drawWreck tints, and the reach given for every
// world sprite and preview here. Raise it if a body grows past it.
constexpr float kReach = 2.5f;  // no vehicle reaches further than this from its pivot

void drawAssembled(Canvas& c, const VehicleDesign& v) {
    // The body goes first so that the wheels cover it, as the manifest's wheelsDrawnOverBody entry
    // says.
    v.drawBody(c);
    for (const WheelMount& w : v.wheels) {
        c.save();
        c.translate(w.position.x, w.position.y);
        // The wheel is drawn at its sprite radius and scaled to the mount, just as one shared
        // image would be. Outlines shrink as well: the tractor's front wheel is drawn at 0.45 /
        // 0.7, about 0.64.
        c.scale(w.radius / v.wheelRadius);
        drawWheel(c, v.wheelRadius, v.tyre);
        c.restore();
    }
}

// Scorched body left behind after a crash; same size and pivot as the body.
void drawWreck(Canvas& c, const VehicleDesign& v) {
    v.drawBody(c);
    // Atop blending paints just where the body already has colour, so the large square darkens the
    // vehicle and leaves its surroundings transparent. It has to follow drawBody for that reason.
    c.fill(Path::rect(-kReach, -kReach, kReach * 2, kReach * 2), palette::ink.withAlpha(0.55f),
           Blend::Atop);
    // Adding the last character of the name gives the four vehicles different spots that stay the
    // same from run to run. The name must not be empty, and names with the same last character
    // would share a pattern.
    Rng rng(0x5EED + v.name.back());
    for (int i = 0; i < 16; ++i) {
        Vec2 p{rng.range(-1.8f, 1.8f), rng.range(-1.2f, 0.6f)};
        c.fill(Path::circle(p, rng.range(0.08f, 0.22f)), Color(0.05f, 0.05f, 0.07f, 0.5f),
               Blend::Atop);
    }
}

}  // namespace

void generateVehicles(AssetWriter& writer) {
    for (const VehicleDesign& v : designs()) {
        const std::string base = "sprites/vehicles/" + v.name;
        WorldSprite body = drawWorldSprite(kReach, v.drawBody);
        // The body's own manifest is copied and extended, so the entries drawWorldSprite supplied
        // stay beside the vehicle's.
        nlohmann::ordered_json details = body.manifest;
        details["description"] = v.description;
        nlohmann::ordered_json wheels = nlohmann::ordered_json::array();
        // The radius written here belongs to the mount and may differ from the one stored with the
        // wheel image; the tractor's front wheel has 0.45 here against 0.7 there.
        for (const WheelMount& w : v.wheels) {
            wheels.push_back(
                {{"position", manifestPoint(w.position)}, {"radius", manifestMetres(w.radius)}});
        }
        details["wheels"] = wheels;
        details["seat"] = manifestPoint(v.seat);
        details["wheelsDrawnOverBody"] = true;
        writer.image(base + "_body.png", body.canvas, details);

        // The wheel uses the same reach as the body although it is much smaller, so both images
        // are made with the same settings.
        WorldSprite wheel =
            drawWorldSprite(kReach, [&](Canvas& c) { drawWheel(c, v.wheelRadius, v.tyre); });
        // The ratio of a mount's radius to this one is the scale at which to show the wheel, the
        // same sum drawAssembled does for the preview.
        wheel.manifest["radius"] = manifestMetres(v.wheelRadius);
        writer.image(base + "_wheel.png", wheel.canvas, wheel.manifest);

        // The wreck has no wheels painted on it and gets no wheel or seat entries, just the
        // manifest that came with its sprite.
        WorldSprite wreck = drawWorldSprite(kReach, [&](Canvas& c) { drawWreck(c, v); });
        writer.image(base + "_wreck.png", wreck.canvas, wreck.manifest);
        writer.image(base + "_preview.png",
                     drawPreview(560, 340, kReach, [&](Canvas& c) { drawAssembled(c, v); }),
                     {{"description", v.description}});
    }
}

}  // namespace assetgen
