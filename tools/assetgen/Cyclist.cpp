/*
 * Draws a rider as five separate sprites and writes each as a PNG with its manifest. The draw
 * functions work in metres with the joint at the origin and y pointing down, so the head and torso
 * rise into negative y and the limbs extend into positive y. generateCyclist takes the parts from
 * a table, has drawWorldSprite run each function, and adds the part's length to the manifest. The
 * limbs are drawn from the same constants that go into the manifest; the torso's outline uses
 * literal numbers and does not follow kTorso.
 */
#include "tools/assetgen/Cyclist.h"

#include <string>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/WorldSprite.h"

namespace assetgen {

namespace {

constexpr float kLine = 0.022f;
const Color kJersey = palette::orange;
const Color kStripe = palette::navy;
const Color kShorts = palette::rubber;
const Color kSkin = palette::skin;

// Lengths in metres from a part's joint to the next: hip to shoulder, shoulder to hand, hip to
// knee, knee to the pedal under the shoe.
constexpr float kTorso = 0.7f;
constexpr float kArm = 0.5f;
constexpr float kThigh = 0.58f;
constexpr float kShin = 0.61f;

struct CyclistPart {
    std::string file;
    float length;
    void (*draw)(Canvas&);
};

// A limb hanging straight down from its joint.
Path limb(float length, float width) {
    // The centres of the round ends lie on the two joints, because the box reaches half a width
    // past each. For the arm (0.5 long, 0.1 wide) y runs from -0.05 to 0.55.
    return Path::roundedRect(-width * 0.5f, -width * 0.5f, width, length + width, width * 0.5f);
}

void drawHead(Canvas& c) {
    // Face, looking along +x.
    c.fillOutlined(Path::ellipse({0.02f, -0.15f}, {0.12f, 0.135f}), kSkin, palette::ink, kLine);
    c.fill(Path::circle({0.08f, -0.16f}, 0.016f), palette::ink);
    c.fill(Path::ellipse({0.11f, -0.1f}, {0.03f, 0.012f}), palette::ink.withAlpha(0.5f));
    // Sunglasses and an aero helmet drawn long to the back.
    c.fillOutlined(Path::roundedRect(0.02f, -0.2f, 0.13f, 0.05f, 0.02f), palette::ink, palette::ink,
                   0.0f);
    Path helmet;
    helmet.moveTo({0.15f, -0.19f}).quadTo({0.14f, -0.33f}, {-0.02f, -0.33f});
    helmet.quadTo({-0.2f, -0.32f}, {-0.22f, -0.2f}).lineTo({-0.13f, -0.17f});
    helmet.quadTo({0.0f, -0.22f}, {0.15f, -0.19f}).close();
    c.fillOutlined(helmet, palette::white, palette::ink, kLine);
    c.fillInside(helmet, Path::rect(-0.3f, -0.28f, 0.5f, 0.035f), kJersey);
    for (float x : {-0.1f, -0.02f, 0.06f})
        c.fill(Path::roundedRect(x, -0.31f, 0.04f, 0.05f, 0.015f), palette::ink.withAlpha(0.6f));
}

void drawTorso(Canvas& c) {
    Path jersey;
    jersey.moveTo({-0.13f, 0.04f}).lineTo({-0.15f, -0.5f}).quadTo({-0.13f, -0.72f}, {0.0f, -0.73f});
    jersey.quadTo({0.14f, -0.72f}, {0.15f, -0.52f}).lineTo({0.14f, 0.04f});
    jersey.quadTo({0.0f, 0.09f}, {-0.13f, 0.04f}).close();
    c.fillOutlined(jersey, kJersey, palette::ink, kLine);
    c.fillInside(jersey, Path::rect(-0.2f, -0.46f, 0.4f, 0.07f), kStripe);
    c.fillInside(jersey, Path::rect(-0.2f, -0.32f, 0.4f, 0.03f), palette::white);
    c.fillInside(jersey, Path::rect(-0.2f, -0.08f, 0.4f, 0.2f), kShorts);
    // The darker strip along the back comes after the stripes and shorts, so it is painted over
    // their back ends as well.
    c.fillInside(jersey, Path::rect(-0.2f, -0.75f, 0.08f, 0.8f), kJersey.shade(-0.25f));
    c.fillOutlined(Path::roundedRect(-0.06f, -0.78f, 0.12f, 0.08f, 0.03f), kSkin, palette::ink,
                   kLine);
}

void drawArm(Canvas& c) {
    Path arm = limb(kArm, 0.1f);
    c.fillOutlined(arm, kSkin, palette::ink, kLine);
    c.fillInside(arm, Path::rect(-0.1f, -0.1f, 0.2f, 0.22f), kJersey);
    c.fillInside(arm, Path::rect(-0.1f, 0.1f, 0.2f, 0.025f), kStripe);
    // The hand is centred at kArm, the same distance the manifest gives as the arm's length.
    c.fillOutlined(Path::circle({0.01f, kArm}, 0.06f), kStripe, palette::ink, kLine);
}

void drawThigh(Canvas& c) {
    Path thigh = limb(kThigh, 0.17f);
    c.fillOutlined(thigh, kShorts, palette::ink, kLine);
    c.fillInside(thigh, Path::rect(0.035f, -0.1f, 0.03f, 0.7f), kJersey);
    // The bare knee must follow the side stripe, which it covers from y = 0.48 down. Its rectangle
    // ends at 0.68, beyond the limb's end at 0.665, and fillInside trims the rest.
    c.fillInside(thigh, Path::rect(-0.1f, kThigh - 0.1f, 0.2f, 0.2f), kSkin);
}

void drawShin(Canvas& c) {
    // Stopping 0.06 short of kShin puts the ankle at y = 0.55, and the round end reaches 0.615,
    // behind the shoe drawn later.
    Path shin = limb(kShin - 0.06f, 0.13f);
    c.fillOutlined(shin, kSkin, palette::ink, kLine);
    c.fillInside(shin, Path::rect(-0.1f, kShin - 0.24f, 0.2f, 0.2f), palette::white);
    // The shoe sits on the pedal at the end, its toe forward.
    Path shoe;
    shoe.moveTo({-0.08f, kShin - 0.06f}).lineTo({0.06f, kShin - 0.07f});
    shoe.quadTo({0.17f, kShin - 0.04f}, {0.18f, kShin + 0.01f}).lineTo({-0.08f, kShin + 0.02f});
    shoe.close();
    c.fillOutlined(shoe, kStripe, palette::ink, kLine);
    c.fillInside(shoe, Path::rect(-0.1f, kShin, 0.3f, 0.03f), palette::white);
}

}  // namespace

void generateCyclist(AssetWriter& writer) {
    const std::vector<CyclistPart> parts = {
        {"head", 0.0f, drawHead},     {"torso", kTorso, drawTorso}, {"arm", kArm, drawArm},
        {"thigh", kThigh, drawThigh}, {"shin", kShin, drawShin},
    };
    for (const CyclistPart& part : parts) {
        WorldSprite sprite = drawWorldSprite(1.0f, part.draw);
        sprite.manifest["length"] = manifestMetres(part.length);
        writer.image("sprites/bikeflow/cyclist/" + part.file + ".png", sprite.canvas,
                     sprite.manifest);
    }
}

}  // namespace assetgen
