/*
 * Paints 256-pixel ground textures and two surface strips in memory and hands each to the writer
 * with its size in metres. A fill starts from noise that repeats over the tile, then gets details
 * that wrap round the edges or meet at them; a strip only has to match at its left and right ends.
 * Seeds are constants, and the order in which random numbers are drawn decides the picture, so
 * reordering draws changes the art.
 */
#include "tools/assetgen/Terrain.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/WorldSprite.h"

namespace assetgen {

namespace {

constexpr int kTile = 256;
constexpr float kTileF = static_cast<float>(kTile);

// Base colour shaded by tiling noise: big soft blotches with a little grain.
Canvas mottled(Color base, float blotches, float grain, std::uint32_t seed) {
    Canvas c(kTile, kTile);
    c.fillPixels([&](int x, int y) {
        // u and v run from 0 to 4 over the tile, matching the 4, 4 passed to the noise, and the
        // grain's u * 16 runs to 64, matching 64, 64. Change a span and its period together, or a
        // seam appears.
        float u = static_cast<float>(x) / kTileF * 4.0f, v = static_cast<float>(y) / kTileF * 4.0f;
        float n = fractalNoise2(u, v, 4, 4, 3, seed) * blotches +
                  periodicNoise2(u * 16.0f, v * 16.0f, 64, 64, seed + 1) * grain;
        return base.shade(n);
    });
    return c;
}

// Draws `piece` at `count` random spots, again one tile away on each side where it crosses an
// edge, so the texture still tiles.
void scatterWrapped(int count, std::uint64_t seed, const std::function<void(Vec2, Rng&)>& piece) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        Vec2 at{rng.range(0.0f, kTileF), rng.range(0.0f, kTileF)};
        // One seed is drawn per spot and each of the nine copies restarts from it, so the parts
        // cut off at opposite edges have the same size and colour. Sharing `rng` with the pieces
        // would make the copies differ.
        std::uint64_t pieceSeed = rng.next();
        for (float dx : {-kTileF, 0.0f, kTileF}) {
            for (float dy : {-kTileF, 0.0f, kTileF}) {
                Rng pieceRng(pieceSeed);
                piece(at + Vec2{dx, dy}, pieceRng);
            }
        }
    }
}

Canvas dirt() {
    Canvas c = mottled(palette::dirt, 0.12f, 0.05f, 11);
    scatterWrapped(26, 12, [&](Vec2 p, Rng& r) {
        float size = r.range(4.0f, 11.0f);
        Color stone = r.unit() < 0.5f ? palette::dirtDark : palette::rock.shade(-0.2f);
        c.fill(Path::ellipse(p, {size, size * 0.7f}), stone);
        c.fill(Path::ellipse(p + Vec2{-size * 0.25f, -size * 0.25f}, {size * 0.4f, size * 0.25f}),
               palette::white.withAlpha(0.25f));
    });
    return c;
}

Canvas sand() {
    Canvas c = mottled(palette::sand, 0.06f, 0.04f, 21);
    // Wind ripples: gentle waves with whole cycles across the tile.
    for (int i = 0; i < 8; ++i) {
        Path ripple;
        // Centre lines sit at y = 16, 48, up to 240. With a swing of 5 and half the pen's 3
        // pixels, ripples stay within 9.5 to 246.5, so none needs wrapping vertically.
        float y0 = (static_cast<float>(i) + 0.5f) * kTileF / 8.0f;
        for (float x = 0; x <= kTileF; x += 4.0f) {
            ripple.lineTo(
                {x, y0 + 5.0f * std::sin(x / kTileF * 2.0f * kPi * 2.0f + static_cast<float>(i))});
        }
        c.stroke(ripple, 3.0f, palette::sandDark.withAlpha(0.45f), LineCap::Butt);
    }
    return c;
}

Canvas snow() {
    Canvas c(kTile, kTile);
    c.fillPixels([](int x, int y) {
        float u = static_cast<float>(x) / kTileF * 4.0f, v = static_cast<float>(y) / kTileF * 4.0f;
        float n = fractalNoise2(u, v, 4, 4, 3, 32);
        return mix(palette::snow, palette::ice, 0.25f + 0.25f * n);
    });
    scatterWrapped(40, 33, [&](Vec2 p, Rng& r) {
        c.fill(Path::circle(p, r.range(1.0f, 2.2f)), palette::white);
    });
    return c;
}

Canvas rock() {
    const Color dust = palette::rock;
    Canvas c = mottled(dust, 0.1f, 0.06f, 41);
    scatterWrapped(9, 42, [&](Vec2 p, Rng& r) {
        float rx = r.range(10.0f, 26.0f);
        c.fill(Path::ellipse(p, {rx, rx * 0.55f}), dust.shade(0.12f));
        // The darker face is smaller and shifted down and right, leaving a lit rim that is widest
        // at the upper left. For rx = 20 the rim is 4.8 pixels on the left and 2.4 on the right.
        c.fill(Path::ellipse(p + Vec2{rx * 0.06f, rx * 0.06f}, {rx * 0.82f, rx * 0.42f}),
               dust.shade(-0.18f));
    });
    return c;
}

// A strip lying along the ground line at y = kSurface, tiling sideways: the surface layer with
// tufts or drifts poking above the line and a darker underside.
constexpr int kEdgeHeight = 64;
constexpr float kSurface = 16.0f;

Canvas edge(Color top, Color under, int tufts, float tuftHeight, bool pointed, std::uint64_t seed) {
    Canvas c(kTile, kEdgeHeight);
    Rng rng(seed);
    auto band = [&](float offset, float depth) {
        Path p;
        float spacing = kTileF / static_cast<float>(tufts);
        std::vector<float> heights(static_cast<std::size_t>(tufts));
        for (float& h : heights) {
            h = rng.range(0.4f, 1.0f) * tuftHeight;
        }
        for (int i = 0; i <= tufts; ++i) {
            float x = spacing * static_cast<float>(i);
            float h = heights[static_cast<std::size_t>(i % tufts)];
            p.lineTo({x, kSurface + offset});
            if (i < tufts) {
                if (pointed) {
                    p.lineTo({x + spacing * 0.5f, kSurface + offset - h});
                } else {
                    // A quadratic curve rises only half way to its control point, so h * 2 makes
                    // the drift's top exactly h above the line.
                    p.quadTo({x + spacing * 0.5f, kSurface + offset - h * 2.0f},
                             {x + spacing, kSurface + offset});
                }
            }
        }
        // The lower edge hangs in soft scallops.
        for (int i = tufts; i >= 0; --i) {
            float x = spacing * static_cast<float>(i);
            // `tufts` must be even: points 0 and `tufts` then both get no extra drop, and the
            // underside meets itself across the tile boundary. An odd count would leave a 6-pixel
            // step.
            p.lineTo({x, kSurface + depth + ((i % 2) == 0 ? 0.0f : 6.0f)});
        }
        return p.close();
    };
    // Painted first so that `top` covers it down to y = 46 or 52, leaving about 10 pixels of the
    // darker layer showing below. Its lowest points reach y = 62, just inside the 64-pixel strip.
    c.fill(band(4.0f, 40.0f), under);
    c.fill(band(0.0f, 30.0f), top);
    c.fill(Path::rect(0, kSurface + 3.0f, kTileF, 3.0f), palette::white.withAlpha(0.2f));
    return c;
}

}  // namespace

void generateTerrain(AssetWriter& writer) {
    const nlohmann::ordered_json fillDetails = {
        {"worldSize",
         {manifestMetres(kTileF / kPixelsPerMetre), manifestMetres(kTileF / kPixelsPerMetre)}},
        {"tiles", "both ways"}};
    struct Fill {
        const char* name;
        Canvas (*make)();
    };
    for (const Fill& f :
         {Fill{"dirt", dirt}, Fill{"sand", sand}, Fill{"snow", snow}, Fill{"rock", rock}}) {
        writer.image(std::string("sprites/terrain/") + f.name + ".png", f.make(), fillDetails);
    }
    // worldSize comes to 2.56 by 0.64 metres, while surfaceY stays in pixels from the top of the
    // image.
    const nlohmann::ordered_json edgeDetails = {
        {"worldSize",
         {manifestMetres(kTileF / kPixelsPerMetre),
          manifestMetres(static_cast<float>(kEdgeHeight) / kPixelsPerMetre)}},
        {"surfaceY", kSurface},
        {"tiles", "horizontally"}};
    writer.image("sprites/terrain/grass_edge.png",
                 edge(palette::grass, palette::grassDark, 32, 10.0f, true, 51), edgeDetails);
    writer.image("sprites/terrain/snow_edge.png",
                 edge(palette::white, palette::ice, 8, 5.0f, false, 52), edgeDetails);
}

}  // namespace assetgen
