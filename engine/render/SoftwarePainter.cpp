#include "engine/render/SoftwarePainter.h"

#include <cmath>
#include <optional>

#include "engine/render/Quality.h"
#include "engine/render/RenderOutput.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// `dest` with its edges rounded to whole pixels, not its size, so pieces laid side by side
// meet without gaps; null far off the output, where a whole-pixel position cannot hold it.
std::optional<SDL_Rect> PixelEdges(const SDL_FRect& dest) {
    constexpr float kReach = 1e7f;
    if (!(std::fabs(dest.x) < kReach && std::fabs(dest.y) < kReach && dest.w < kReach &&
          dest.h < kReach))
        return std::nullopt;
    const int x = static_cast<int>(std::lround(dest.x));
    const int y = static_cast<int>(std::lround(dest.y));
    return SDL_Rect{x, y, static_cast<int>(std::lround(dest.x + dest.w)) - x,
                    static_cast<int>(std::lround(dest.y + dest.h)) - y};
}

// A scaled copy much larger than the output (a close zoom) costs more than sampling directly.
bool WorthCopying(int width, int height, SDL_Point output) {
    return static_cast<double>(width) * height <= 4.0 * output.x * output.y;
}

}  // namespace

SoftwarePainter::SoftwarePainter(RenderOutput& output) : output_(output) {
    BeginFrame();
}

void SoftwarePainter::BeginFrame() {
    SDL_Surface* target = output_.Surface();
    if (target == target_ && (!target || (target->w == size_.x && target->h == size_.y)))
        return;
    target_ = target;
    size_ = target ? SDL_Point{target->w, target->h} : SDL_Point{0, 0};
    if (target)
        raster_.emplace(target);
    else
        raster_.reset();
}

void SoftwarePainter::SetQuality(const QualityLevel& quality) {
    linearFiltering_ = quality.linearFiltering;
}

void SoftwarePainter::DrawPicture(const PictureDraw& picture) {
    if (picture.degrees == 0.0 && Copy(picture))
        return;
    // Turned and mirrored pictures are drawn directly by the raster.
    SDL_Vertex corners[4];
    PictureCorners(picture, corners);
    DrawTriangles(picture.texture, corners, 4, kQuadIndices, 6);
}

void SoftwarePainter::DrawTriangles(const Texture* texture, const SDL_Vertex* vertices,
                                    int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || !raster_)
        return;
    raster_->DrawTriangles(texture ? texture->Pixels() : nullptr, vertices, indices,
                           indices ? indexCount : vertexCount);
}

bool SoftwarePainter::Copy(const PictureDraw& picture) {
    const Texture& texture = *picture.texture;
    const SDL_Surface* pixels = texture.Pixels();
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    SDL_Rect part;
    if (!pixels || !raster_ || !SDL_IntersectRect(&picture.source, &whole, &part))
        return true;
    // Far off the output the quad path clamps what a whole-pixel position cannot hold.
    const std::optional<SDL_Rect> edges = PixelEdges(picture.dest);
    if (!edges)
        return false;
    const auto [x, y, width, height] = *edges;
    if (width <= 0 || height <= 0)
        return true;
    if (width == part.w && height == part.h && !picture.flipX && !picture.flipY) {
        raster_->Copy(*pixels, part, x, y, picture.tint, texture.Opaque());
        return true;
    }
    if (!WorthCopying(width, height, size_))
        return false;
    const SDL_Surface* copy = scaledCopies_.Get(texture, part, width, height, picture.flipX,
                                                picture.flipY, linearFiltering_);
    if (!copy)
        return false;
    raster_->Copy(*copy, {0, 0, width, height}, x, y, picture.tint, texture.Opaque());
    return true;
}

}  // namespace engine
