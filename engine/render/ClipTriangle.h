#pragma once
// Cuts a triangle to the rectangle [0, width] x [0, height], interpolating colours and texture
// coordinates, and appends the pieces as plain triangles.
#include <SDL2/SDL_render.h>

#include <vector>

namespace engine {

void ClipTriangle(const SDL_Vertex (&triangle)[3], float width, float height,
                  std::vector<SDL_Vertex>& out);

}  // namespace engine
