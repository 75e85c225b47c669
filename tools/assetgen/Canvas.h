#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tools/assetgen/Color.h"
#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Path.h"

namespace assetgen {

enum class Blend {
    Over,   // paint on top
    Atop,   // paint on top, only where something is already drawn; alpha unchanged
    Erase,  // cut away what is drawn
};

enum class FillRule { NonZero, EvenOdd };

enum class LineCap { Round, Butt };

// An RGBA picture with a current transform and clip, onto which shapes are filled and stroked
// with anti-aliasing. Drawing failures (a transform that cannot be inverted, say) throw
// std::runtime_error.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The picture as straight (not premultiplied) RGBA bytes, row after row from the top.
    std::vector<std::uint8_t> rgbaBytes() const;

    void save();
    void restore();
    void translate(float x, float y);
    void rotate(float radians);
    void scale(float sx, float sy);
    void scale(float s) { scale(s, s); }

    // Later drawing is limited to the inside of the path (and of any earlier clip) until the
    // matching restore().
    void clip(const Path& path);

    void fill(const Path& path, const Paint& paint, Blend blend = Blend::Over,
              FillRule rule = FillRule::NonZero);
    // A pen of `width` (in the current units) drawn along the path, with round joins.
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

    // Sets every pixel to `colorAt(x, y)`, ignoring transform and clip: for textures computed
    // pixel by pixel.
    void fillPixels(const std::function<Color(int x, int y)>& colorAt);

  private:
    void paintWith(const Paint& paint, Blend blend, const std::function<void()>& draw);
    void check() const;
    // Cairo's pixels, one native-endian ARGB word each with the colour premultiplied by alpha.
    std::uint32_t* row(int y) const;

    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};

}  // namespace assetgen
