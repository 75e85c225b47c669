#pragma once
// The triangles of a line strip of some width: each point gets a mitred offset so segments
// meet without gaps, sharp corners capped so the mitre cannot shoot off; a soft line adds a
// pixel-wide edge on each side that fades to clear.
#include <SDL2/SDL_render.h>

#include <vector>

namespace engine {

struct PolylineMesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Replaces `mesh` with the strip through `count` points (nothing for fewer than two, or no width).
void StrokePolyline(const SDL_FPoint* points, int count, float width, SDL_Color color, bool soft,
                    PolylineMesh& mesh);

}  // namespace engine
