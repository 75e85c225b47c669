#pragma once

#include <vector>

#include "tools/assetgen/Color.h"
#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Path.h"
#include "tools/assetgen/Rasterizer.h"
#include "tools/assetgen/Stroker.h"

namespace assetgen {

enum class Blend {
    Over,   // paint on top
    Atop,   // paint on top, only where something is already drawn; alpha unchanged
    Erase,  // cut away what is drawn
};

// An RGBA picture (premultiplied floats) with a current transform and clip, onto which shapes
// are filled and stroked with anti-aliasing.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Premultiplied RGBA of pixel (x, y).
    const float* pixel(int x, int y) const {
        return &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    }

    void save();
    void restore();
    void translate(float x, float y);
    void rotate(float radians);
    void scale(float sx, float sy);
    void scale(float s) { scale(s, s); }
    const Affine& transform() const { return state_.back().transform; }

    // Later drawing is limited to the inside of the path (and of any earlier clip) until the
    // matching restore().
    void clip(const Path& path);

    void fill(const Path& path, const Paint& paint, Blend blend = Blend::Over,
              FillRule rule = FillRule::NonZero);
    void stroke(const Path& path, float width, const Paint& paint, LineCap cap = LineCap::Round,
                Blend blend = Blend::Over);
    // The flat style's basic move: a filled shape with a line of `outlineWidth` around its
    // outside. Overlapping contours of one path get a single outline around their union.
    void fillOutlined(const Path& path, const Paint& paint, Color outline, float outlineWidth);
    // Fills `shape` only where it lies inside `within`: shading and markings on a part.
    void fillInside(const Path& within, const Path& shape, const Paint& paint);

    // Smallest pixel rectangle holding every pixel that is not fully transparent; empty (zero
    // width) for a blank canvas.
    struct Bounds {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Bounds contentBounds() const;
    // A copy of the given rectangle, which may reach outside the canvas (filled transparent).
    Canvas cropped(const Bounds& area) const;

    // Paints every pixel, ignoring transform and clip.
    void clear(Color color);
    // Replaces one pixel, ignoring transform and clip: for textures computed pixel by pixel.
    void setPixel(int x, int y, Color color);
    // Draws another canvas of the same size on top of this one.
    void composite(const Canvas& layer, float opacity = 1.0f);

  private:
    struct State {
        Affine transform;
        int clipIndex = -1;  // into clips_, -1 for no clip
    };
    void paintMask(const CoverageMask& mask, const Paint& paint, Blend blend);
    float tolerance() const { return 0.12f; }

    int width_;
    int height_;
    std::vector<float> pixels_;
    std::vector<State> state_;
    std::vector<CoverageMask> clips_;  // nested clips, each already cut by the one before
};

}  // namespace assetgen
