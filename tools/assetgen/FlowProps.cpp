/*
 * Draws four course props in metres and writes each as a PNG with the manifest that
 * drawWorldSprite returns. Each draw function puts the pivot at the origin with y pointing down,
 * so the standing props rise into negative y while the cloth hangs into positive y. Within a
 * function the order of calls is the stacking order. generateFlowProps runs the functions from a
 * table that pairs each with its file name.
 */
#include "tools/assetgen/FlowProps.h"

#include <cmath>
#include <string>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/WorldSprite.h"

namespace assetgen {

namespace {

constexpr float kLine = 0.03f;
constexpr float kPoleHeight = 3.2f;

void drawFlagPole(Canvas& c) {
    c.fillOutlined(Path::roundedRect(-0.05f, -kPoleHeight, 0.1f, kPoleHeight, 0.04f),
                   palette::silver, palette::ink, kLine);
    c.fillInside(Path::roundedRect(-0.05f, -kPoleHeight, 0.1f, kPoleHeight, 0.04f),
                 Path::rect(0.01f, -kPoleHeight, 0.05f, kPoleHeight), palette::silverDark);
    c.fillOutlined(Path::circle({0, -kPoleHeight}, 0.09f), palette::gold, palette::ink, kLine);
    c.fillOutlined(Path::roundedRect(-0.25f, -0.12f, 0.5f, 0.12f, 0.04f), palette::rubber,
                   palette::ink, kLine);
}

// A chequered cloth hanging from its top-left corner, with a wave along it.
void drawFlagCloth(Canvas& c) {
    constexpr float kLength = 1.4f, kDrop = 0.9f, kWave = 0.08f;
    constexpr int kColumns = 7, kRows = 4, kSteps = 28;
    // Maps cloth coordinates, u along and v down, to metres. The wave is multiplied by u, so the
    // edge at the pole stays straight and the movement grows towards the free end, where u * 0.12
    // also adds sag. The corner u = 1, v = 0 lands at about (1.4, 0.044).
    auto at = [&](float u, float v) {
        return Vec2{u * kLength, v * kDrop + std::sin(u * 1.6f * kPi) * kWave * u + u * 0.12f};
    };
    // Follows the upper edge forwards and the lower edge backwards, 29 points each, so one closed
    // contour bends with the wave. The cloth, its squares and its folds all come from here and
    // therefore curve alike.
    auto patch = [&](float u0, float u1, float v0, float v1) {
        Path p;
        for (int k = 0; k <= kSteps; ++k)
            p.lineTo(at(u0 + (u1 - u0) * static_cast<float>(k) / kSteps, v0));
        for (int k = kSteps; k >= 0; --k)
            p.lineTo(at(u0 + (u1 - u0) * static_cast<float>(k) / kSteps, v1));
        return p.close();
    };
    Path cloth = patch(0, 1, 0, 1);
    c.fillOutlined(cloth, palette::white, palette::ink, kLine);
    for (int col = 0; col < kColumns; ++col)
        for (int row = 0; row < kRows; ++row)
            if ((col + row) % 2 == 1)
                c.fillInside(
                    cloth,
                    patch(static_cast<float>(col) / kColumns,
                          static_cast<float>(col + 1) / kColumns, static_cast<float>(row) / kRows,
                          static_cast<float>(row + 1) / kRows),
                    palette::ink);
    // The folds run from v = -0.1 to 1.1, past both edges, and fillInside cuts them to the cloth.
    c.fillInside(cloth, patch(0.3f, 0.45f, -0.1f, 1.1f), palette::ink.withAlpha(0.12f));
    c.fillInside(cloth, patch(0.75f, 0.9f, -0.1f, 1.1f), palette::ink.withAlpha(0.12f));
    // Squares and folds have been painted right up to the edge, so the ink line is laid over them
    // once more.
    c.stroke(cloth, kLine, palette::ink);
    c.fillOutlined(Path::roundedRect(-0.04f, -0.03f, 0.08f, kDrop + 0.06f, 0.03f), palette::red,
                   palette::ink, kLine * 0.6f);
}

// Balloons strung in a half circle over the course, on two weighted feet.
void drawBalloonArch(Canvas& c) {
    constexpr float kRadius = 2.7f;
    constexpr int kBalloons = 19;
    const Color colours[] = {palette::pink, palette::yellow, palette::teal, palette::purple};
    for (float side : {-1.0f, 1.0f})
        c.fillOutlined(Path::roundedRect(side * kRadius - 0.35f, -0.22f, 0.7f, 0.22f, 0.06f),
                       palette::rubber, palette::ink, kLine);
    for (int i = 0; i < kBalloons; ++i) {
        // Dividing by kBalloons - 1 includes both ends, in steps of 10 degrees. With y down,
        // angles from kPi to 2 * kPi pass over the top: i = 9 puts the centre at (0, -2.85).
        float a = kPi + kPi * static_cast<float>(i) / (kBalloons - 1);
        Vec2 centre = polar(kRadius, a) + Vec2{0.0f, -0.15f};
        // Two balloons per place, shifted 0.12 either way along the arch. Their colour indices
        // differ by 2 of 4, so a pair never shares an entry: i = 0 gives pink and teal.
        for (float layer : {0.12f, -0.12f}) {
            Vec2 at = centre + polar(layer, a + kPi * 0.5f);
            Color colour = colours[(i + (layer > 0 ? 0 : 2)) % 4];
            c.fillOutlined(Path::ellipse(at, {0.25f, 0.28f}), colour, palette::ink, kLine);
            c.fill(Path::ellipse(at + Vec2{-0.08f, -0.1f}, {0.06f, 0.08f}),
                   palette::white.withAlpha(0.55f));
        }
    }
}

void drawSlowMotionSign(Canvas& c) {
    c.fillOutlined(Path::roundedRect(-0.05f, -1.6f, 0.1f, 1.6f, 0.03f), palette::steel,
                   palette::ink, kLine);
    // The disc spans y from -2.17 to -1.33 and so hides the top of the post, which ends at -1.6.
    const Vec2 centre{0.0f, -1.75f};
    c.fillOutlined(Path::circle(centre, 0.42f), palette::blue, palette::ink, kLine);
    c.stroke(Path::circle(centre, 0.34f), 0.04f, palette::white);
    // An hourglass.
    Path glass = Path::polygon({centre + Vec2{-0.16f, -0.22f}, centre + Vec2{0.16f, -0.22f},
                                centre + Vec2{0.02f, 0.0f}, centre + Vec2{0.16f, 0.22f},
                                centre + Vec2{-0.16f, 0.22f}, centre + Vec2{-0.02f, 0.0f}});
    c.fillOutlined(glass, palette::white, palette::ink, kLine * 0.7f);
    c.fill(Path::polygon(
               {centre + Vec2{-0.1f, 0.2f}, centre + Vec2{0.1f, 0.2f}, centre + Vec2{0.0f, 0.08f}}),
           palette::sand);
}

}  // namespace

void generateFlowProps(AssetWriter& writer) {
    struct Prop {
        const char* file;
        void (*draw)(Canvas&);
    };
    for (const Prop& p :
         {Prop{"flag_pole", drawFlagPole}, Prop{"flag_cloth", drawFlagCloth},
          Prop{"balloon_arch", drawBalloonArch}, Prop{"slow_motion_sign", drawSlowMotionSign}}) {
        WorldSprite sprite = drawWorldSprite(4.0f, p.draw);
        writer.image(std::string("sprites/bikeflow/") + p.file + ".png", sprite.canvas,
                     sprite.manifest);
    }
}

}  // namespace assetgen
