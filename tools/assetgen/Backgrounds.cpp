/*
 * Paints eight background looks entirely from code and saves each as a set of PNG files.
 * generateBackground picks a painter by index, hands it a fresh picture and a fresh set of layer
 * canvases, then trims and writes what the painter left on them. A painter draws sky, clouds and
 * distant scenery on both the picture and the matching layer, and the far, mid and near ground on
 * the layers alone. Where the ground is a ridge, it is filled first and its outline then places
 * trees, rocks or craters. Randomness comes from generators with fixed seeds, which lets a piece
 * crossing an edge be repeated one width away with the same shape.
 */
#include "tools/assetgen/Backgrounds.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {

namespace {

constexpr int kPictureWidth = 1280, kPictureHeight = 720;
// The level's sky stands behind the whole view, at its widest (a phone's) and zoomed out.
constexpr int kSkyWidth = 1600;
// Also the tiling period: ridges repeat after this width and edge-crossing pieces are copied by
// it, so the picture and the tiling layers must stay equally wide for shared drawing code to fit
// both.
constexpr int kLayerWidth = 1280;
constexpr int kCloudsHeight = 420;
constexpr int kFarHeight = 420, kMidHeight = 340, kNearHeight = 260;
constexpr float kW = static_cast<float>(kLayerWidth);

// A look is painted as the parts that move differently in a level: the sky with what hangs in
// it far away (sun, moon, stars) stays with the camera; the clouds drift; the distant ridge,
// then the far, mid and near layers pass at their own depths. The menus' picture is the sky,
// clouds and distant ridge together.
struct Layers {
    Canvas sky{kSkyWidth, kPictureHeight};
    // Shares its width and top edge with the picture, so the same coordinates work on both.
    // Anything painted below 420 would still show in the picture but be cut off here.
    Canvas clouds{kLayerWidth, kCloudsHeight};
    // As large as the picture, so ridges given in picture coordinates land in the same place on
    // both.
    Canvas distant{kLayerWidth, kPictureHeight};
    // From here on each layer has its own coordinates, with y counted down from its own top edge.
    // The painters therefore give every ridge a position that suits the height of its canvas.
    Canvas far{kLayerWidth, kFarHeight};
    Canvas mid{kLayerWidth, kMidHeight};
    Canvas near{kLayerWidth, kNearHeight};
};

// The level shows its sky larger than the menus show their picture (to cover a phone's view drawn
// back at a loop): the scales of the two in tools/scenegen (levelgen.py and gen_menu.py).
constexpr float kPictureScale = 1.75f, kSkyScale = 2.3f;

// Paints what hangs in the sky (the sun, the moon) in the picture's coordinates; on the level's
// sky it lands where it stood in the picture, as seen from the camera.
template <class Paint>
void inTheSky(Canvas& c, Paint paint) {
    // The saved state keeps the shrink from leaking into whatever is painted next on the same
    // canvas.
    c.save();
    // The width tells the two canvases apart: the picture is painted as is, and the wider sky gets
    // the transform.
    if (c.width() != kPictureWidth) {
        const float shrink = kPictureScale / kSkyScale;
        // Scales about the middle of the view: the picture's centre (640, 360) goes to the sky's
        // centre (800, 360). The factor is 1.75 / 2.3, about 0.761, so a sun at (1030, 130) lands
        // near (1097, 185). Its offset from the centre is then the same on screen: 390 * 1.75 and
        // 296.7 * 2.3 both give about 682.
        c.translate(static_cast<float>(c.width()) * 0.5f, kPictureHeight * 0.5f);
        c.scale(shrink);
        c.translate(-kPictureWidth * 0.5f, -kPictureHeight * 0.5f);
    }
    paint();
    c.restore();
}

using Ridge::Profile::Dunes;
using Ridge::Profile::Mesas;
using Ridge::Profile::Peaks;
using Ridge::Profile::Rolling;

float bottomOf(const Canvas& c) {
    return static_cast<float>(c.height());
}

// Fills the ridge across the layer, a touch darker towards the bottom.
RidgeLine ridgeLayer(Canvas& c, const Ridge& ridge, Color color, float period = kW) {
    // The outline is returned so that callers can stand things on the very ridge that was filled.
    // They must do so after this call, since the fill would cover anything painted earlier.
    RidgeLine line(ridge, period);
    // The gradient begins at the highest level the ridge may reach, not at the top of the canvas,
    // so the darkening is spread over the ground itself.
    c.fill(line.area(static_cast<float>(c.width()), bottomOf(c)),
           Paint::vertical(ridge.baseline - ridge.maxHeight, bottomOf(c),
                           {{0.0f, color}, {1.0f, color.shade(-0.12f)}}));
    return line;
}

// Calls draw at `count` spots spread along the ridge, and again one layer width to either side so
// that pieces crossing an edge continue on the next tile.
void scatter(Canvas& c, const RidgeLine& line, int count, float sink, std::uint64_t seed,
             const std::function<void(Vec2, Rng&)>& draw) {
    Rng rng(seed);
    float width = static_cast<float>(c.width());
    float spacing = width / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // One spot per equal slot, kept within the middle 80 percent of it. With 9 spots on 1280 a
        // slot is about 142 wide, so neighbours stay at least 28 apart and no long stretch is left
        // bare.
        float x = spacing * (static_cast<float>(i) + rng.range(0.1f, 0.9f));
        // Drawn once per spot, before the copies. However many numbers `draw` uses, the outer
        // sequence is not disturbed, so changing one piece leaves the other spots where they were.
        std::uint64_t pieceSeed = rng.next();
        for (float shift : {-width, 0.0f, width}) {
            // Restarted for each copy, so all three make the same choices and the halves on either
            // side of a seam match.
            Rng pieceRng(pieceSeed);
            // The height is read at the unshifted x, giving the copies the same level. `sink`
            // moves the base down into the ground, so a wide base on a slope does not hang in the
            // air.
            draw({x + shift, line.top(x) + sink}, pieceRng);
        }
    }
}

// Clouds across the width, each drawn again one width to either side so a row of tiles joins.
void clouds(Canvas& c, int count, float top, float bottom, Color color, std::uint64_t seed) {
    Rng rng(seed);
    const float width = static_cast<float>(c.width());
    for (int i = 0; i < count; ++i) {
        float x =
            (static_cast<float>(i) + rng.range(0.1f, 0.9f)) * width / static_cast<float>(count);
        const float y = rng.range(top, bottom);
        const float size = rng.range(50.0f, 95.0f);
        // Position, size and shape are all drawn before the copies are made, so the three clouds
        // differ only in x.
        const std::uint64_t shape = rng.next();
        for (float shift : {-width, 0.0f, width})
            scenery::cloud(c, {x + shift, y}, size, color, shape);
    }
}

// Paints `part` on the picture and on the level's canvas for it.
template <class Part>
void both(Canvas& pic, Canvas& layer, Part part) {
    // The part runs twice, so it must start from the same state each time. Any generator it needs
    // is created inside it; one captured from outside would carry on into the second run and make
    // the layer differ from the picture.
    part(pic);
    part(layer);
}

void craters(Canvas& c, const RidgeLine& line, int count, Color ground, std::uint64_t seed) {
    Path area = line.area(static_cast<float>(c.width()), bottomOf(c));
    c.save();
    // Keeps craters under the outline; without the clip one near a slope could spill into the
    // transparent area above the ground.
    c.clip(area);
    scatter(c, line, count, 0.0f, seed, [&](Vec2 base, Rng& rng) {
        float rx = rng.range(22.0f, 60.0f);
        // Depth runs from 30 below the ridge to 10 above the canvas bottom. With the ridge at 100
        // on a canvas 420 tall, y falls between 130 and 410. The range needs at least 40 units of
        // ground under the ridge.
        Vec2 centre{base.x, base.y + rng.range(30.0f, bottomOf(c) - base.y - 10.0f)};
        c.fill(Path::ellipse(centre, {rx, rx * 0.3f}), ground.shade(0.12f));
        // The darker floor covers most of the lighter ellipse and is moved slightly right and
        // down, leaving a rim that is uneven. For rx = 60 the rim is 12 wide on the left and 6 on
        // the right.
        c.fill(Path::ellipse(centre + Vec2{rx * 0.05f, rx * 0.04f}, {rx * 0.85f, rx * 0.22f}),
               ground.shade(-0.18f));
    });
    c.restore();
}

// The home planet hanging in the black sky: oceans, continents and cloud bands, lit from the
// left with a night side on the right and a thin glow of atmosphere.
void earthrise(Canvas& c, Vec2 centre, float r) {
    // The glow starts to fade at 0.7 * 1.35 = 0.945 of the globe's radius, just inside its edge.
    // The globe painted next hides the full-strength part and leaves only the fading ring.
    c.fill(Path::circle(centre, r * 1.35f), Paint::radial(centre, r * 1.35f,
                                                          {{0.7f, Color::hex(0x7FC4FF, 0.35f)},
                                                           {1.0f, Color::hex(0x7FC4FF, 0.0f)}}));
    Path globe = Path::circle(centre, r);
    c.fill(globe, Paint::radial(centre + Vec2{-r * 0.3f, -r * 0.3f}, r * 1.4f,
                                {{0.0f, Color::hex(0x4FA8F0)}, {1.0f, Color::hex(0x2A6FC4)}}));
    // Offsets and sizes are fractions of the globe's radius, so the continents keep their places
    // at any size.
    auto land = [&](std::initializer_list<std::pair<Vec2, float>> blobs) {
        Path continent;
        for (auto [offset, size] : blobs) {
            continent.append(Path::circle(centre + offset * r, size * r));
        }
        c.fillInside(globe, continent, Color::hex(0x5DBB63));
    };
    land({{{-0.45f, -0.35f}, 0.28f},
          {{-0.2f, -0.45f}, 0.2f},
          {{-0.3f, -0.05f}, 0.16f},
          {{-0.15f, 0.15f}, 0.12f}});
    land({{{0.35f, 0.25f}, 0.25f}, {{0.5f, 0.0f}, 0.16f}, {{0.2f, 0.5f}, 0.14f}});
    land({{{0.2f, -0.75f}, 0.18f}, {{0.45f, -0.65f}, 0.12f}});
    Path cloudBands;
    // At this height the globe reaches only about 0.79 r to the left, while the band starts at 0.9
    // r, so fillInside trims its end to the globe's curve.
    cloudBands.append(Path::roundedRect(centre.x - r * 0.9f, centre.y - r * 0.62f, r * 0.9f,
                                        r * 0.12f, r * 0.06f));
    cloudBands.append(Path::roundedRect(centre.x - r * 0.15f, centre.y + r * 0.02f, r * 0.85f,
                                        r * 0.11f, r * 0.055f));
    cloudBands.append(Path::roundedRect(centre.x - r * 0.7f, centre.y + r * 0.45f, r * 0.6f,
                                        r * 0.1f, r * 0.05f));
    c.fillInside(globe, cloudBands, palette::white.withAlpha(0.85f));
    // Night side: the globe minus a lit disc shifted towards the light.
    Path night = Path::rect(centre.x - r, centre.y - r, r * 2, r * 2);
    // With the even-odd rule, points inside both the square and this disc are left out, which
    // leaves the dark crescent. Level with the disc's centre the lit part ends at -0.45 r + 1.12 r
    // = 0.67 r.
    night.append(Path::circle(centre + Vec2{-r * 0.45f, -r * 0.2f}, r * 1.12f));
    c.save();
    // The disc also sticks out of the square, and even-odd would fill those parts as well as the
    // square's corners. The clip confines the shadow to the globe.
    c.clip(globe);
    c.fill(night, Color::hex(0x060A24, 0.55f), Blend::Over, FillRule::EvenOdd);
    c.restore();
    // Painted after the clip is lifted, so the outer half of the line, which lies outside the
    // globe, is kept.
    c.stroke(Path::circle(centre, r), r * 0.05f, Color::hex(0xA8DCFF, 0.6f));
}

// --- The eight looks ----------------------------------------------------------------------

void meadow(Canvas& pic, Layers& l) {
    // Distance is shown by mixing colours with the sky's lower colour: 0.7 for the distant ridge,
    // 0.5 for far, 0.25 for mid and none for near. Other looks follow the same idea with their own
    // amounts. Seeds here begin at 101 and each later look has its own hundred, so no two uses
    // share a seed.
    const Color haze = Color::hex(0xC9EBFF);
    both(pic, l.sky, [&](Canvas& c) {
        scenery::sky(c, {{0.0f, Color::hex(0x4AA6EA)}, {0.75f, haze}});
        inTheSky(c, [&] {
            scenery::sun(c, {1030, 130}, 58, Color::hex(0xFFF4B8), Color::hex(0xFFF7C8, 0.55f));
        });
    });
    both(pic, l.clouds, [&](Canvas& c) { clouds(c, 5, 90, 300, palette::white, 101); });
    both(pic, l.distant, [&](Canvas& c) {
        ridgeLayer(c, {Rolling, 5, 640, 60, 130, 300, 520, 4, 102}, mix(palette::grass, haze, 0.7f),
                   1280);
    });
    ridgeLayer(l.far, {Rolling, 6, 400, 120, 260, 380, 700, 5, 103},
               mix(palette::grass, haze, 0.5f));
    RidgeLine mid = ridgeLayer(l.mid, {Rolling, 7, 330, 80, 200, 320, 560, 4, 104},
                               mix(palette::grass, haze, 0.25f));
    scatter(l.mid, mid, 9, 6, 105, [&](Vec2 b, Rng& r) {
        scenery::roundTree(l.mid, b, r.range(70, 110), mix(palette::woodDark, haze, 0.25f),
                           mix(palette::grassDark, haze, 0.25f));
    });
    RidgeLine near =
        ridgeLayer(l.near, {Rolling, 9, 250, 40, 110, 260, 420, 3, 106}, palette::grass);
    scatter(l.near, near, 14, 8, 107, [&](Vec2 b, Rng& r) {
        // The choice comes from the piece's own generator, so a spot at the edge is a tree in all
        // its copies or a bush in all of them. About 35 percent become trees.
        if (r.unit() < 0.35f) {
            scenery::roundTree(l.near, b, r.range(110, 150), palette::woodDark, palette::grassDark);
        } else {
            scenery::bush(l.near, b, r.range(40, 60), palette::grassDark, r.next());
        }
    });
}

void desert(Canvas& pic, Layers& l) {
    const Color haze = Color::hex(0xFFE6B0);
    both(pic, l.sky, [&](Canvas& c) {
        scenery::sky(c, {{0.0f, Color::hex(0x5DBBEF)}, {0.8f, haze}});
        inTheSky(c, [&] {
            scenery::sun(c, {300, 150}, 70, Color::hex(0xFFFBE0), Color::hex(0xFFF1B0, 0.6f));
        });
    });
    both(pic, l.clouds,
         [&](Canvas& c) { clouds(c, 3, 120, 260, palette::white.withAlpha(0.85f), 201); });
    both(pic, l.distant, [&](Canvas& c) {
        ridgeLayer(c, {Mesas, 4, 650, 50, 120, 150, 320, 2, 202},
                   mix(Color::hex(0xD9915A), haze, 0.6f), 1280);
    });
    ridgeLayer(l.far, {Mesas, 5, 410, 110, 220, 220, 420, 2, 203},
               mix(Color::hex(0xD9915A), haze, 0.4f));
    RidgeLine mid = ridgeLayer(l.mid, {Dunes, 6, 330, 70, 160, 380, 620, 2, 204},
                               mix(palette::sand, haze, 0.2f));
    // Pieces on the mid layer take some haze as well; in full colour they would seem to stand
    // nearer than the ground beneath them.
    scatter(l.mid, mid, 5, 6, 205, [&](Vec2 b, Rng& r) {
        scenery::cactus(l.mid, b, r.range(60, 90), mix(palette::grassDark, haze, 0.3f));
    });
    RidgeLine near =
        ridgeLayer(l.near, {Dunes, 8, 250, 40, 110, 300, 460, 2, 206}, palette::sandDark);
    scatter(l.near, near, 10, 10, 207, [&](Vec2 b, Rng& r) {
        if (r.unit() < 0.5f) {
            scenery::cactus(l.near, b, r.range(90, 140), palette::grassDark);
        } else {
            scenery::rock(l.near, b, r.range(22, 40), Color::hex(0xB5774A), r.next());
        }
    });
}

void snowyMountains(Canvas& pic, Layers& l) {
    const Color haze = Color::hex(0xE3F1FF);
    const Color shade = Color::hex(0x2A3A6A, 0.16f);
    both(pic, l.sky, [&](Canvas& c) {
        scenery::sky(c, {{0.0f, Color::hex(0x79B6EA)}, {0.8f, haze}});
    });
    both(pic, l.clouds,
         [&](Canvas& c) { clouds(c, 4, 80, 220, palette::white.withAlpha(0.9f), 301); });
    const Color stone = Color::hex(0x7E8DB3);
    both(pic, l.distant, [&](Canvas& c) {
        RidgeLine peaks = ridgeLayer(c, {Peaks, 5, 700, 220, 420, 360, 620, 6, 302},
                                     mix(stone, haze, 0.45f), 1280);
        scenery::snowCaps(c, peaks, 430, 150, palette::white, 310);
        // The shade is translucent and goes on after the snow, so it darkens rock and snow alike.
        // Painted earlier, it would be hidden wherever a cap covers it.
        scenery::shadeFaces(c, peaks, shade);
    });
    RidgeLine far =
        ridgeLayer(l.far, {Peaks, 7, 410, 140, 280, 260, 480, 4, 303}, mix(stone, haze, 0.25f));
    scenery::snowCaps(l.far, far, 200, 90, palette::snow, 311);
    scenery::shadeFaces(l.far, far, shade);
    RidgeLine mid = ridgeLayer(l.mid, {Rolling, 7, 330, 70, 170, 320, 560, 3, 304},
                               mix(palette::snow, haze, 0.3f));
    const Color pine = Color::hex(0x2F6E5A);
    scatter(l.mid, mid, 12, 8, 305, [&](Vec2 b, Rng& r) {
        scenery::pineTree(l.mid, b, r.range(70, 110), mix(pine, haze, 0.35f),
                          mix(palette::snow, haze, 0.3f));
    });
    RidgeLine near =
        ridgeLayer(l.near, {Rolling, 9, 250, 40, 110, 260, 420, 3, 306}, palette::snow);
    scatter(l.near, near, 12, 10, 307, [&](Vec2 b, Rng& r) {
        scenery::pineTree(l.near, b, r.range(110, 160), pine, palette::white);
    });
}

// A row of buildings along the bottom of `c`, each drawn again one width to the left so that a
// row of tiles joins.
void skyline(Canvas& c, float minH, float maxH, Color wall, Color window, std::uint64_t seed,
             float minW = 60, float maxW = 130, float gap = 12) {
    Rng r(seed);
    // Buildings start at or after 0, so only the right edge can be crossed and one copy to the
    // left is enough. One starting at 1250 and 100 wide ends at 1350; its copy covers -30 to 70
    // and carries on at the start of the next tile. The loop ends because x grows by at least
    // `minW`, which must be above zero.
    float x = 0;
    while (x < kW) {
        float w = r.range(minW, maxW);
        float h = r.range(minH, maxH);
        std::uint64_t s = r.next();
        for (float shift : {0.0f, -kW}) {
            // The same window seed for both copies, so the two parts of a building split by the
            // edge show the same windows.
            Rng windows(s);
            scenery::building(c, x + shift, bottomOf(c), w, h, wall, window, windows);
        }
        x += w + r.range(0, gap);
    }
}

void nightCity(Canvas& pic, Layers& l) {
    both(pic, l.sky, [&](Canvas& c) {
        scenery::sky(c, {{0.0f, Color::hex(0x0C1030)},
                         {0.55f, Color::hex(0x2E2462)},
                         {1.0f, Color::hex(0x70407E)}});
        // The count follows the canvas width to keep the density equal: 160 on the picture, 160 *
        // 1600 / 1280 = 200 on the sky. Multiplying first matters, as 1600 / 1280 in whole numbers
        // is 1. Stars fill the whole canvas, so they stay outside inTheSky.
        scenery::stars(c, 460, 160 * c.width() / kPictureWidth, 401);
        inTheSky(c, [&] {
            scenery::sun(c, {1040, 140}, 48, Color::hex(0xF4F1DC), Color::hex(0xC9C3FF, 0.35f));
            // The two spots belong to the moon's disc and must share its inTheSky call, or they
            // would slip off it on the level's sky.
            c.fill(Path::circle({1026, 128}, 10), Color::hex(0xDAD6C0));
            c.fill(Path::circle({1055, 155}, 7), Color::hex(0xDAD6C0));
        });
    });
    both(pic, l.distant, [&](Canvas& c) {
        // Standing on the bottom of a full-height canvas, these are narrower and further apart
        // than the default buildings used for the far and mid layers.
        skyline(c, 90, 220, Color::hex(0x3A2C6A), Color::hex(0xB9A6FF), 402, 40, 90, 40);
    });
    skyline(l.far, 160, 380, Color::hex(0x2B2358), Color::hex(0xFFD98A), 403);
    skyline(l.mid, 120, 300, Color::hex(0x1E1A40), Color::hex(0xFFE6A0), 404);
    RidgeLine near =
        ridgeLayer(l.near, {Rolling, 8, 250, 30, 80, 300, 460, 2, 405}, Color::hex(0x16142E));
    scatter(l.near, near, 8, 6, 406, [&](Vec2 b, Rng& r) {
        if (r.unit() < 0.5f) {
            // A street lamp: the post ends 2 below the base point, which is already sunk 6 into
            // the ground. The light is painted last so that it and its glow lie over the arm.
            l.near.fill(Path::rect(b.x - 3, b.y - 150, 6, 152), Color::hex(0x2A2750));
            l.near.fill(Path::roundedRect(b.x - 4, b.y - 156, 24, 8, 4), Color::hex(0x2A2750));
            scenery::sun(l.near, {b.x + 16, b.y - 148}, 7, palette::lamp,
                         palette::lamp.withAlpha(0.3f));
        } else {
            scenery::bush(l.near, b, r.range(40, 60), Color::hex(0x1F1C3E), r.next());
        }
    });
}

void forest(Canvas& pic, Layers& l) {
    const Color haze = Color::hex(0xDDF2E4);
    both(pic, l.sky, [&](Canvas& c) {
        scenery::sky(c, {{0.0f, Color::hex(0x6CC2D6)}, {0.8f, haze}});
        inTheSky(c, [&] {
            scenery::sun(c, {220, 120}, 50, Color::hex(0xFFFBE2), Color::hex(0xFFFBE2, 0.5f));
        });
    });
    both(pic, l.clouds,
         [&](Canvas& c) { clouds(c, 4, 80, 240, palette::white.withAlpha(0.9f), 501); });
    const Color pine = Color::hex(0x2E7D5B);
    both(pic, l.distant, [&](Canvas& c) {
        RidgeLine back = ridgeLayer(c, {Rolling, 4, 690, 40, 90, 400, 600, 3, 502},
                                    mix(pine, haze, 0.75f), 1280);
        // Created inside the part, so the picture and the layer get the same row of trees.
        Rng rng(503);
        for (float x = 0; x < kW; x += rng.range(22, 40)) {
            const float height = rng.range(60, 120);
            for (float shift : {0.0f, -kW})
                scenery::pineTree(c, {x + shift, back.top(x) + 10}, height, mix(pine, haze, 0.72f));
        }
    });
    // Trees take the ridge's own colour, so the two merge into one wooded outline. They are
    // scattered with the ridge's seed plus one: a ridge seeded 504 uses 505 for its trees, so that
    // next number must not be given to anything else.
    auto pineLayer = [&](Canvas& c, const Ridge& ridge, Color color, int trees, float minH,
                         float maxH) {
        RidgeLine line = ridgeLayer(c, ridge, color);
        scatter(c, line, trees, 12, ridge.seed + 1,
                [&](Vec2 b, Rng& r) { scenery::pineTree(c, b, r.range(minH, maxH), color); });
    };
    pineLayer(l.far, {Rolling, 6, 400, 60, 140, 380, 640, 3, 504}, mix(pine, haze, 0.5f), 40, 120,
              200);
    pineLayer(l.mid, {Rolling, 7, 330, 50, 120, 320, 560, 3, 506}, mix(pine, haze, 0.25f), 30, 130,
              200);
    RidgeLine near =
        ridgeLayer(l.near, {Rolling, 9, 250, 30, 90, 260, 420, 3, 508}, palette::grassDark);
    scatter(l.near, near, 16, 8, 509, [&](Vec2 b, Rng& r) {
        if (r.unit() < 0.55f) {
            // Heights of up to 200 are asked for on a canvas only 260 tall, so they go through
            // heightWithin together with the base point. Art reaching the top row would make
            // generateBackground throw.
            scenery::pineTree(l.near, b,
                              scenery::heightWithin(b, r.range(140, 200), scenery::kPineReach),
                              Color::hex(0x256B4C));
        } else {
            scenery::bush(l.near, b, r.range(40, 60), palette::green.shade(-0.25f), r.next());
        }
    });
}

void canyonSunset(Canvas& pic, Layers& l) {
    both(pic, l.sky, [&](Canvas& c) {
        scenery::sky(c, {{0.0f, Color::hex(0x3A2C6E)},
                         {0.4f, Color::hex(0xB5487E)},
                         {0.7f, Color::hex(0xFF8A55)},
                         {0.9f, Color::hex(0xFFCB7A)}});
        inTheSky(c, [&] {
            // Centred across the picture, so on the level's sky it is centred too, at x = 800.
            scenery::sun(c, {640, 560}, 90, Color::hex(0xFFE9A0), Color::hex(0xFFC46A, 0.6f));
        });
    });
    // Long streaks of cloud lit from below.
    both(pic, l.clouds, [&](Canvas& c) {
        for (int i = 0; i < 4; ++i) {
            // The last streak covers y from 380 to 394, which still fits the cloud canvas of 420.
            // A fifth at this spacing would start at 440 and be lost there.
            float y = 200.0f + 60.0f * static_cast<float>(i);
            for (float shift : {0.0f, -kW})
                c.fill(Path::roundedRect(100.0f + 230.0f * static_cast<float>(i) + shift, y, 360,
                                         14, 7),
                       Color::hex(0xFFB3A0, 0.5f));
        }
    });
    both(pic, l.distant, [&](Canvas& c) {
        ridgeLayer(c, {Mesas, 4, 690, 70, 170, 180, 380, 2, 601}, Color::hex(0x8E3F6E), 1280);
    });
    const Color rockRed = Color::hex(0xA8493A);
    ridgeLayer(l.far, {Mesas, 5, 410, 140, 260, 240, 440, 2, 602},
               mix(rockRed, Color::hex(0x7A3A6A), 0.6f));
    RidgeLine mid = ridgeLayer(l.mid, {Mesas, 6, 330, 100, 200, 220, 420, 2, 603}, rockRed);
    l.mid.save();
    // The bands are plain strips across the full width; clipping to the ridge's area keeps them on
    // the rock and out of the gaps between the mesas. Being level from edge to edge, they also
    // meet on the next tile.
    l.mid.clip(mid.area(kW, kMidHeight));
    for (int i = 0; i < 6; ++i) {
        float y = 120.0f + 34.0f * static_cast<float>(i);
        l.mid.fill(Path::rect(0, y, kW, 8), rockRed.shade(-0.15f));
    }
    l.mid.restore();
    RidgeLine near =
        ridgeLayer(l.near, {Rolling, 8, 250, 40, 100, 260, 420, 3, 604}, Color::hex(0x6E2E2A));
    scatter(l.near, near, 10, 10, 605, [&](Vec2 b, Rng& r) {
        if (r.unit() < 0.6f) {
            scenery::rock(l.near, b, r.range(25, 50), Color::hex(0x5A2624), r.next());
        } else {
            scenery::cactus(l.near, b, r.range(90, 130), Color::hex(0x3E2A3E));
        }
    });
}

void beach(Canvas& pic, Layers& l) {
    const Color haze = Color::hex(0xCDEFFF);
    both(pic, l.sky, [&](Canvas& c) {
        scenery::sky(c, {{0.0f, Color::hex(0x3EAEEF)}, {0.72f, haze}});
        inTheSky(c, [&] {
            scenery::sun(c, {980, 120}, 60, Color::hex(0xFFF8D0), Color::hex(0xFFF8D0, 0.55f));
        });
    });
    both(pic, l.clouds, [&](Canvas& c) {
        clouds(c, 4, 100, 280, palette::white, 701);
        // Gulls are part of the clouds layer and drift with it. Their x stays between 500 and 900,
        // far from both edges, so they need no copies.
        Rng rng(709);
        for (int i = 0; i < 4; ++i) {
            // Values in braces are evaluated from left to right, so x is always drawn before y and
            // the flock comes out the same.
            Vec2 p{rng.range(500, 900), rng.range(180, 320)};
            Path gull;
            gull.moveTo(p + Vec2{-14, -4})
                .quadTo(p + Vec2{-7, -10}, p)
                .quadTo(p + Vec2{7, -10}, p + Vec2{14, -4});
            c.stroke(gull, 3, Color::hex(0x3A4A6A));
        }
    });
    // The sea with an island far out.
    both(pic, l.distant, [&](Canvas& c) {
        Path island;
        // The curve peaks at 506, halfway between its ends and its control point. The palm's base
        // at 512 is therefore a little inside the island.
        island.moveTo({120, 542}).quadTo({260, 470}, {420, 542}).close();
        c.fill(island, Color::hex(0x6FA88A));
        scenery::palm(c, {250, 512}, 70, Color::hex(0x6FA88A), Color::hex(0x6FA88A), 0.2f);
        // Painted after the island and starting 2 above its flat underside, so the water covers
        // that edge.
        c.fill(Path::rect(0, 540, kW, 180),
               Paint::vertical(540, 720,
                               {{0.0f, Color::hex(0x2FB5C8)}, {1.0f, Color::hex(0x1A86B5)}}));
        Rng rng(702);
        for (int i = 0; i < 40; ++i) {
            float y = rng.range(552, 715);
            // Glints lengthen towards the viewer: the factor is about 0.57 at y = 552 and 1.47 at
            // y = 715, giving widths from about 11 to 88.
            float w = rng.range(20, 60) * (0.5f + (y - 540) / 180);
            const float x = rng.range(0, kW);
            for (float shift : {0.0f, -kW})
                c.fill(Path::roundedRect(x + shift, y, w, 3, 1.5f),
                       palette::white.withAlpha(0.55f));
        }
    });
    ridgeLayer(l.far, {Rolling, 4, 410, 50, 120, 300, 600, 3, 703},
               mix(Color::hex(0x4E9A7A), haze, 0.45f));
    RidgeLine mid = ridgeLayer(l.mid, {Dunes, 6, 330, 50, 120, 380, 620, 2, 704},
                               mix(palette::sand, haze, 0.15f));
    scatter(l.mid, mid, 5, 8, 705, [&](Vec2 b, Rng& r) {
        scenery::palm(l.mid, b, scenery::heightWithin(b, r.range(140, 190), scenery::kPalmReach),
                      mix(palette::woodDark, haze, 0.2f), mix(palette::grassDark, haze, 0.2f),
                      r.range(-0.2f, 0.2f));
    });
    RidgeLine near = ridgeLayer(l.near, {Rolling, 8, 250, 30, 80, 300, 460, 2, 706}, palette::sand);
    scatter(l.near, near, 12, 8, 707, [&](Vec2 b, Rng& r) {
        if (r.unit() < 0.3f) {
            scenery::palm(l.near, b,
                          scenery::heightWithin(b, r.range(180, 230), scenery::kPalmReach),
                          palette::woodDark, palette::grassDark, r.range(-0.25f, 0.25f));
        } else {
            scenery::bush(l.near, b, r.range(30, 46), palette::lime.shade(-0.1f), r.next());
        }
    });
}

void moon(Canvas& pic, Layers& l) {
    both(pic, l.sky, [&](Canvas& c) {
        scenery::sky(c, {{0.0f, Color::hex(0x04050E)}, {1.0f, Color::hex(0x1C2146)}});
        scenery::stars(c, 720, 260 * c.width() / kPictureWidth, 801);
        inTheSky(c, [&] { earthrise(c, {1010, 170}, 70); });
    });
    both(pic, l.distant, [&](Canvas& c) {
        ridgeLayer(c, {Rolling, 5, 690, 40, 110, 300, 520, 3, 802}, Color::hex(0x4A4F66), 1280);
    });
    const Color dust = Color::hex(0x8A8FA3);
    RidgeLine far =
        ridgeLayer(l.far, {Rolling, 5, 410, 80, 200, 360, 640, 4, 803}, dust.shade(-0.35f));
    // Craters get the same colour the ridge was filled with, because their rim and floor are
    // lighter and darker shades of it.
    craters(l.far, far, 8, dust.shade(-0.35f), 804);
    RidgeLine mid =
        ridgeLayer(l.mid, {Rolling, 6, 330, 60, 160, 320, 560, 4, 805}, dust.shade(-0.15f));
    craters(l.mid, mid, 8, dust.shade(-0.15f), 806);
    RidgeLine near = ridgeLayer(l.near, {Rolling, 8, 250, 30, 90, 260, 420, 3, 807}, dust);
    craters(l.near, near, 6, dust, 808);
    // Rocks come after the craters, so a rock may stand in front of a crater but is never painted
    // over by one.
    scatter(l.near, near, 8, 8, 809, [&](Vec2 b, Rng& r) {
        scenery::rock(l.near, b, r.range(16, 34), dust.shade(-0.25f), r.next());
    });
}

struct Look {
    // Becomes part of the file names and the manifest's "look" entry, so renaming a look renames
    // its files.
    const char* name;
    void (*paint)(Canvas& picture, Layers& layers);
};

}  // namespace

void generateBackground(AssetWriter& writer, int index) {
    // The position in this table is the picture index, so reordering gives existing indices other
    // looks. Index 3, for example, writes files starting with bg3_night_city. An entry left out
    // would leave a null painter at the end.
    static constexpr Look kLooks[kBackgroundCount] = {
        {"meadow", meadow},        {"desert", desert}, {"snow", snowyMountains},
        {"night_city", nightCity}, {"forest", forest}, {"canyon_sunset", canyonSunset},
        {"beach", beach},          {"moon", moon}};
    const Look& look = kLooks[index];
    Canvas picture(kPictureWidth, kPictureHeight);
    Layers layers;
    look.paint(picture, layers);
    std::string base = "sprites/backgrounds/bg" + std::to_string(index) + "_" + look.name;
    writer.image(base + ".png", picture, {{"picture", index}, {"look", look.name}});
    writer.image(base + "_sky.png", layers.sky, {{"picture", index}, {"look", look.name}});
    // Night skies have no clouds.
    if (Canvas::Bounds clouds = layers.clouds.contentBounds(); clouds.y1 > clouds.y0)
        writer.image(base + "_clouds.png", layers.clouds,
                     {{"look", look.name}, {"tilesHorizontally", true}});
    // Only empty rows at the top are dropped. The full width stays because the layer tiles, and
    // the bottom stays so that it still lines up with the picture's lower edge.
    Canvas::Bounds distant = layers.distant.contentBounds();
    writer.image(
        base + "_distant.png",
        layers.distant.cropped({0, distant.y0, layers.distant.width(), layers.distant.height()}),
        {{"look", look.name}, {"tilesHorizontally", true}});
    // Counts up in the order of the list below: far is 0, mid 1 and near 2.
    int depth = 0;
    for (auto [suffix, canvas] : {std::pair{"_far", &layers.far}, std::pair{"_mid", &layers.mid},
                                  std::pair{"_near", &layers.near}}) {
        // Only the rows with something in them are kept; the layer stands on its bottom edge.
        Canvas::Bounds content = canvas->contentBounds();
        // The top row must stay empty as proof that nothing was cut off. Seeds are fixed, so a
        // look either passes on every run or fails on every run; changing a seed, a ridge or a
        // tree height can bring this on. The picture, the sky and the distant layer have already
        // been written by then.
        if (content.y0 <= 0)
            throw std::runtime_error(base + suffix +
                                     ": the art reaches the layer's top edge and is cut off there");
        // If the near layer's art starts at row 12, the saved image is 1280 by 248 and its last
        // row is still the layer's bottom.
        writer.image(base + suffix + ".png",
                     canvas->cropped({0, content.y0, canvas->width(), canvas->height()}),
                     {{"look", look.name}, {"depth", depth++}, {"tilesHorizontally", true}});
    }
}

}  // namespace assetgen
