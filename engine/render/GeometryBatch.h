#pragma once
// Triangles waiting to go to the GPU with one texture and one blend mode. Every SDL draw call
// costs the GL driver far more than the few triangles of a sprite, so neighbouring draws that
// share a texture and a blend mode go out as one call.
#include <SDL2/SDL_render.h>

#include <optional>
#include <vector>

namespace engine {

class GeometryBatch {
  public:
    // Queues triangles (`indices` null: every three vertices make one), first drawing what is
    // queued when it uses another texture or blend mode. Triangles wholly outside the bounds
    // are left out, and a draw with none left queues nothing. `texture` null: vertex colours only.
    void Add(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
             const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Draws what is queued (before a clip change, a read of the output, the end of a frame).
    void Flush(SDL_Renderer* renderer);

    // Where draws land (the output, or the clip within it); until set, anywhere.
    void SetBounds(const SDL_Rect& bounds);

  private:
    bool Misses(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) const;

    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> kept_;  // Add's triangles that reach the bounds
    std::optional<SDL_FRect> bounds_;
};

}  // namespace engine
