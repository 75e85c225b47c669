#pragma once
// Draws straight into a 32-bit XRGB surface in memory: fills, 1:1 image copies and triangles,
// all blended with straight alpha and cut to a clip rect. SDL's own software renderer makes
// scratch surfaces for every scaled, blended or off-target copy and samples triangles through a
// generic per-pixel path; this does the same pictures with one tight loop per case.
//
// Images are ARGB8888 surfaces. Triangles sample the nearest texel, clamped to the image, so no
// texture coordinate can read outside it.
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>

namespace engine {

class SoftwareRaster {
  public:
    // `target` must be 32 bits per pixel with red, green and blue in bits 16, 8 and 0.
    explicit SoftwareRaster(SDL_Surface* target);

    // Null: the whole target.
    void SetClip(const SDL_Rect* clip);
    void Clear(SDL_Color color);
    void FillRect(const SDL_FRect& rect, SDL_Color color);
    // Copies `part` of `image` with its top-left corner at (x, y), each texel tinted.
    // `opaque`: every texel of the image has full alpha.
    void Copy(const SDL_Surface& image, const SDL_Rect& part, int x, int y, SDL_Color tint,
              bool opaque);
    // `count` corners (or `count` indices into `vertices`) make triangles; texture coordinates
    // are fractions of `image`, which may be null (vertex colours only).
    void DrawTriangles(const SDL_Surface* image, const SDL_Vertex* vertices, const int* indices,
                       int count);

  private:
    void DrawTriangle(const SDL_Surface* image, const SDL_Vertex& a, const SDL_Vertex& b,
                      const SDL_Vertex& c);

    SDL_Surface* target_;
    SDL_Rect clip_;
};

}  // namespace engine
