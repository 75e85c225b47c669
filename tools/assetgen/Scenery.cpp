/*
 * Builds a repeating ridge outline from a seeded description and paints landscape pieces onto a
 * Canvas in pixels, with y growing downward. RidgeLine's constructor scatters the features once;
 * top() merges them with wobble, and area(), snowCaps() and shadeFaces() all sample top(), so the
 * filled ridge, its snow and its shadows agree on one outline. The scenery functions keep no state
 * between calls: variation comes from a seed or, in building(), from the caller's Rng. Later fills
 * cover earlier ones, so the order of drawing within a piece matters.
 */
#include "tools/assetgen/Scenery.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {

RidgeLine::RidgeLine(const Ridge& ridge, float period) : ridge_(ridge), period_(period) {
    Rng rng(ridge.seed);
    float spacing = period / static_cast<float>(ridge.features);
    for (int i = 0; i < ridge.features; ++i) {
        // Each feature lands between 15% and 85% of its own slot, which keeps the spread even:
        // with a period of 1200 and 4 features, number 1 falls between 345 and 555. Braces
        // evaluate left to right, so the draws come as position, height, width; reordering them
        // changes the landscape a seed gives.
        features_.push_back({spacing * (static_cast<float>(i) + rng.range(0.15f, 0.85f)),
                             rng.range(ridge.minHeight, ridge.maxHeight),
                             rng.range(ridge.minWidth, ridge.maxWidth) * 0.5f});
    }
}

float RidgeLine::profileHeight(const Feature& f, float dx) const {
    float t = std::fabs(dx) / f.halfWidth;
    if (t >= 1.0f) {
        return 0.0f;
    }
    switch (ridge_.profile) {
        case Ridge::Profile::Rolling: {
            // The squared cosine levels out at both crest and foot; at t = 0.5 it gives half the
            // height.
            float c = std::cos(t * kPi * 0.5f);
            return f.height * c * c;
        }
        case Ridge::Profile::Peaks:
            // The slope does not flatten at t = 0, which leaves a sharp summit, and the second
            // factor hollows the flanks: t = 0.5 gives 0.4375 of the height.
            return f.height * (1.0f - t) * (1.0f - 0.25f * t);
        case Ridge::Profile::Mesas: {
            // The edge factor stays at 1 until t = 0.8 and drops to 0 over the last fifth; the top
            // has sunk to 0.88 of the height by then.
            float edge = std::clamp((1.0f - t) * 5.0f, 0.0f, 1.0f);
            return f.height * edge * (1.0f - 0.15f * t);
        }
        case Ridge::Profile::Dunes: {
            // Gentle windward slope on the left, steep lee side on the right.
            float s = dx < 0.0f ? 1.0f - t : 1.0f - std::min(1.0f, t * 2.5f);
            // The lee side reaches the ground at t = 0.4. Smoothstep rounds both crest and foot.
            return f.height * s * s * (3.0f - 2.0f * s);
        }
    }
    return 0.0f;
}

float RidgeLine::top(float x) const {
    float h = 0.0f;
    for (const Feature& f : features_) {
        // The remainder is the signed distance to the nearest copy of the feature, which carries
        // it across the seam: with a period of 1000, a feature at 950 is 70 away from x = 20, not
        // -930.
        float dx = std::remainder(x - f.x, period_);
        h = std::max(h, profileHeight(f, dx));
    }
    // A whole number of noise cells per period lets the wobble join up at the seam; a period of
    // 1000 gives 41. The second layer has four times the cells at half the strength.
    int cells = std::max(1, static_cast<int>(period_ / 24.0f));
    float wobble = periodicNoise(x / period_ * static_cast<float>(cells), cells, ridge_.seed) +
                   0.5f * periodicNoise(x / period_ * static_cast<float>(cells * 4), cells * 4,
                                        ridge_.seed + 7);
    return ridge_.baseline - h - wobble * ridge_.roughness;
}

Path RidgeLine::area(float width, float bottom) const {
    Path p;
    constexpr float kStep = 4.0f;
    // Running one step past the width and clamping puts the last sample on the right edge: a width
    // of 10 samples 0, 4, 8 and 10.
    for (float x = 0.0f; x < width + kStep; x += kStep) {
        p.lineTo({std::min(x, width), top(std::min(x, width))});
    }
    p.lineTo({width, bottom}).lineTo({0.0f, bottom});
    return p.close();
}

std::vector<float> RidgeLine::featureCentres() const {
    std::vector<float> xs;
    for (const Feature& f : features_) {
        xs.push_back(f.x);
    }
    return xs;
}

namespace scenery {

void sky(Canvas& c, std::vector<ColorStop> stops) {
    float h = static_cast<float>(c.height());
    c.fill(Path::rect(0, 0, static_cast<float>(c.width()), h),
           Paint::vertical(0, h, std::move(stops)));
}

void sun(Canvas& c, Vec2 centre, float radius, Color core, Color glow) {
    // The glow keeps full strength out to 0.9 of the sun's radius, which the core covers, then
    // fades to nothing at three radii.
    c.fill(Path::circle(centre, radius * 3.0f),
           Paint::radial(centre, radius * 3.0f, {{0.3f, glow}, {1.0f, glow.withAlpha(0.0f)}}));
    c.fill(Path::circle(centre, radius), core);
}

void cloud(Canvas& c, Vec2 centre, float size, Color color, std::uint64_t seed) {
    Rng rng(seed);
    Path puff = Path::roundedRect(centre.x - size, centre.y - size * 0.25f, size * 2.0f,
                                  size * 0.5f, size * 0.25f);
    int lumps = 4;
    for (int i = 0; i < lumps; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(lumps);
        // The sine makes the middle lumps larger than the outer ones, about 0.53 against 0.40 of
        // size before the random factor.
        float r = size * (0.3f + 0.25f * std::sin(t * kPi)) * rng.range(0.85f, 1.15f);
        puff.append(
            Path::circle({centre.x - size * 0.8f + size * 1.6f * t, centre.y - r * 0.35f}, r));
    }
    c.fill(puff, color);
    c.fillInside(puff,
                 Path::rect(centre.x - size * 1.5f, centre.y + size * 0.08f, size * 3.0f, size),
                 color.shade(-0.06f));
}

void stars(Canvas& c, float maxY, int count, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        Vec2 p{rng.range(0.0f, static_cast<float>(c.width())), rng.range(0.0f, maxY)};
        float size = rng.range(0.8f, 2.2f);
        // Stars fade downward to 40% of their drawn strength at maxY, which must not be zero.
        float alpha = rng.range(0.4f, 1.0f) * (1.0f - 0.6f * p.y / maxY);
        if (size > 2.0f) {
            c.fill(Path::star(p, size * 2.6f, size * 0.6f, 4, 0.0f),
                   palette::white.withAlpha(alpha));
        } else {
            c.fill(Path::circle(p, size), palette::white.withAlpha(alpha));
        }
    }
}

void pineTree(Canvas& c, Vec2 base, float height, Color color, std::optional<Color> snow) {
    float w = height * 0.42f;
    // Drawn first so that the tiers cover its upper end.
    c.fill(Path::rect(base.x - w * 0.08f, base.y - height * 0.2f, w * 0.16f, height * 0.22f),
           color.shade(-0.25f));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start at 0.12, 0.37 and 0.62 of the height and are 0.42 tall, so they overlap, and
        // the last ends at 1.04, just within kPineReach.
        float bottom = base.y - height * (0.12f + 0.25f * static_cast<float>(tier));
        float tierWidth = w * (1.0f - 0.22f * static_cast<float>(tier));
        float top = bottom - height * 0.42f;
        Path whole = Path::polygon({{base.x - tierWidth * 0.5f, bottom},
                                    {base.x + tierWidth * 0.5f, bottom},
                                    {base.x, top}});
        c.fill(whole, color);
        c.fill(
            Path::polygon({{base.x, bottom}, {base.x + tierWidth * 0.5f, bottom}, {base.x, top}}),
            color.shade(-0.12f));
        if (snow) {
            // Scallops hang from a line a little over halfway down the tier.
            float capBottom = top + (bottom - top) * 0.55f;
            float half = tierWidth * 0.5f;
            Path cap;
            cap.moveTo({base.x - half, top - 1.0f}).lineTo({base.x + half, top - 1.0f});
            constexpr int kScallops = 3;
            float scallop = tierWidth / kScallops;
            cap.lineTo({base.x + half, capBottom});
            // The outline has come down the right side, so the scallops run right to left; each
            // arc from 0 to pi likewise starts at its right end and sags downward.
            for (int i = kScallops - 1; i >= 0; --i) {
                float x0 = base.x - half + scallop * static_cast<float>(i);
                cap.arc({x0 + scallop * 0.5f, capBottom}, {scallop * 0.5f, scallop * 0.35f}, 0.0f,
                        kPi);
            }
            c.fillInside(whole, cap.close(), *snow);
        }
    }
}

void roundTree(Canvas& c, Vec2 base, float height, Color trunk, Color leaves) {
    float r = height * 0.3f;
    // The trunk's top, at half the height, ends up behind the crown, whose main circle reaches
    // down to 0.4.
    c.fill(
        Path::rect(base.x - height * 0.04f, base.y - height * 0.5f, height * 0.08f, height * 0.52f),
        trunk);
    Path crown = Path::circle({base.x, base.y - height + r}, r);
    crown.append(Path::circle({base.x - r * 0.6f, base.y - height + r * 1.6f}, r * 0.7f));
    crown.append(Path::circle({base.x + r * 0.6f, base.y - height + r * 1.6f}, r * 0.75f));
    c.fill(crown, leaves);
    c.fillInside(crown, Path::circle({base.x + r * 0.9f, base.y - height + r * 2.2f}, r * 1.3f),
                 leaves.shade(-0.12f));
}

void bush(Canvas& c, Vec2 base, float size, Color color, std::uint64_t seed) {
    Rng rng(seed);
    Path b;
    for (int i = 0; i < 4; ++i) {
        float x = base.x + size * (static_cast<float>(i) - 1.5f) * 0.45f;
        float r = size * rng.range(0.3f, 0.45f) * (i == 1 || i == 2 ? 1.25f : 1.0f);
        b.append(Path::circle({x, base.y - r * 0.8f}, r));
    }
    // Closes the notches between the circles along the ground.
    b.append(Path::rect(base.x - size * 0.8f, base.y - size * 0.3f, size * 1.6f, size * 0.32f));
    c.fill(b, color);
    c.fillInside(b, Path::rect(base.x - size, base.y - size * 0.22f, size * 2.0f, size),
                 color.shade(-0.12f));
}

void cactus(Canvas& c, Vec2 base, float height, Color color) {
    float w = height * 0.16f;
    Path plant = Path::roundedRect(base.x - w * 0.5f, base.y - height, w, height, w * 0.5f);
    Path leftArm;
    leftArm.moveTo({base.x, base.y - height * 0.4f})
        .lineTo({base.x - w * 1.3f, base.y - height * 0.4f});
    leftArm.lineTo({base.x - w * 1.3f, base.y - height * 0.72f});
    Path rightArm;
    rightArm.moveTo({base.x, base.y - height * 0.55f})
        .lineTo({base.x + w * 1.2f, base.y - height * 0.55f});
    rightArm.lineTo({base.x + w * 1.2f, base.y - height * 0.85f});
    // The arms are stroked before the body so that it hides their inner ends.
    c.stroke(leftArm, w * 0.8f, color);
    c.stroke(rightArm, w * 0.8f, color);
    c.fill(plant, color);
    c.fillInside(plant, Path::rect(base.x + w * 0.1f, base.y - height, w, height),
                 color.shade(-0.12f));
}

void palm(Canvas& c, Vec2 base, float height, Color trunk, Color leaves, float lean) {
    Vec2 top{base.x + lean * height, base.y - height};
    Path stem;
    // The control point takes only a tenth of the lean, so the trunk leaves the ground almost
    // upright and bends over higher up.
    stem.moveTo(base).quadTo({base.x + lean * height * 0.1f, base.y - height * 0.6f}, top);
    c.stroke(stem, height * 0.07f, trunk, LineCap::Butt);
    for (int i = 0; i < 6; ++i) {
        float a = degrees(-170.0f + 32.0f * static_cast<float>(i));
        float len = height * 0.42f;
        // Each tip droops by 0.35 of the frond's length; the steepest fronds still end about 0.26
        // of the height above the trunk, which kPalmReach has to cover.
        Vec2 tip = top + polar(len, a) + Vec2{0, len * 0.35f};
        Vec2 mid = top + polar(len * 0.55f, a) - Vec2{0, len * 0.12f};
        Path frond;
        frond.moveTo(top)
            .quadTo(mid + Vec2{0, -len * 0.1f}, tip)
            .quadTo(mid + Vec2{0, len * 0.12f}, top)
            .close();
        c.fill(frond, i % 2 == 0 ? leaves : leaves.shade(-0.1f));
    }
    c.fill(Path::circle(top, height * 0.05f), trunk.shade(-0.2f));
}

float heightWithin(Vec2 base, float wanted, float reach) {
    // The picture's top is y = 0, so base.y is the room available, less a two-pixel margin: a foot
    // at 262 with reach 1.3 allows 200.
    return std::min(wanted, (base.y - 2.0f) / reach);
}

void rock(Canvas& c, Vec2 base, float size, Color color, std::uint64_t seed) {
    Rng rng(seed);
    std::vector<Vec2> points{{base.x - size, base.y}};
    for (int i = 1; i < 6; ++i) {
        float t = static_cast<float>(i) / 6.0f;
        points.push_back({base.x - size + 2.0f * size * t,
                          base.y - size * std::sin(t * kPi) * rng.range(0.6f, 0.95f)});
    }
    points.push_back({base.x + size, base.y});
    Path r = Path::polygon(points);
    c.fill(r, color);
    c.fillInside(r,
                 Path::rect(base.x + size * 0.1f, base.y - size * 1.2f, size * 1.2f, size * 1.3f),
                 color.shade(-0.12f));
}

void building(Canvas& c, float x, float bottom, float width, float height, Color wall, Color window,
              Rng& rng) {
    c.fill(Path::rect(x, bottom - height, width, height), wall);
    float cell = 14.0f;
    // Truncation drops partial windows and the margin centres the rest: a width of 100 gives 6
    // columns with 8 pixels either side.
    int cols = static_cast<int>((width - 8.0f) / cell);
    int rows = static_cast<int>((height - 12.0f) / (cell * 1.3f));
    float margin = (width - static_cast<float>(cols) * cell) * 0.5f;
    for (int r = 0; r < rows; ++r) {
        for (int col = 0; col < cols; ++col) {
            // A dark window takes one number from rng and a lit one two, so a change here also
            // shifts whatever the caller draws next from it.
            if (rng.unit() < 0.45f) {
                continue;
            }
            c.fill(Path::rect(x + margin + static_cast<float>(col) * cell + 3.0f,
                              bottom - height + 10.0f + static_cast<float>(r) * cell * 1.3f,
                              cell - 6.0f, cell * 0.8f),
                   window.withAlpha(rng.range(0.55f, 1.0f)));
        }
    }
}

void snowCaps(Canvas& c, const RidgeLine& line, float snowLine, float maxDepth, Color snow,
              std::uint64_t seed) {
    Rng rng(seed);
    float width = static_cast<float>(c.width());
    Path cap;
    cap.moveTo({0.0f, -1.0f}).lineTo({width, -1.0f});
    // A zigzag with a fixed number of teeth per width, so the edge meets itself across tiles.
    int teeth = static_cast<int>(width / 22.0f);
    // Stretching the teeth keeps their count whole: a width of 450 gives 20 teeth of 22.5 pixels.
    float tooth = width / static_cast<float>(teeth);
    std::vector<float> drop(teeth);
    for (float& d : drop) {
        d = rng.range(8.0f, 26.0f);
    }
    for (int i = teeth; i >= 0; --i) {
        // The half step comes first because the edge is traced right to left, back from the
        // top-right corner.
        for (float half : {0.5f, 0.0f}) {
            float x = (static_cast<float>(i) + half) * tooth;
            if (x > width) {
                continue;
            }
            float jag = half > 0.0f ? drop[static_cast<std::size_t>(i) % drop.size()] : -6.0f;
            // With y downward, min picks the higher of the two limits. Where the ridge stays well
            // below the snow line, this edge lies above the ridge top and the clip removes the
            // snow.
            cap.lineTo({x, std::min(line.top(x) + maxDepth, snowLine + jag)});
        }
    }
    c.save();
    c.clip(line.area(width, static_cast<float>(c.height())));
    c.fill(cap.close(), snow);
    c.restore();
}

void shadeFaces(Canvas& c, const RidgeLine& line, Color shade) {
    float width = static_cast<float>(c.width());
    float bottom = static_cast<float>(c.height());
    c.save();
    c.clip(line.area(width, bottom));
    for (float centre : line.featureCentres()) {
        // Copies one width to either side bring in faces that cross the canvas edge.
        for (float shift : {-width, 0.0f, width}) {
            // The true top is near the feature's centre, where neighbours and wobble put it.
            float apexX = centre + shift;
            float apexY = line.top(apexX);
            // The upper bound moves with apexX, so the search goes on as long as it finds higher
            // ground within 30 pixels.
            for (float x = apexX - 30.0f; x <= apexX + 30.0f; x += 2.0f) {
                if (line.top(x) < apexY) {
                    apexX = x;
                    apexY = line.top(x);
                }
            }
            float lowest = apexY, valleyX = apexX;
            for (float x = apexX; x < apexX + width * 0.5f; x += 4.0f) {
                float y = line.top(x);
                // A rise of up to 12 pixels counts as wobble: from a lowest y of 300, 290 carries
                // on and 287 ends the search.
                if (y > lowest) {
                    lowest = y;
                    valleyX = x;
                } else if (y < lowest - 12.0f) {
                    break;  // climbing the next peak
                }
            }
            if (valleyX - apexX < 8.0f) {
                continue;
            }
            // Down the ridge to the valley (where the ridge has climbed clear of its wobble
            // again), then back up a slanting line to the top.
            Path facet;
            facet.moveTo({apexX, apexY});
            for (float fx = apexX; fx <= valleyX; fx += 4.0f) {
                // Two pixels above the outline, so that the clip, not the facet, forms the upper
                // edge and no unshaded sliver shows.
                facet.lineTo({fx, line.top(fx) - 2.0f});
            }
            facet.lineTo({valleyX, line.top(valleyX)});
            // The bottom corners are set in from both ends: an apex at 100 and a valley at 200
            // give 180 and 115.
            facet.lineTo({valleyX - (valleyX - apexX) * 0.2f, bottom});
            facet.lineTo({apexX + (valleyX - apexX) * 0.15f, bottom});
            c.fill(facet.close(), shade);
        }
    }
    c.restore();
}

}  // namespace scenery

}  // namespace assetgen
