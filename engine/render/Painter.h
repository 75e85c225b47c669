#pragma once
// What draws a frame's pixels for the Renderer: the GPU path (GpuPainter, through SDL's
// accelerated renderer) or the software path (SoftwarePainter, our own raster into memory).
// Coordinates are output pixels, origin top-left, y down.
#include <SDL2/SDL_render.h>

namespace engine {

struct QualityLevel;
class Texture;

// One picture to draw, with `source` and `center` resolved.
struct PictureDraw {
    const Texture* texture;
    SDL_Rect source;
    SDL_FRect dest;
    SDL_Color tint;
    double degrees;     // clockwise on screen, about `center`
    SDL_FPoint center;  // relative to `dest`
    bool flipX, flipY;
};

class Painter {
  public:
    virtual ~Painter() = default;

    // Before each frame.
    virtual void BeginFrame() = 0;
    virtual void Clear(SDL_Color color) = 0;
    virtual void FillRect(const SDL_FRect& rect, SDL_Color color) = 0;
    virtual void DrawPicture(const PictureDraw& picture) = 0;
    // `texture` null: vertex colours only; `indices` null: every three vertices make one.
    virtual void DrawTriangles(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    // Null: the whole output.
    virtual void SetClip(const SDL_Rect* clip) = 0;
    // Waits until everything drawn is in the output's pixels.
    virtual void Finish() = 0;
    // After each frame.
    virtual void EndFrame() = 0;
    // The quality level in use, as it changes.
    virtual void SetQuality(const QualityLevel& quality) = 0;
};

// The four corners of a picture's quad, in the order top-left, top-right, bottom-left,
// bottom-right, with texture coordinates as fractions of the whole texture.
void PictureCorners(const PictureDraw& picture, SDL_Vertex corners[4]);

// The two triangles of a quad whose corners come in that order.
inline constexpr int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

}  // namespace engine
