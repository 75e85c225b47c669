/*
 * Draws into a 32-bit surface in memory by rectangle, by 1:1 picture copy and by triangle, all
 * three limited to the clip rectangle. Texels are read as 0xAARRGGBB with colour not
 * premultiplied, and blending goes through Over or its SSE2 counterpart, which must agree. Copies
 * and triangles first pick a row function specialised for their tint or corner colours, then run
 * it on the visible rows, so the choice is not repeated per pixel. Row functions do not check the
 * target's bounds; their callers clip first.
 */
#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// x * y / 255, rounded, for bytes.
Uint32 Mul255(Uint32 x, Uint32 y) {
    // Avoids a division: 255 * 255 gives t = 65153, and (65153 + 254) >> 8 = 255, so full times
    // full stays full; 128 * 128 gives 64.
    const Uint32 t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// `source` (0x00RRGGBB) over `target` with `alpha` of 255: red and blue share one multiply.
Uint32 Over(Uint32 target, Uint32 source, Uint32 alpha) {
    const Uint32 w = alpha + (alpha >> 7);  // 0..256, so 255 gives the source exactly
    // Red and blue sit 16 bits apart, and each weighted sum is at most 255 * 256 = 65280, so
    // neither runs into the other. The masks drop the source's top byte, so callers may pass a
    // texel with its alpha still in place, and the result's top byte is zero.
    const Uint32 rb =
        (((source & 0xFF00FFu) * w + (target & 0xFF00FFu) * (256 - w)) >> 8) & 0xFF00FFu;
    const Uint32 g = (((source & 0xFF00u) * w + (target & 0xFF00u) * (256 - w)) >> 8) & 0xFF00u;
    return rb | g;
}

Uint32 Tinted(Uint32 texel, SDL_Color tint) {
    return Mul255((texel >> 16) & 255u, tint.r) << 16 | Mul255((texel >> 8) & 255u, tint.g) << 8 |
           Mul255(texel & 255u, tint.b);
}

Uint32* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

const Uint32* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                           y * surface.pitch);
}

// What a triangle carries across its face: colour in 0..255, texture position in texels.
struct Attributes {
    float r, g, b, a, u, v;
};

Attributes operator+(Attributes p, const Attributes& q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a, p.u + q.u, p.v + q.v};
}
Attributes operator-(Attributes p, const Attributes& q) {
    return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a, p.u - q.u, p.v - q.v};
}
Attributes operator*(Attributes p, float s) {
    return {p.r * s, p.g * s, p.b * s, p.a * s, p.u * s, p.v * s};
}

// Far-off corners can overflow the gradients; a NaN would turn into any texel index.
bool Finite(const Attributes& p) {
    return std::isfinite(p.r) && std::isfinite(p.g) && std::isfinite(p.b) && std::isfinite(p.a) &&
           std::isfinite(p.u) && std::isfinite(p.v);
}

// Texture coordinates arrive as fractions of the image and leave as texels: 0.5 on a 64-wide image
// is 32. Without an image both sizes are 0.
Attributes AttributesOf(const SDL_Vertex& v, float width, float height) {
    return {static_cast<float>(v.color.r), static_cast<float>(v.color.g),
            static_cast<float>(v.color.b), static_cast<float>(v.color.a),
            v.tex_coord.x * width,         v.tex_coord.y * height};
}

Uint32 Byte(float value) {
    return static_cast<Uint32>(std::clamp(value, 0.f, 255.f));
}

SDL_Color ColorAt(const Attributes& at) {
    return {static_cast<Uint8>(Byte(at.r)), static_cast<Uint8>(Byte(at.g)),
            static_cast<Uint8>(Byte(at.b)), static_cast<Uint8>(Byte(at.a))};
}

// One row of a triangle. kUniform: one colour over the whole triangle; kPlain: and it is white,
// so texels are drawn as they are; kOpaque: untextured with full alpha at every corner, so the
// colour replaces what is there.
template <bool kTextured, bool kUniform, bool kPlain, bool kOpaque = false>
void Span(Uint32* out, int count, Attributes at, const Attributes& step, const SDL_Surface* image) {
    // The last valid texel index on each axis; clamping to it keeps a position at or past the
    // image's edge from reading outside. On a 64-wide image u = 64.0 reads column 63.
    const float maxU = kTextured ? static_cast<float>(image->w - 1) : 0.f;
    const float maxV = kTextured ? static_cast<float>(image->h - 1) : 0.f;
    SDL_Color color = ColorAt(at);
    for (int i = 0; i < count; ++i, at = at + step) {
        if constexpr (!kUniform)
            color = ColorAt(at);
        if constexpr (kTextured) {
            const int u = static_cast<int>(std::clamp(at.u, 0.f, maxU));
            const int v = static_cast<int>(std::clamp(at.v, 0.f, maxV));
            const Uint32 texel = Row(*image, v)[u];
            if constexpr (kPlain) {
                // Most texels of a sprite are fully clear or fully opaque.
                const Uint32 alpha = texel >> 24;
                // Full alpha needs no blend and zero alpha leaves the pixel as it is; only texels
                // in between pay for Over.
                if (alpha == 255)
                    out[i] = texel & 0xFFFFFFu;
                else if (alpha != 0)
                    out[i] = Over(out[i], texel, alpha);
            } else {
                const Uint32 alpha = Mul255(texel >> 24, color.a);
                out[i] = Over(out[i], Tinted(texel, color), alpha);
            }
        } else {
            const Uint32 rgb = Uint32{color.r} << 16 | Uint32{color.g} << 8 | Uint32{color.b};
            out[i] = kOpaque ? rgb : Over(out[i], rgb, color.a);
        }
    }
}

#if defined(__SSE2__)
// x * y / 255 for 16-bit lanes holding bytes, rounded like Mul255.
__m128i Mul255x8(__m128i x, __m128i y) {
    // Lanes can't overflow: 255 * 255 + 128 + 254 = 65407 still fits 16 unsigned bits, which is
    // why the shifts are the logical kind.
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels in 16-bit lanes blended with weights `w` (0..256) and `rest` (256 - w).
__m128i OverWeighted(__m128i target, __m128i source, __m128i w, __m128i rest) {
    // The weights add up to 256, so the sum peaks at 255 * 256 = 65280 and fits an unsigned lane.
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(source, w), _mm_mullo_epi16(target, rest)),
                          8);
}

// Two pixels in 16-bit lanes, blended like Over.
template <bool kWhite, bool kSolid>
__m128i OverX2(__m128i target, __m128i source, __m128i tint) {
    // Each pixel's lanes run blue, green, red, alpha; 0xFF selects lane 3 of each half, spreading
    // alpha over all four lanes of its pixel.
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
    if constexpr (!kSolid)
        alpha = Mul255x8(alpha, _mm_shufflehi_epi16(_mm_shufflelo_epi16(tint, 0xFF), 0xFF));
    // Tinting the source also scales its alpha lane, which doesn't matter: the weight was taken
    // above, and CopyRow masks off the result's top byte.
    if constexpr (!kWhite)
        source = Mul255x8(source, tint);
    const __m128i w = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
    return OverWeighted(target, source, w, _mm_sub_epi16(_mm_set1_epi16(256), w));
}

#endif

// Copies one row 1:1. kWhite: no colour tint; kSolid: no alpha tint.
template <bool kWhite, bool kSolid>
void CopyRow(Uint32* out, const Uint32* in, int count, SDL_Color tint) {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time; the loop below finishes the row.
    const __m128i zero = _mm_setzero_si128();
    const __m128i tints =
        _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    // Opaque texels under a see-through white tint all take the tint's alpha as their weight.
    const __m128i tintWeight = _mm_set1_epi16(static_cast<short>(tint.a + (tint.a >> 7)));
    const __m128i tintRest = _mm_sub_epi16(_mm_set1_epi16(256), tintWeight);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // Inside most pictures whole runs are fully opaque or fully clear; clear stays clear
        // whatever the tint.
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) & 0x8888) == 0x8888)
            continue;
        // Comparing with all ones and keeping only mask bits 3, 7, 11 and 15 tests the alpha byte
        // of each of the four pixels.
        const bool opaque =
            (_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_set1_epi8(-1))) & 0x8888) == 0x8888;
        if constexpr (kWhite && kSolid) {
            if (opaque) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(s, rgb));
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        if constexpr (kWhite && !kSolid) {
            if (opaque) {
                const __m128i low = OverWeighted(_mm_unpacklo_epi8(d, zero),
                                                 _mm_unpacklo_epi8(s, zero), tintWeight, tintRest);
                const __m128i high = OverWeighted(_mm_unpackhi_epi8(d, zero),
                                                  _mm_unpackhi_epi8(s, zero), tintWeight, tintRest);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                                 _mm_and_si128(_mm_packus_epi16(low, high), rgb));
                continue;
            }
        }
        const __m128i low =
            OverX2<kWhite, kSolid>(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), tints);
        const __m128i high =
            OverX2<kWhite, kSolid>(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), tints);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_and_si128(_mm_packus_epi16(low, high), rgb));
    }
#endif
    // Finishes the last 0 to 3 pixels after the SSE2 loop, or does the whole row without it: a row
    // of 10 leaves 2 here.
    for (; i < count; ++i) {
        const Uint32 texel = in[i];
        const Uint32 alpha = kSolid ? texel >> 24 : Mul255(texel >> 24, tint.a);
        out[i] = Over(out[i], kWhite ? texel : Tinted(texel, tint), alpha);
    }
}

}  // namespace

SoftwareRaster::SoftwareRaster(SDL_Surface* target) : target_(target) {
    SetClip(nullptr);
}

void SoftwareRaster::SetClip(const SDL_Rect* clip) {
    const SDL_Rect whole{0, 0, target_->w, target_->h};
    // On overlap SDL_IntersectRect has already filled clip_: on a 100-wide target, x 90 with width
    // 20 keeps 10 columns. A clip wholly outside the target becomes an empty rectangle, not the
    // whole, so nothing is drawn.
    if (!clip || !SDL_IntersectRect(clip, &whole, &clip_))
        clip_ = clip ? SDL_Rect{0, 0, 0, 0} : whole;
}

// Fills without looking at clip_, unlike the other drawing methods.
void SoftwareRaster::Clear(SDL_Color color) {
    SDL_FillRect(target_, nullptr, Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b);
}

void SoftwareRaster::FillRect(const SDL_FRect& rect, SDL_Color color) {
    // Clamps before rounding, so a huge coordinate can't overflow the integer. Edges are rounded,
    // not the size: x 10.4 with width 5.2 covers 10 up to 16, and a neighbour starting at 15.6
    // begins at 16.
    const auto edge = [](float v, int low, int high) {
        return static_cast<int>(
            std::lround(std::clamp(v, static_cast<float>(low), static_cast<float>(high))));
    };
    const int x0 = edge(rect.x, clip_.x, clip_.x + clip_.w);
    const int x1 = edge(rect.x + rect.w, clip_.x, clip_.x + clip_.w);
    const int y0 = edge(rect.y, clip_.y, clip_.y + clip_.h);
    const int y1 = edge(rect.y + rect.h, clip_.y, clip_.y + clip_.h);
    if (color.a == 0 || x1 <= x0 || y1 <= y0)
        return;
    const Uint32 source = Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b;
    for (int y = y0; y < y1; ++y) {
        Uint32* row = Row(target_, y);
        for (int x = x0; x < x1; ++x)
            row[x] = Over(row[x], source, color.a);
    }
}

void SoftwareRaster::Copy(const SDL_Surface& image, const SDL_Rect& part, int x, int y,
                          SDL_Color tint, bool opaque) {
    SDL_Rect source;
    const SDL_Rect whole{0, 0, image.w, image.h};
    if (!SDL_IntersectRect(&part, &whole, &source))
        return;
    // Trimming `part` to the image moves the destination by the same amount, so texels keep their
    // place: a part starting at x -3 loses 3 columns and lands 3 pixels further right.
    const SDL_Rect placed{x + source.x - part.x, y + source.y - part.y, source.w, source.h};
    SDL_Rect dest;
    if (!SDL_IntersectRect(&placed, &clip_, &dest) || tint.a == 0)
        return;
    // Skips the texels the clip cut off: placed at x -5 with the clip starting at 0, dest.x is 0
    // and reading starts 5 texels into the source.
    const int dx = source.x + dest.x - placed.x;
    const int dy = source.y + dest.y - placed.y;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    const bool solid = tint.a == 255;
    const auto copyRow = !white  ? (solid ? CopyRow<false, true> : CopyRow<false, false>)
                         : solid ? CopyRow<true, true>
                                 : CopyRow<true, false>;
    for (int row = 0; row < dest.h; ++row) {
        Uint32* out = Row(target_, dest.y + row) + dest.x;
        const Uint32* in = Row(image, dy + row) + dx;
        // Only a picture with no see-through texels and no tint can replace the target bytewise.
        if (opaque && white && solid)
            std::memcpy(out, in, static_cast<std::size_t>(dest.w) * 4);
        else
            copyRow(out, in, dest.w, tint);
    }
}

void SoftwareRaster::DrawTriangles(const SDL_Surface* image, const SDL_Vertex* vertices,
                                   const int* indices, int count) {
    // Leftover entries that don't make a full triangle are ignored: a count of 7 draws two.
    for (int i = 0; i + 2 < count; i += 3) {
        if (indices)
            DrawTriangle(image, vertices[indices[i]], vertices[indices[i + 1]],
                         vertices[indices[i + 2]]);
        else
            DrawTriangle(image, vertices[i], vertices[i + 1], vertices[i + 2]);
    }
}

void SoftwareRaster::DrawTriangle(const SDL_Surface* image, const SDL_Vertex& a,
                                  const SDL_Vertex& b, const SDL_Vertex& c) {
    const SDL_FPoint p[3] = {a.position, b.position, c.position};
    for (const SDL_FPoint& q : p)
        if (!std::isfinite(q.x) || !std::isfinite(q.y))
            return;
    // Twice the signed area. The negated test below also turns away NaN, and a sliver too thin
    // would blow up the division by it. The sign is kept, as it cancels in the gradients and lets
    // either winding draw.
    const float area =
        (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (!(std::fabs(area) > 1e-6f) || clip_.w <= 0 || clip_.h <= 0)
        return;
    const float width = image ? static_cast<float>(image->w) : 0.f;
    const float height = image ? static_cast<float>(image->h) : 0.f;
    const Attributes at0 = AttributesOf(a, width, height);
    const Attributes along1 = AttributesOf(b, width, height) - at0;
    const Attributes along2 = AttributesOf(c, width, height) - at0;
    const float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;
    const float e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
    // Solves for the change per pixel to the right and down. With corners (0,0), (10,0), (0,10)
    // and u of 0, 20, 0 the area is 100, so perX.u = (20 * 10 - 0 * 0) / 100 = 2 and perY.u = 0.
    const Attributes perX = (along1 * e2y - along2 * e1y) * (1.f / area);
    const Attributes perY = (along2 * e1x - along1 * e2x) * (1.f / area);
    if (!Finite(perX) || !Finite(perY))
        return;
    const bool uniform = std::memcmp(&a.color, &b.color, sizeof a.color) == 0 &&
                         std::memcmp(&a.color, &c.color, sizeof a.color) == 0;
    const bool plain =
        uniform && a.color.r == 255 && a.color.g == 255 && a.color.b == 255 && a.color.a == 255;
    const bool opaque = a.color.a == 255 && b.color.a == 255 && c.color.a == 255;
    const auto span = image ? (plain     ? Span<true, true, true>
                               : uniform ? Span<true, true, false>
                                         : Span<true, false, false>)
                      : uniform
                          ? (opaque ? Span<false, true, false, true> : Span<false, true, false>)
                      : opaque ? Span<false, false, false, true>
                               : Span<false, false, false>;

    // Edges run top to bottom, so a neighbouring triangle finds the same x on a shared edge
    // and no pixel along it is drawn twice or missed.
    struct Edge {
        SDL_FPoint top;
        float bottomY;
        float slope;
    };
    Edge edges[3];
    int edgeCount = 0;
    for (int i = 0; i < 3; ++i) {
        SDL_FPoint top = p[i];
        SDL_FPoint bottom = p[(i + 1) % 3];
        // A horizontal edge bounds no row of centres and would divide by zero in the slope.
        if (top.y == bottom.y)
            continue;
        if (top.y > bottom.y)
            std::swap(top, bottom);
        edges[edgeCount++] = {top, bottom.y, (bottom.x - top.x) / (bottom.y - top.y)};
    }

    // Pixel centres at +0.5; a pixel is drawn when its centre is inside (top-left style).
    const auto firstCentre = [](float v, int low, int high) {
        return static_cast<int>(
            std::ceil(std::clamp(v - 0.5f, static_cast<float>(low), static_cast<float>(high))));
    };
    const float minY = std::min({p[0].y, p[1].y, p[2].y});
    const float maxY = std::max({p[0].y, p[1].y, p[2].y});
    const int yBegin = firstCentre(minY, clip_.y, clip_.y + clip_.h);
    const int yEnd = firstCentre(maxY, clip_.y, clip_.y + clip_.h);
    for (int y = yBegin; y < yEnd; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        float xs[2];
        int found = 0;
        // Counting an edge's top but not its bottom makes a row through the middle corner meet one
        // of the two edges there, not both, so two crossings bound the span.
        for (int i = 0; i < edgeCount && found < 2; ++i)
            if (edges[i].top.y <= centreY && centreY < edges[i].bottomY)
                xs[found++] = edges[i].top.x + (centreY - edges[i].top.y) * edges[i].slope;
        if (found < 2)
            continue;
        const int xBegin = firstCentre(std::min(xs[0], xs[1]), clip_.x, clip_.x + clip_.w);
        const int xEnd = firstCentre(std::max(xs[0], xs[1]), clip_.x, clip_.x + clip_.w);
        if (xEnd <= xBegin)
            continue;
        // Measured from corner 0 to the first drawn pixel's centre, so a span clipped on the left
        // still starts with the right colour and texel.
        const Attributes start =
            at0 + perX * (static_cast<float>(xBegin) + 0.5f - p[0].x) + perY * (centreY - p[0].y);
        if (!Finite(start))
            continue;
        Uint32* out = Row(target_, y) + xBegin;
        span(out, xEnd - xBegin, start, perX, image);
    }
}

}  // namespace engine
