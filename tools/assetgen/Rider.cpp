/*
 * Draws the rider as separate body parts and writes each with the joint data needed to put them
 * together. A table pairs each drawing function with the joint at its origin and the joints it
 * offers to others, and one loop renders the parts and adds both to the manifest. The rider faces
 * right, with y pointing down. Joint positions in the table repeat numbers used in the drawing
 * functions, so a change to one needs the same change to the other.
 */
#include "tools/assetgen/Rider.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/WorldSprite.h"

namespace assetgen {

namespace {

constexpr float kLine = 0.022f;
const Color kSuit = palette::navy;
const Color kTrim = palette::orange;
const Color kGear = palette::rubber;

struct Joint {
    std::string name;
    Vec2 position;  // metres from the part's pivot, y down
};

// The part's origin is the joint named by pivotJoint. Where another part's children list the same
// name, that position is where this one attaches: the foot's "ankle" is found in lower_leg.
struct RiderPart {
    std::string file;
    std::string pivotJoint;
    std::vector<Joint> children;
    void (*draw)(Canvas&);
};

// A limb segment hanging straight down from its pivot.
Path capsule(float length, float width) {
    // The round ends are centred on the pivot and on the point length below it, so the shape is
    // length + width tall. Overlapping caps let two segments turn about a joint without opening a
    // gap.
    return Path::roundedRect(-width * 0.5f, -width * 0.5f, width, length + width, width * 0.5f);
}

void drawHead(Canvas& c) {
    Path helmet;
    // With y down, the arc runs from below the centre round the back and over the top to the
    // front, leaving the chin to the lines that follow.
    helmet.arc({0.0f, -0.21f}, {0.17f, 0.17f}, degrees(100), degrees(350));
    helmet.lineTo({0.2f, -0.12f})
        .quadTo({0.2f, -0.02f}, {0.1f, -0.01f})
        .lineTo({-0.04f, -0.03f})
        .close();
    c.fillOutlined(helmet, palette::white, palette::ink, kLine);
    // Trim rectangles are wider than the helmet on purpose; fillInside cuts them to its outline.
    c.fillInside(helmet, Path::rect(-0.3f, -0.26f, 0.6f, 0.05f), palette::red);
    c.fillInside(helmet, Path::rect(-0.3f, -0.08f, 0.6f, 0.2f), palette::silver);
    Path visor;
    visor.moveTo({0.04f, -0.25f}).lineTo({0.19f, -0.25f}).quadTo({0.21f, -0.17f}, {0.19f, -0.13f});
    visor.lineTo({0.06f, -0.14f}).quadTo({0.02f, -0.2f}, {0.04f, -0.25f}).close();
    c.fillOutlined(visor, palette::ink.shade(0.15f), palette::ink, kLine * 0.6f);
    c.fill(Path::ellipse({0.13f, -0.22f}, {0.04f, 0.015f}), palette::glass.withAlpha(0.7f));
    c.fill(Path::ellipse({-0.07f, -0.3f}, {0.05f, 0.025f}), palette::white.withAlpha(0.8f));
}

void drawTorso(Canvas& c) {
    Path jacket;
    // The origin is the hip, and the neckline at y = -0.6 matches the "neck" joint in parts().
    jacket.moveTo({-0.13f, 0.02f}).lineTo({-0.16f, -0.46f}).quadTo({-0.14f, -0.6f}, {0.0f, -0.6f});
    jacket.quadTo({0.13f, -0.6f}, {0.15f, -0.46f})
        .lineTo({0.14f, 0.02f})
        .quadTo({0.0f, 0.08f}, {-0.13f, 0.02f})
        .close();
    c.fillOutlined(jacket, kSuit, palette::ink, kLine);
    c.fillInside(jacket, Path::rect(-0.2f, -0.1f, 0.4f, 0.04f), kTrim);
    c.fillInside(jacket,
                 Path::polygon({{0.02f, -0.6f}, {0.09f, -0.6f}, {0.2f, -0.2f}, {0.13f, -0.2f}}),
                 kTrim);
    c.fillInside(jacket, Path::rect(-0.2f, -0.06f, 0.4f, 0.2f), kGear);
    // Shading along the back, painted after stripe, trim and belt so that it darkens the whole
    // edge.
    c.fillInside(jacket, Path::rect(-0.2f, -0.62f, 0.09f, 0.6f), kSuit.shade(-0.25f));
    c.fillOutlined(Path::roundedRect(-0.07f, -0.66f, 0.14f, 0.08f, 0.03f), kSuit.shade(-0.3f),
                   palette::ink, kLine);
}

void drawUpperArm(Canvas& c) {
    c.fillOutlined(capsule(0.28f, 0.11f), kSuit, palette::ink, kLine);
    c.fillInside(capsule(0.28f, 0.11f), Path::rect(0.015f, -0.1f, 0.03f, 0.5f), kTrim);
}

void drawLowerArm(Canvas& c) {
    c.fillOutlined(capsule(0.24f, 0.1f), kSuit, palette::ink, kLine);
    c.fillOutlined(Path::roundedRect(-0.055f, 0.16f, 0.11f, 0.06f, 0.02f), kTrim, palette::ink,
                   kLine);
    // The glove is centred exactly on the "hand" joint listed in parts().
    c.fillOutlined(Path::circle({0.01f, 0.27f}, 0.065f), kGear, palette::ink, kLine);
}

void drawUpperLeg(Canvas& c) {
    c.fillOutlined(capsule(0.38f, 0.15f), kSuit, palette::ink, kLine);
    c.fillInside(capsule(0.38f, 0.15f), Path::rect(-0.075f, 0.08f, 0.035f, 0.3f), kTrim);
    // The knee pad covers y = 0.3 to 0.42, around the "knee" joint at 0.38.
    c.fillOutlined(Path::roundedRect(-0.065f, 0.3f, 0.13f, 0.12f, 0.05f), palette::silver,
                   palette::ink, kLine);
}

void drawLowerLeg(Canvas& c) {
    c.fillOutlined(capsule(0.36f, 0.12f), kSuit, palette::ink, kLine);
    // The boot shaft ends at 0.43, just below the "ankle" joint at 0.4, so it overlaps the top of
    // the foot, which starts 0.04 above that joint.
    Path boot = Path::roundedRect(-0.07f, 0.15f, 0.14f, 0.28f, 0.04f);
    c.fillOutlined(boot, kGear, palette::ink, kLine);
    c.fillInside(boot, Path::rect(-0.1f, 0.15f, 0.2f, 0.05f), kTrim);
    c.fillInside(boot, Path::rect(-0.1f, 0.26f, 0.2f, 0.025f), kTrim.shade(-0.3f));
}

void drawFoot(Canvas& c) {
    Path boot;
    boot.moveTo({-0.07f, -0.04f}).lineTo({0.06f, -0.04f}).lineTo({0.2f, 0.03f});
    boot.quadTo({0.25f, 0.05f}, {0.24f, 0.09f}).lineTo({-0.08f, 0.09f}).close();
    c.fillOutlined(boot, kGear, palette::ink, kLine);
    c.fillInside(boot, Path::rect(-0.2f, 0.06f, 0.5f, 0.05f), kTrim);
}

// The torso lists "hip" both as its pivot and as a child at the origin, so upper_leg finds its
// joint there just as upper_arm finds "shoulder".
std::vector<RiderPart> parts() {
    return {
        {"head", "neck", {}, drawHead},
        {"torso",
         "hip",
         {{"neck", {0.0f, -0.6f}}, {"shoulder", {0.0f, -0.5f}}, {"hip", {0.0f, 0.0f}}},
         drawTorso},
        {"upper_arm", "shoulder", {{"elbow", {0.0f, 0.28f}}}, drawUpperArm},
        {"lower_arm", "elbow", {{"hand", {0.01f, 0.27f}}}, drawLowerArm},
        {"upper_leg", "hip", {{"knee", {0.0f, 0.38f}}}, drawUpperLeg},
        {"lower_leg", "knee", {{"ankle", {0.0f, 0.4f}}}, drawLowerLeg},
        {"foot", "ankle", {}, drawFoot},
    };
}

}  // namespace

void generateRider(AssetWriter& writer) {
    for (const RiderPart& part : parts()) {
        WorldSprite sprite = drawWorldSprite(1.0f, part.draw);
        sprite.manifest["pivotJoint"] = part.pivotJoint;
        // Starts as an object because a default json value is null; head and foot, which have no
        // children, then get {}.
        nlohmann::ordered_json joints = nlohmann::ordered_json::object();
        for (const Joint& j : part.children) {
            joints[j.name] = manifestPoint(j.position);
        }
        sprite.manifest["joints"] = joints;
        writer.image("sprites/rider/" + part.file + ".png", sprite.canvas, sprite.manifest);
    }
}

}  // namespace assetgen
