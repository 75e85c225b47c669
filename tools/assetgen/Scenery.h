#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Rng.h"

namespace assetgen {

// A line of hills, peaks, mesas or dunes that repeats every `period` pixels, so a layer built from
// it tiles side by side. Heights are in pixels above `baseline` (y down).
struct Ridge {
    enum class Profile { Rolling, Peaks, Mesas, Dunes };
    Profile profile;
    int features;  // hills (or peaks...) per period
    float baseline;
    float minHeight, maxHeight;
    float minWidth, maxWidth;  // of one feature
    float roughness;           // pixels of small-scale wobble on the outline
    std::uint32_t seed;
};

class RidgeLine {
  public:
    RidgeLine(const Ridge& ridge, float period);
    // Screen y of the ridge top at x.
    float top(float x) const;
    // The area under the ridge from x = 0 to `width`, down to `bottom`.
    Path area(float width, float bottom) const;
    // Where each hill or peak stands, within one period.
    std::vector<float> featureCentres() const;

  private:
    struct Feature {
        float x, height, halfWidth;
    };
    float profileHeight(const Feature& f, float dx) const;

    Ridge ridge_;
    float period_;
    std::vector<Feature> features_;
};

// Landscape pieces, drawn in pixels with `base` the point where they meet the ground.
namespace scenery {

void sky(Canvas& c, std::vector<ColorStop> stops);
void sun(Canvas& c, Vec2 centre, float radius, Color core, Color glow);
void cloud(Canvas& c, Vec2 centre, float size, Color color, std::uint64_t seed);
void stars(Canvas& c, float maxY, int count, std::uint64_t seed);
// With `snow`, each tier carries a cap of it with a scalloped lower edge.
void pineTree(Canvas& c, Vec2 base, float height, Color color,
              std::optional<Color> snow = std::nullopt);
void roundTree(Canvas& c, Vec2 base, float height, Color trunk, Color leaves);
void bush(Canvas& c, Vec2 base, float size, Color color, std::uint64_t seed);
void cactus(Canvas& c, Vec2 base, float height, Color color);
void palm(Canvas& c, Vec2 base, float height, Color trunk, Color leaves, float lean);
// How far above its foot a piece reaches, in units of its height: a palm's fronds rise over
// the top of its trunk, a pine's top tier ends a little above its height.
constexpr float kPalmReach = 1.3f;
constexpr float kPineReach = 1.05f;
// The tallest piece, up to `wanted`, that stays inside the picture with its foot at `base`.
float heightWithin(Vec2 base, float wanted, float reach);
void rock(Canvas& c, Vec2 base, float size, Color color, std::uint64_t seed);
// A building standing on `bottom` with a grid of windows, some lit.
void building(Canvas& c, float x, float bottom, float width, float height, Color wall, Color window,
              Rng& rng);

// Snow over the ridge wherever it rises above the screen height `snowLine`, reaching at most
// `maxDepth` below the ridge top, with a jagged lower edge. Repeats with the ridge's period.
void snowCaps(Canvas& c, const RidgeLine& line, float snowLine, float maxDepth, Color snow,
              std::uint64_t seed);
// Darkens the right-hand face of every peak of the ridge, from its top down to the next valley:
// light from the upper left, in flat facets.
void shadeFaces(Canvas& c, const RidgeLine& line, Color shade);

}  // namespace scenery

}  // namespace assetgen
