/*
 * Draws the standing props and the particle sprites and hands each picture with its manifest data
 * to the writer. Props are painted by free functions in world units, with y pointing down and the
 * ground at y = 0 for flags and arches, and go through drawWorldSprite; particles are painted
 * straight onto small pixel canvases and get their world size at the end. Painting order matters
 * throughout: base shape, clipped pattern, then the outline once more on top, since the pattern
 * covers the inner half of the first outline.
 */
#include "tools/assetgen/Props.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/StrokeFont.h"
#include "tools/assetgen/WorldSprite.h"

namespace assetgen {

namespace {

// Outline width in world units; the finer outlines of flags and poles are three quarters of it.
constexpr float kLine = 0.04f;

// --- Crates ------------------------------------------------------------------------------

void drawCrateFrame(Canvas& c, Color board, Color edge) {
    // Half the side, so the crate is a 1 x 1 square centred on the origin.
    const float h = 0.5f;
    Path box = Path::rect(-h, -h, 2 * h, 2 * h);
    c.fillOutlined(box, board, palette::ink, kLine);
    // Three grooves at y = -0.25, 0 and 0.25 split the face into four equal boards.
    for (int i = 1; i < 4; ++i) {
        float y = -h + 0.25f * static_cast<float>(i);
        c.stroke(Path::line({-h, y}, {h, y}), 0.02f, edge.shade(-0.2f));
    }
    // Diagonal brace from lower left to upper right. Its corners reach 0.4, just past the opening
    // of the rim at 0.39, so the rim painted next hides the ends.
    Path brace;
    brace.moveTo({-h + 0.1f, h - 0.16f}).lineTo({h - 0.16f, -h + 0.1f});
    brace.lineTo({h - 0.1f, -h + 0.16f}).lineTo({-h + 0.16f, h - 0.1f}).close();
    c.fillOutlined(brace, edge, palette::ink, 0.02f);
    Path rim = Path::rect(-h, -h, 2 * h, 2 * h);
    rim.append(Path::rect(-h + 0.11f, -h + 0.11f, 2 * h - 0.22f, 2 * h - 0.22f));
    // Even-odd leaves the inner rectangle open whichever way the two run, because points inside it
    // are enclosed twice. Filling it solid would hide the boards and the brace.
    c.fill(rim, edge, Blend::Over, FillRule::EvenOdd);
    c.stroke(Path::rect(-h + 0.11f, -h + 0.11f, 2 * h - 0.22f, 2 * h - 0.22f), 0.02f, palette::ink);
    // The rim has covered the inner half of the box outline, so it is drawn again.
    c.stroke(box, kLine, palette::ink);
    for (Vec2 nail :
         {Vec2{-0.42f, -0.42f}, Vec2{0.42f, -0.42f}, Vec2{-0.42f, 0.42f}, Vec2{0.42f, 0.42f}}) {
        c.fill(Path::circle(nail, 0.025f), palette::ink.shade(0.2f));
    }
}

void drawCrate(Canvas& c) {
    drawCrateFrame(c, palette::wood, palette::woodDark);
}

void drawExplosiveCrate(Canvas& c) {
    drawCrateFrame(c, palette::red, palette::red.shade(-0.3f));
    // The band spans x = -0.39 to 0.39, exactly the opening inside the rim of drawCrateFrame;
    // change both together.
    Path band = Path::rect(-0.39f, -0.16f, 0.78f, 0.32f);
    c.fill(band, palette::yellow);
    c.save();
    c.clip(band);
    // Slanted stripes 0.08 wide, one every 0.16. They lean right by 0.16 towards the top, so the
    // row has to start well left of the band: the first runs from x = -0.64 at the bottom to -0.48
    // at the top. They are also taller than the band, and the clip trims the excess.
    for (int i = -4; i < 5; ++i) {
        float x = static_cast<float>(i) * 0.16f;
        c.fill(
            Path::polygon({{x, 0.2f}, {x + 0.08f, 0.2f}, {x + 0.24f, -0.2f}, {x + 0.16f, -0.2f}}),
            palette::ink);
    }
    c.restore();
    // Stroked after restore(), as the clip would cut away the outer half of the line.
    c.stroke(band, 0.025f, palette::ink);
    c.fillOutlined(Path::circle({0, 0}, 0.15f), palette::white, palette::ink, 0.025f);
    c.fill(Path::star({0, 0.01f}, 0.12f, 0.055f, 8, 0.2f), palette::orange);
    c.fill(Path::star({0, 0.01f}, 0.07f, 0.035f, 8, 0.0f), palette::yellow);
}

// --- Flags and arches --------------------------------------------------------------------

// A checkered cloth whose left edge is at x = 0, waving along its length.
void drawWavingChecker(Canvas& c, float length, float height, int columns, int rows, float wave) {
    // Maps cloth coordinates, u along the length and v down the height, to a point. The wave is
    // scaled by u, so the edge at the pole stays straight and the free end swings most: with wave
    // = 0.1 the shift is 0.025 at u = 0.25 and -0.075 at u = 0.75. Outline, cells and folds all go
    // through this mapping and so stay aligned.
    auto at = [&](float u, float v) {
        float x = u * length;
        return Vec2{x, v * height + std::sin(u * 2.0f * kPi) * wave * u};
    };
    Path cloth;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        cloth.lineTo(at(static_cast<float>(i) / kSteps, 0.0f));
    }
    // The lower edge is walked backwards so that the outline runs round the cloth without crossing
    // itself.
    for (int i = kSteps; i >= 0; --i) {
        cloth.lineTo(at(static_cast<float>(i) / kSteps, 1.0f));
    }
    cloth.close();
    c.fillOutlined(cloth, palette::white, palette::ink, kLine * 0.75f);
    c.save();
    c.clip(cloth);
    for (int col = 0; col < columns; ++col) {
        for (int row = 0; row < rows; ++row) {
            // Cells with an even sum keep the white of the cloth, so the top corner at the pole is
            // white.
            if ((col + row) % 2 == 0) {
                continue;
            }
            float u0 = static_cast<float>(col) / columns,
                  u1 = static_cast<float>(col + 1) / columns;
            float v0 = static_cast<float>(row) / rows, v1 = static_cast<float>(row + 1) / rows;
            Path cell;
            // The long sides of a cell are sampled at five points to follow the wave. With 6
            // columns, 6 * 4 steps equal the 24 steps of the outline, so the cells share its
            // points exactly; other column counts can differ slightly from it.
            for (int k = 0; k <= 4; ++k) {
                cell.lineTo(at(u0 + (u1 - u0) * static_cast<float>(k) / 4, v0));
            }
            for (int k = 4; k >= 0; --k) {
                cell.lineTo(at(u0 + (u1 - u0) * static_cast<float>(k) / 4, v1));
            }
            c.fill(cell.close(), palette::ink);
        }
    }
    // Folds: darker where the cloth turns away.
    for (int i = 0; i < 2; ++i) {
        // The folds sit at u = 0.25 and 0.75, the crest and trough of the sine. The rectangles are
        // three cloth heights tall to cover the wave, and rely on the clip still being active.
        float u = 0.25f + 0.5f * static_cast<float>(i);
        c.fill(Path::rect(at(u, 0).x - length * 0.08f, -height, length * 0.16f, height * 3),
               palette::ink.withAlpha(0.12f));
    }
    c.restore();
    c.stroke(cloth, kLine * 0.75f, palette::ink);
}

// The pole stands on y = 0 and rises to -height, centred on x = 0. The foot comes last to cover
// its lower end.
void drawPole(Canvas& c, float height) {
    c.fillOutlined(Path::roundedRect(-0.04f, -height, 0.08f, height, 0.03f), palette::chrome,
                   palette::ink, kLine * 0.75f);
    c.fillOutlined(Path::circle({0, -height}, 0.07f), palette::gold, palette::ink, kLine * 0.75f);
    c.fillOutlined(Path::roundedRect(-0.16f, -0.08f, 0.32f, 0.08f, 0.03f), palette::rubber,
                   palette::ink, kLine * 0.75f);
}

void drawFinishFlag(Canvas& c) {
    drawPole(c, 2.6f);
    c.save();
    // Puts the cloth's fixed edge on the right face of the pole, which is 0.08 wide, and its top
    // 0.1 below the pole's top.
    c.translate(0.04f, -2.5f);
    drawWavingChecker(c, 1.2f, 0.8f, 6, 4, 0.1f);
    c.restore();
}

void drawCheckpointFlag(Canvas& c) {
    drawPole(c, 2.0f);
    Path pennant;
    pennant.moveTo({0.04f, -1.92f}).quadTo({0.5f, -1.86f}, {0.95f, -1.64f});
    pennant.quadTo({0.5f, -1.5f}, {0.04f, -1.36f}).close();
    c.fillOutlined(pennant, palette::orange, palette::ink, kLine * 0.75f);
    // The stripe runs from y = -1.68 to -1.6, centred on the tip of the pennant at -1.64.
    c.fillInside(pennant, Path::rect(0.0f, -1.68f, 1.0f, 0.08f), palette::white);
    c.fillInside(pennant, Path::rect(0.0f, -1.4f, 1.0f, 0.3f), palette::orange.shade(-0.2f));
}

void drawBannerText(Canvas& c, const char* text, Vec2 centre, float cap, Color fill) {
    float weight = cap * 0.22f;
    float w = StrokeFont::width(text, cap, weight);
    Path letters = StrokeFont::layout(text, cap, weight);
    c.save();
    // The shift by half the width and half the cap height makes centre the middle of the
    // lettering.
    c.translate(centre.x - w * 0.5f, centre.y - cap * 0.5f);
    // The ink goes first and is wider by two line widths, so a border of kLine stays visible on
    // each side of the coloured stroke. Swapping the two strokes would bury the letters.
    c.stroke(letters, weight + kLine * 2.0f, palette::ink);
    c.stroke(letters, weight, fill);
    c.restore();
}

// Finish gantry: striped posts carrying a checkered banner, wide enough to drive through.
void drawArch(Canvas& c) {
    // halfSpan is measured to the middle of a post. Posts are 0.44 wide, so the clear opening
    // between them is 6.8 - 0.44 = 6.36.
    const float halfSpan = 3.4f, height = 4.4f;
    for (float side : {-1.0f, 1.0f}) {
        Path post =
            Path::roundedRect(side * halfSpan - 0.22f, -height + 0.4f, 0.44f, height - 0.4f, 0.12f);
        c.fillOutlined(post, palette::red, palette::ink, kLine);
        c.save();
        c.clip(post);
        for (int i = 0; i < 9; ++i) {
            float y = -height + 0.5f + 0.5f * static_cast<float>(i);
            // Only the position follows side; the slant does not, so the stripes lean the same way
            // on both posts. The shade below also stays on the right of each post, in keeping with
            // light from the left.
            c.fill(Path::polygon({{side * halfSpan - 0.3f, y},
                                  {side * halfSpan + 0.3f, y - 0.2f},
                                  {side * halfSpan + 0.3f, y + 0.02f},
                                  {side * halfSpan - 0.3f, y + 0.22f}}),
                   palette::white);
        }
        c.fill(Path::rect(side * halfSpan + 0.08f, -height, 0.2f, height),
               palette::ink.withAlpha(0.15f));
        c.restore();
        c.fillOutlined(Path::roundedRect(side * halfSpan - 0.34f, -0.22f, 0.68f, 0.22f, 0.06f),
                       palette::rubber, palette::ink, kLine);
    }
    // Drawn after the posts so that it hides their tops, which end at -height + 0.4.
    Path banner = Path::roundedRect(-halfSpan - 0.35f, -height, halfSpan * 2 + 0.7f, 1.1f, 0.16f);
    c.fillOutlined(banner, palette::white, palette::ink, kLine);
    c.save();
    c.clip(banner);
    for (int row = 0; row < 2; ++row) {
        // 40 squares of 0.19 make 7.6, a little more than the banner's 7.5, so the pattern reaches
        // the right end and the clip trims it.
        for (int i = 0; i < 40; ++i) {
            if ((i + row) % 2 == 0) {
                continue;
            }
            float x = -halfSpan - 0.35f + 0.19f * static_cast<float>(i);
            c.fill(Path::rect(x, -height + 0.19f * static_cast<float>(row), 0.19f, 0.19f),
                   palette::ink);
            c.fill(Path::rect(x, -height + 0.72f + 0.19f * static_cast<float>(row), 0.19f, 0.19f),
                   palette::ink);
        }
    }
    // Fills the gap between the checker rows: the upper pair ends at 0.38 below the top and the
    // lower pair begins at 0.72. The text centre at 0.55 is the middle of this strip.
    c.fill(Path::rect(-halfSpan - 0.4f, -height + 0.38f, halfSpan * 2 + 0.8f, 0.34f), palette::red);
    c.restore();
    c.stroke(banner, kLine, palette::ink);
    drawBannerText(c, "FINISH", {0, -height + 0.55f}, 0.26f, palette::white);
}

// Inflatable start arch: a tube of alternating colours bent into a half circle.
void drawInflatableArch(Canvas& c) {
    const float radius = 3.3f, tube = 0.42f;
    constexpr int kSegments = 12;
    Path whole;
    // With y down, the angles from pi to 2 pi pass over the top. The inner arc runs back the other
    // way, which closes the two into a band instead of a full half disc.
    whole.arc({0, 0}, {radius + tube, radius + tube}, kPi, 2 * kPi);
    whole.arc({0, 0}, {radius - tube, radius - tube}, 2 * kPi, kPi).close();
    c.fillOutlined(whole, palette::blue, palette::ink, kLine);
    c.save();
    c.clip(whole);
    // Only even segments are painted, each 15 degrees wide; the odd ones show the blue base. The
    // wedges reach out to twice the radius, so it is the clip that shapes them to the tube.
    for (int i = 0; i < kSegments; i += 2) {
        float a0 = kPi + kPi * static_cast<float>(i) / kSegments;
        float a1 = kPi + kPi * static_cast<float>(i + 1) / kSegments;
        Path wedge;
        wedge.moveTo({0, 0}).arc({0, 0}, {radius * 2, radius * 2}, a0, a1).close();
        c.fill(wedge, palette::yellow);
    }
    Path shine;
    shine.arc({0, 0}, {radius + tube * 0.65f, radius + tube * 0.65f}, kPi * 1.08f, kPi * 1.6f);
    c.stroke(shine, tube * 0.22f, palette::white.withAlpha(0.5f));
    c.restore();
    // Seams between segments. The two ends at the ground are left out because the outline already
    // closes the tube there.
    for (int i = 1; i < kSegments; ++i) {
        float a = kPi + kPi * static_cast<float>(i) / kSegments;
        c.stroke(Path::line(polar(radius - tube, a), polar(radius + tube, a)), 0.02f, palette::ink);
    }
    c.stroke(whole, kLine, palette::ink);
    Path sign = Path::roundedRect(-1.1f, -radius - tube - 0.5f, 2.2f, 0.8f, 0.2f);
    c.fillOutlined(sign, palette::green, palette::ink, kLine);
    // The sign runs from 0.5 above the tube's top to 0.3 below it, so its middle is 0.1 above.
    drawBannerText(c, "START", {0, -radius - tube - 0.1f}, 0.4f, palette::white);
    for (float side : {-1.0f, 1.0f}) {
        c.fillOutlined(Path::roundedRect(side * radius - 0.55f, -0.2f, 1.1f, 0.2f, 0.06f),
                       palette::rubber, palette::ink, kLine);
    }
}

// --- Particles (drawn in pixels) ---------------------------------------------------------

Canvas sparkCanvas() {
    Canvas c(64, 64);
    // The glow fades to zero alpha exactly at the circle's radius, which leaves no visible rim.
    c.fill(Path::circle({32, 32}, 30), Paint::radial({32, 32}, 30,
                                                     {{0.0f, palette::lamp.withAlpha(0.9f)},
                                                      {1.0f, palette::orange.withAlpha(0.0f)}}));
    c.fill(Path::star({32, 32}, 30, 5, 4, 0.0f), palette::lamp);
    // Turned by 45 degrees so that the short rays fall between the long ones.
    c.fill(Path::star({32, 32}, 18, 4, 4, kPi / 4), palette::white);
    c.fill(Path::circle({32, 32}, 6), palette::white);
    return c;
}

// A lumpy round cloud of overlapping circles, light from the upper left.
void drawPuff(Canvas& c, Vec2 centre, float radius, Color light, Color dark, std::uint64_t seed) {
    // Each caller passes its own seed, so stacked puffs do not repeat the same lumps.
    Rng rng(seed);
    Path cloud = Path::circle(centre, radius * 0.62f);
    for (int i = 0; i < 9; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / 9.0f + rng.range(-0.2f, 0.2f);
        // Lobe centres lie at most 0.55 of the radius out, inside the 0.62 core, so no lobe floats
        // free. Their far edge is at most 0.55 + 0.42 = 0.97 of the radius, which keeps the cloud
        // within the radius given.
        cloud.append(Path::circle(centre + polar(radius * rng.range(0.45f, 0.55f), a),
                                  radius * rng.range(0.3f, 0.42f)));
    }
    // All circles are filled as one path, so translucent colours, as in the smoke, do not build up
    // where circles overlap.
    c.fill(cloud, Paint::radial(centre + Vec2{-radius * 0.3f, -radius * 0.35f}, radius * 1.5f,
                                {{0.0f, light}, {1.0f, dark}}));
}

Canvas explosionCanvas() {
    Canvas c(256, 256);
    // Largest first: dark smoke, then fire, then the hot core, each leaving a ring of the one
    // before. The radius 118 stays inside the 128 pixels from centre to edge.
    drawPuff(c, {128, 128}, 118, palette::rubber.shade(0.35f), palette::rubber, 11);
    drawPuff(c, {128, 132}, 98, palette::yellow, palette::red, 12);
    drawPuff(c, {120, 120}, 62, palette::white, palette::yellow, 13);
    return c;
}

Canvas smokeCanvas() {
    Canvas c(128, 128);
    drawPuff(c, {64, 64}, 58, palette::white.withAlpha(0.95f), palette::steel.withAlpha(0.85f), 21);
    return c;
}

Canvas snowflakeCanvas() {
    Canvas c(48, 48);
    c.translate(24, 24);
    Path arms;
    for (int i = 0; i < 6; ++i) {
        float a = kPi / 3.0f * static_cast<float>(i);
        arms.moveTo({0, 0}).lineTo(polar(19, a));
        // Two pairs of twigs per arm, angled 0.8 radians to either side. Arm tips reach 19 plus
        // half the 5-pixel stroke, 21.5, within the 24 available.
        for (float t : {9.0f, 14.0f}) {
            Vec2 base = polar(t, a);
            arms.moveTo(base).lineTo(base + polar(5.5f, a + 0.8f));
            arms.moveTo(base).lineTo(base + polar(5.5f, a - 0.8f));
        }
    }
    // The wider ice stroke leaves a rim of (5 - 2.6) / 2 = 1.2 pixels around the white.
    c.stroke(arms, 5.0f, palette::ice);
    c.stroke(arms, 2.6f, palette::white);
    c.fill(Path::circle({0, 0}, 3.5f), palette::white);
    return c;
}

Canvas confettiCanvas(Color color, int shape) {
    Canvas c(32, 32);
    c.translate(16, 16);
    if (shape == 0) {
        Path piece = Path::rect(-6, -10, 12, 20);
        c.fill(piece, color);
        // Darkens the right half as if the paper were creased; the rectangle overshoots and is cut
        // to the piece.
        c.fillInside(piece, Path::rect(0, -12, 8, 24), color.shade(-0.2f));
    } else {
        Path curl;
        // The second curve is the first one turned half round about the origin, so the two meet
        // there without a kink.
        curl.moveTo({-11, 8}).quadTo({-6, -10}, {0, 0}).quadTo({6, 10}, {11, -8});
        c.stroke(curl, 5.0f, color);
    }
    return c;
}

}  // namespace

void generateProps(AssetWriter& writer) {
    struct Prop {
        const char* file;
        void (*draw)(Canvas&);
    };
    for (const Prop& p :
         {Prop{"crate", drawCrate}, Prop{"explosive_crate", drawExplosiveCrate},
          Prop{"finish_flag", drawFinishFlag}, Prop{"checkpoint_flag", drawCheckpointFlag},
          Prop{"arch", drawArch}, Prop{"arch_inflatable", drawInflatableArch}}) {
        // Each prop gets its manifest from drawWorldSprite, unlike the particles below.
        WorldSprite sprite = drawWorldSprite(4.5f, p.draw);
        writer.image(std::string("sprites/props/") + p.file + ".png", sprite.canvas,
                     sprite.manifest);
    }
    // Pixel canvases carry no scale, so the world size is given here, in metres. One number serves
    // both sides because the canvases are square, and the pivot is their middle.
    auto particle = [&](const std::string& file, const Canvas& canvas, float worldSize) {
        writer.image("sprites/props/" + file + ".png", canvas,
                     {{"worldSize", {manifestMetres(worldSize), manifestMetres(worldSize)}},
                      {"pivot", {0.5, 0.5}},
                      {"particle", true}});
    };
    particle("spark", sparkCanvas(), 0.3f);
    particle("explosion", explosionCanvas(), 3.0f);
    particle("smoke", smokeCanvas(), 1.2f);
    particle("snowflake", snowflakeCanvas(), 0.15f);
    const Color confetti[] = {palette::red, palette::yellow, palette::blue, palette::green,
                              palette::pink};
    // The count must match the confetti array. The first four are flat pieces and the last, the
    // pink one, is a curl.
    for (int i = 0; i < 5; ++i) {
        particle("confetti" + std::to_string(i), confettiCanvas(confetti[i], i < 4 ? 0 : 1), 0.18f);
    }
}

}  // namespace assetgen
