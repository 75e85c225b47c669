/*
 * Turns rectangles, pictures and triangle lists into vertices and sends them to SDL at once
 * through sender_. DrawPicture first offers a picture to DrawByCells, which cuts large upright
 * ones into runs of cells, and otherwise draws one quad through Queue. Blending is chosen per
 * draw, or per run of cells, from the texture's opacity and the vertex alpha. SetClip has to keep
 * SDL's clip and the sender's bounds in step, since the sender drops triangles by its own copy.
 */
#include "engine/render/GpuPainter.h"

#include <algorithm>
#include <utility>

#include "engine/render/RenderOutput.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

SDL_BlendMode BlendFor(bool opaque) {
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Small pictures gain too little from being cut up to pay for the extra triangles.
constexpr double kLargePixels = 256.0 * 256.0;

}  // namespace

GpuPainter::GpuPainter(RenderOutput& output) : output_(output), renderer_(output.Renderer()) {}

void GpuPainter::Clear(SDL_Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer_);
}

void GpuPainter::FillRect(const SDL_FRect& rect, SDL_Color color) {
    const SDL_Vertex corners[4] = {{{rect.x, rect.y}, color, {0.f, 0.f}},
                                   {{rect.x + rect.w, rect.y}, color, {0.f, 0.f}},
                                   {{rect.x, rect.y + rect.h}, color, {0.f, 0.f}},
                                   {{rect.x + rect.w, rect.y + rect.h}, color, {0.f, 0.f}}};
    Queue(nullptr, BlendFor(color.a == 255), corners, 4, kQuadIndices, 6);
}

void GpuPainter::DrawPicture(const PictureDraw& picture) {
    // True means the picture has been dealt with, even if nothing was drawn; false leaves it
    // wholly to the single quad below.
    if (DrawByCells(picture))
        return;
    SDL_Vertex corners[4];
    PictureCorners(picture, corners);
    Queue(picture.texture, BlendFor(picture.texture->Opaque() && picture.tint.a == 255), corners, 4,
          kQuadIndices, 6);
}

// Works in fractions of the visible source: u and v turn cell borders into fractions, corner turns
// fractions into vertices, and quad files four of them under blended_ or solid_. Both sets are
// sent at the end.
bool GpuPainter::DrawByCells(const PictureDraw& picture) {
    const Texture& texture = *picture.texture;
    const SDL_FRect& dest = picture.dest;
    // Corners here are placed without rotation, so turned pictures are left to PictureCorners. The
    // size test uses output pixels, not texture pixels: 300 x 200 is 60000, below 65536, and stays
    // one quad.
    if (picture.degrees != 0.0 || static_cast<double>(dest.w) * dest.h < kLargePixels)
        return false;
    const AlphaCells& cells = texture.Cells();
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    SDL_Rect part;
    // An opaque texture has nothing to leave out. The grid must also span the whole texture, or
    // the loops below would ask for cells it does not have, and an empty overlap would make u and
    // v divide by zero.
    if (cells.Opaque() || cells.Columns() * AlphaCells::kSize < texture.Width() ||
        cells.Rows() * AlphaCells::kSize < texture.Height() ||
        !SDL_IntersectRect(&picture.source, &whole, &part))
        return false;
    SDL_Texture* handle = texture.Handle();
    // With no handle there is nothing to draw, so the picture counts as done.
    if (!handle)
        return true;
    // Fractions of `part` to output pixels, mirrored as asked, and to texture coordinates.
    const float textureWidth = static_cast<float>(texture.Width());
    const float textureHeight = static_cast<float>(texture.Height());
    // Mirroring moves the output position and leaves the texture coordinate alone, so cell lookups
    // need no mirrored case: with flipX, u 0.25 lands at three quarters of the width but still
    // samples a quarter of the way into `part`.
    auto corner = [&](float u, float v) {
        return SDL_Vertex{
            {dest.x + (picture.flipX ? 1.f - u : u) * dest.w,
             dest.y + (picture.flipY ? 1.f - v : v) * dest.h},
            picture.tint,
            {(part.x + u * part.w) / textureWidth, (part.y + v * part.h) / textureHeight}};
    };
    // The two sets are members so that their storage is reused; they must be emptied here or the
    // previous picture's quads would be drawn again.
    for (Quads* quads : {&blended_, &solid_}) {
        quads->vertices.clear();
        quads->indices.clear();
    }
    auto quad = [&](Quads& quads, float u0, float v0, float u1, float v1) {
        const int first = static_cast<int>(quads.vertices.size());
        quads.vertices.insert(quads.vertices.end(),
                              {corner(u0, v0), corner(u1, v0), corner(u0, v1), corner(u1, v1)});
        quads.indices.insert(quads.indices.end(),
                             {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    };
    // Clamping trims the outer cells to `part`. If cells were 32 wide, with part.x 40 and part.w
    // 100, column 1 would start at 40 (u 0) instead of 32, and column 2 at 64 (u 0.24).
    auto u = [&](int column) {
        const int x = std::clamp(column * AlphaCells::kSize, part.x, part.x + part.w);
        return static_cast<float>(x - part.x) / static_cast<float>(part.w);
    };
    auto v = [&](int row) {
        const int y = std::clamp(row * AlphaCells::kSize, part.y, part.y + part.h);
        return static_cast<float>(y - part.y) / static_cast<float>(part.h);
    };
    // Filtering reads within a texel of where it samples, inside the cells' margin: what a
    // clear cell covers shows nothing.
    const bool tintSolid = picture.tint.a == 255;
    const int columnFrom = part.x / AlphaCells::kSize;
    // The last pixel of `part` is at x + w - 1; without the -1, a part ending exactly on a cell
    // border would take in one column too many.
    const int columnTo = (part.x + part.w - 1) / AlphaCells::kSize;
    for (int row = part.y / AlphaCells::kSize; row <= (part.y + part.h - 1) / AlphaCells::kSize;
         ++row)
        for (int column = columnFrom; column <= columnTo;) {
            if (!cells.Visible(column, row)) {
                ++column;
                continue;
            }
            // A run of visible cells that all blend, or are all solid, goes as one quad.
            const bool runSolid = tintSolid && cells.Solid(column, row);
            const int runFrom = column;
            while (column <= columnTo && cells.Visible(column, row) &&
                   (tintSolid && cells.Solid(column, row)) == runSolid)
                ++column;
            // `column` now stands one past the run, so its left border is the run's right border.
            // The run is at least one cell long, which is what moves the outer loop on.
            quad(runSolid ? solid_ : blended_, u(runFrom), v(row), u(column), v(row + 1));
        }
    // The two sets cover different pixels, so either may go first.
    for (const auto& [quads, blend] :
         {std::pair{&blended_, SDL_BLENDMODE_BLEND}, std::pair{&solid_, SDL_BLENDMODE_NONE}})
        sender_.Send(renderer_, handle, blend, quads->vertices.data(),
                     static_cast<int>(quads->vertices.size()), quads->indices.data(),
                     static_cast<int>(quads->indices.size()));
    return true;
}

void GpuPainter::DrawTriangles(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    if (vertexCount <= 0)
        return;
    // One translucent vertex is enough to blend the whole draw, since the blend mode applies to
    // the entire call.
    const bool opaque = (!texture || texture->Opaque()) &&
                        std::all_of(vertices, vertices + vertexCount,
                                    [](const SDL_Vertex& v) { return v.color.a == 255; });
    Queue(texture, BlendFor(opaque), vertices, vertexCount, indices, indexCount);
}

void GpuPainter::Queue(const Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) {
    SDL_Texture* handle = texture ? texture->Handle() : nullptr;
    // A texture without a handle must not go on as null, which would draw its triangles in plain
    // vertex colours.
    if (texture && !handle)
        return;
    sender_.Send(renderer_, handle, blend, vertices, vertexCount, indices, indexCount);
}

void GpuPainter::SetClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    // The bounds are taken at this moment, so a new output size reaches them with the next
    // SetClip.
    const SDL_Point size = output_.Size();
    sender_.SetBounds(clip ? *clip : SDL_Rect{0, 0, size.x, size.y});
}

void GpuPainter::Finish() {
    output_.Finish();
}

}  // namespace engine
