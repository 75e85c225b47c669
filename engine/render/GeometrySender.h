#pragma once
// Sends a draw's triangles to SDL, leaving out those that cannot show: triangles wholly outside
// the bounds still cost a software GL their set-up, and one with an index outside its vertices
// would read past them.
#include <SDL2/SDL_render.h>

#include <optional>
#include <vector>

namespace engine {

class GeometrySender {
  public:
    // Draws the triangles (`indices` null: every three vertices make one) that reach the
    // bounds; a draw with none left sends nothing. `texture` null: vertex colours only.
    void Send(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
              const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

    // Where draws land (the output, or the clip within it); until set, anywhere.
    void SetBounds(const SDL_Rect& bounds);

  private:
    bool Misses(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) const;

    std::vector<int> kept_;  // Send's triangles that reach the bounds
    std::optional<SDL_FRect> bounds_;
};

}  // namespace engine
