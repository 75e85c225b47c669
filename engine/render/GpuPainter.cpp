#include "engine/render/GpuPainter.h"

#include <algorithm>

#include "engine/render/RenderOutput.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

SDL_BlendMode BlendFor(bool opaque) {
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

GpuPainter::GpuPainter(RenderOutput& output) : output_(output), renderer_(output.Renderer()) {}

void GpuPainter::Clear(SDL_Color color) {
    batch_.Flush(renderer_);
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
    SDL_Vertex corners[4];
    PictureCorners(picture, corners);
    Queue(picture.texture, BlendFor(picture.texture->Opaque() && picture.tint.a == 255), corners, 4,
          kQuadIndices, 6);
}

void GpuPainter::DrawTriangles(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    if (vertexCount <= 0)
        return;
    const bool opaque = (!texture || texture->Opaque()) &&
                        std::all_of(vertices, vertices + vertexCount,
                                    [](const SDL_Vertex& v) { return v.color.a == 255; });
    Queue(texture, BlendFor(opaque), vertices, vertexCount, indices, indexCount);
}

void GpuPainter::Queue(const Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) {
    SDL_Texture* handle = texture ? texture->Handle() : nullptr;
    if (texture && !handle)
        return;
    batch_.Add(renderer_, handle, blend, vertices, vertexCount, indices, indexCount);
}

void GpuPainter::SetClip(const SDL_Rect* clip) {
    batch_.Flush(renderer_);
    SDL_RenderSetClipRect(renderer_, clip);
    const SDL_Point size = output_.Size();
    batch_.SetBounds(clip ? *clip : SDL_Rect{0, 0, size.x, size.y});
}

void GpuPainter::StartDrawing() {
    batch_.Flush(renderer_);
    output_.StartDrawing();
}

void GpuPainter::Finish() {
    batch_.Flush(renderer_);
    output_.Finish();
}

}  // namespace engine
