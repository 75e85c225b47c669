/*
 * Wraps a cairo image surface and its context to draw antialiased shapes, then hands the pixels
 * back as bytes, bounds or a crop. Fills and strokes go through paintWith(), which sets source and
 * operator, lets a callback trace and draw, then calls check(). Cairo keeps the first error on the
 * context and ignores later drawing, so a failed translate() or rotate() surfaces at the next
 * check(). Code that touches pixel memory directly flushes the surface first.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

constexpr std::uint8_t alphaOf(std::uint32_t pixel) {
    return static_cast<std::uint8_t>(pixel >> 24);
}

std::uint32_t toByte(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Undoes the alpha multiplication with rounding: alpha 128 and value 64 give (16320 + 64) / 128 =
// 128. Alpha 0 yields 0, which avoids the division.
std::uint8_t unpremultiplied(std::uint32_t pixel, int shift) {
    unsigned alpha = alphaOf(pixel);
    unsigned value = (pixel >> shift) & 0xFF;
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha);
}

cairo_operator_t operatorFor(Blend blend) {
    switch (blend) {
        case Blend::Over:
            return CAIRO_OPERATOR_OVER;
        case Blend::Atop:
            return CAIRO_OPERATOR_ATOP;
        // DEST_OUT uses only the paint's alpha, so its colour does not matter and half-opaque
        // paint erases half.
        case Blend::Erase:
            return CAIRO_OPERATOR_DEST_OUT;
    }
    return CAIRO_OPERATOR_OVER;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(nullptr, &cairo_surface_destroy),
      cr_(nullptr, &cairo_destroy) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("canvas size must be positive, got " + std::to_string(width) +
                                    "x" + std::to_string(height));
    }
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cr_.reset(cairo_create(surface_.get()));
    // Cairo returns a context in an error state when the surface could not be made, so this one
    // check covers both calls.
    check();
    cairo_set_line_join(cr_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::check() const {
    cairo_status_t status = cairo_status(cr_.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("drawing on a ") + std::to_string(width_) + "x" +
                                 std::to_string(height_) +
                                 " canvas failed: " + cairo_status_to_string(status));
    }
}

void Canvas::save() {
    cairo_save(cr_.get());
}

void Canvas::restore() {
    // A restore() without a matching save() puts the context in an error state, which check()
    // turns into an exception.
    cairo_restore(cr_.get());
    check();
}

void Canvas::translate(float x, float y) {
    cairo_translate(cr_.get(), x, y);
}

void Canvas::rotate(float radians) {
    cairo_rotate(cr_.get(), radians);
}

void Canvas::scale(float sx, float sy) {
    cairo_scale(cr_.get(), sx, sy);
    check();
}

void Canvas::clip(const Path& path) {
    cairo_t* cr = cr_.get();
    cairo_new_path(cr);
    path.trace(cr);
    // Set explicitly because an earlier fill() may have left the even-odd rule on the context.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    check();
}

void Canvas::paintWith(const Paint& paint, Blend blend, const std::function<void()>& draw) {
    cairo_t* cr = cr_.get();
    cairo_new_path(cr);
    paint.setSource(cr);
    cairo_set_operator(cr, operatorFor(blend));
    draw();
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    check();
}

void Canvas::fill(const Path& path, const Paint& paint, Blend blend, FillRule rule) {
    paintWith(paint, blend, [&] {
        cairo_t* cr = cr_.get();
        path.trace(cr);
        cairo_set_fill_rule(
            cr, rule == FillRule::NonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    });
}

void Canvas::stroke(const Path& path, float width, const Paint& paint, LineCap cap, Blend blend) {
    paintWith(paint, blend, [&] {
        cairo_t* cr = cr_.get();
        path.trace(cr);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, cap == LineCap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
    });
}

void Canvas::fillOutlined(const Path& path, const Paint& paint, Color outline, float outlineWidth) {
    // The pen is centred on the path, so it is twice as wide and the fill covers its inner half:
    // outline 5 strokes 10 and leaves 5 outside.
    stroke(path, outlineWidth * 2.0f, outline);
    fill(path, paint);
}

void Canvas::fillInside(const Path& within, const Path& shape, const Paint& paint) {
    save();
    clip(within);
    fill(shape, paint);
    restore();
}

std::uint32_t* Canvas::row(int y) const {
    unsigned char* data = cairo_image_surface_get_data(surface_.get());
    // The stride is in bytes and may exceed width * 4, so the offset is added before the cast. The
    // caller keeps y within the canvas.
    return reinterpret_cast<std::uint32_t*>(
        data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get()));
}

std::vector<std::uint8_t> Canvas::rgbaBytes() const {
    cairo_surface_flush(surface_.get());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width_) * height_ * 4);
    std::uint8_t* out = bytes.data();
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < width_; ++x, out += 4) {
            out[0] = unpremultiplied(pixels[x], 16);
            out[1] = unpremultiplied(pixels[x], 8);
            out[2] = unpremultiplied(pixels[x], 0);
            out[3] = alphaOf(pixels[x]);
        }
    }
    return bytes;
}

Canvas::Bounds Canvas::contentBounds() const {
    cairo_surface_flush(surface_.get());
    // Starts inverted so the first visible pixel sets all four edges; x1 and y1 are exclusive. A
    // lone pixel at (3, 5) gives {3, 5, 4, 6}.
    Bounds b{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < width_; ++x) {
            if (alphaOf(pixels[x]) != 0) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
        }
    }
    return b.x1 > b.x0 ? b : Bounds{};
}

Canvas Canvas::cropped(const Bounds& area) const {
    // An empty area, such as the bounds of a blank canvas, makes the constructor throw
    // std::invalid_argument.
    Canvas out(area.x1 - area.x0, area.y1 - area.y0);
    cairo_t* cr = out.cr_.get();
    // The negative offset brings the area's top left corner to (0, 0).
    cairo_set_source_surface(cr, surface_.get(), -area.x0, -area.y0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    out.check();
    return out;
}

void Canvas::fillPixels(const std::function<Color(int x, int y)>& colorAt) {
    cairo_surface_flush(surface_.get());
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* pixels = row(y);
        for (int x = 0; x < width_; ++x) {
            Color c = colorAt(x, y);
            // Colour is multiplied by alpha before rounding: r = 1, g = 0.5, a = 0.5 stores alpha
            // 128, red 128, green 64.
            pixels[x] = toByte(c.a) << 24 | toByte(c.r * c.a) << 16 | toByte(c.g * c.a) << 8 |
                        toByte(c.b * c.a);
        }
    }
    // Tells cairo that the memory changed behind its back, so later drawing does not use stale
    // content.
    cairo_surface_mark_dirty(surface_.get());
}

}  // namespace assetgen
