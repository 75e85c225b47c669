/*
 * Draws paths into a float RGBA buffer whose colours are premultiplied by alpha. Fills and strokes
 * flatten the path through the current transform into pixel space, rasterize it to a coverage mask
 * and blend that in paintMask. A stack of states holds the transform and the index of the active
 * clip mask, and save and restore bracket changes to both. Clearing, setting pixels and
 * compositing write to the buffer directly and ignore transform and clip.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace assetgen {

// Starts fully transparent, with one base state that restore refuses to pop, so state_.back() is
// valid throughout.
Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("canvas size must be positive, got " + std::to_string(width) +
                                    "x" + std::to_string(height));
    }
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0.0f);
    state_.push_back({});
}

void Canvas::save() {
    state_.push_back(state_.back());
}

void Canvas::restore() {
    if (state_.size() == 1) {
        throw std::logic_error("Canvas::restore without a matching save");
    }
    state_.pop_back();
    // Drops the masks added since the matching save. They were appended after the saved one, so
    // cutting to clipIndex + 1 is enough: back at index 0 one mask stays, at -1 none.
    clips_.resize(static_cast<std::size_t>(state_.back().clipIndex + 1));
}

void Canvas::translate(float x, float y) {
    // Multiplied on the right, so the move is made in the current local axes, after any earlier
    // rotation or scaling.
    state_.back().transform = state_.back().transform * Affine::translation(x, y);
}

void Canvas::rotate(float radians) {
    state_.back().transform = state_.back().transform * Affine::rotation(radians);
}

void Canvas::scale(float sx, float sy) {
    state_.back().transform = state_.back().transform * Affine::scaling(sx, sy);
}

// Narrows the clip: the new mask is multiplied by the active one, so paintMask needs to look at
// just one mask. A clip can be widened again only by restore.
void Canvas::clip(const Path& path) {
    CoverageMask mask =
        rasterize(path.flatten(transform(), tolerance()), FillRule::NonZero, width_, height_);
    State& state = state_.back();
    if (state.clipIndex >= 0) {
        // Refers into clips_, so it must not be used after the push_back below, which may move the
        // masks.
        const CoverageMask& outer = clips_[state.clipIndex];
        for (int y = mask.y0; y < mask.y0 + mask.height; ++y) {
            for (int x = mask.x0; x < mask.x0 + mask.width; ++x) {
                mask.values[static_cast<std::size_t>(y - mask.y0) * mask.width + (x - mask.x0)] *=
                    outer.covers(x, y);
            }
        }
    }
    clips_.push_back(std::move(mask));
    state.clipIndex = static_cast<int>(clips_.size()) - 1;
}

void Canvas::fill(const Path& path, const Paint& paint, Blend blend, FillRule rule) {
    paintMask(rasterize(path.flatten(transform(), tolerance()), rule, width_, height_), paint,
              blend);
}

void Canvas::stroke(const Path& path, float width, const Paint& paint, LineCap cap, Blend blend) {
    // The path is flattened to pixels before it is outlined, so the width has to be scaled to
    // pixels as well. One factor serves all directions, so uneven scaling does not make a line
    // thicker one way.
    float halfWidth = width * 0.5f * transform().scaleFactor();
    auto outline =
        strokeOutline(path.flatten(transform(), tolerance()), halfWidth, cap, tolerance());
    // NonZero keeps the places where a stroke overlaps itself filled; even-odd could leave holes
    // there.
    paintMask(rasterize(outline, FillRule::NonZero, width_, height_), paint, blend);
}

// Half of the doubled stroke falls inside the shape, where the fill covers it, leaving
// outlineWidth visible outside. A translucent paint lets that inner half show through.
void Canvas::fillOutlined(const Path& path, const Paint& paint, Color outline, float outlineWidth) {
    stroke(path, outlineWidth * 2.0f, outline);
    fill(path, paint);
}

void Canvas::fillInside(const Path& within, const Path& shape, const Paint& paint) {
    save();
    clip(within);
    fill(shape, paint);
    restore();
}

Canvas::Bounds Canvas::contentBounds() const {
    // Starts inside out so the first visible pixel sets all four edges; x1 and y1 are one past the
    // last pixel. If none is found it stays inverted and a default Bounds is returned.
    Bounds b{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Half of one 8-bit step: fainter alpha would round to 0.
            if (pixel(x, y)[3] > 0.5f / 255.0f) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
        }
    }
    return b.x1 > b.x0 ? b : Bounds{};
}

// The area may reach past the canvas, and what lies outside stays transparent: with x0 = -2,
// source column 0 lands in column 2. An area without width or height throws in the constructor.
Canvas Canvas::cropped(const Bounds& area) const {
    Canvas out(area.x1 - area.x0, area.y1 - area.y0);
    for (int y = std::max(0, area.y0); y < std::min(height_, area.y1); ++y) {
        for (int x = std::max(0, area.x0); x < std::min(width_, area.x1); ++x) {
            const float* src = pixel(x, y);
            float* dst =
                &out.pixels_[(static_cast<std::size_t>(y - area.y0) * out.width_ + (x - area.x0)) *
                             4];
            std::copy(src, src + 4, dst);
        }
    }
    return out;
}

void Canvas::clear(Color color) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = color.r * color.a;
        pixels_[i + 1] = color.g * color.a;
        pixels_[i + 2] = color.b * color.a;
        pixels_[i + 3] = color.a;
    }
}

// Replaces the pixel without blending; x and y must lie on the canvas.
void Canvas::setPixel(int x, int y, Color color) {
    float* px = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    px[0] = color.r * color.a;
    px[1] = color.g * color.a;
    px[2] = color.b * color.a;
    px[3] = color.a;
}

void Canvas::composite(const Canvas& layer, float opacity) {
    if (layer.width_ != width_ || layer.height_ != height_) {
        throw std::invalid_argument("composite needs canvases of the same size");
    }
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        // A layer alpha of 0.8 at opacity 0.5 gives 0.4, so 0.6 of the pixel below remains.
        float srcAlpha = layer.pixels_[i + 3] * opacity;
        for (int c = 0; c < 4; ++c) {
            pixels_[i + c] = layer.pixels_[i + c] * opacity + pixels_[i + c] * (1.0f - srcAlpha);
        }
    }
}

// The mask must lie within the canvas, since its rows index pixels_ directly.
void Canvas::paintMask(const CoverageMask& mask, const Paint& paint, Blend blend) {
    const CoverageMask* clipMask =
        state_.back().clipIndex >= 0 ? &clips_[state_.back().clipIndex] : nullptr;
    const bool solid = paint.isSolid();
    const Affine toLocal = transform().inverse();
    const Vec2 localStep{toLocal.a, toLocal.b};  // one pixel to the right, in paint space
    for (int y = mask.y0; y < mask.y0 + mask.height; ++y) {
        const float* coverageRow = &mask.values[static_cast<std::size_t>(y - mask.y0) * mask.width];
        float* dst = &pixels_[(static_cast<std::size_t>(y) * width_ + mask.x0) * 4];
        // Paint is sampled at pixel centres, taken back to local space so that gradients follow
        // the shape's transform.
        Vec2 local =
            toLocal.apply({static_cast<float>(mask.x0) + 0.5f, static_cast<float>(y) + 0.5f});
        for (int x = mask.x0; x < mask.x0 + mask.width; ++x, dst += 4, local += localStep) {
            float coverage = coverageRow[x - mask.x0];
            if (clipMask != nullptr) {
                coverage *= clipMask->covers(x, y);
            }
            if (coverage <= 0.0f) {
                continue;
            }
            Color color = solid ? paint.solidColor() : paint.colorAt(local);
            float alpha = color.a * coverage;
            switch (blend) {
                case Blend::Over:
                    dst[0] = color.r * alpha + dst[0] * (1.0f - alpha);
                    dst[1] = color.g * alpha + dst[1] * (1.0f - alpha);
                    dst[2] = color.b * alpha + dst[2] * (1.0f - alpha);
                    dst[3] = alpha + dst[3] * (1.0f - alpha);
                    break;
                case Blend::Atop:
                    // Scaled by the alpha already there, which stays unchanged, so empty pixels
                    // stay empty.
                    dst[0] = color.r * alpha * dst[3] + dst[0] * (1.0f - alpha);
                    dst[1] = color.g * alpha * dst[3] + dst[1] * (1.0f - alpha);
                    dst[2] = color.b * alpha * dst[3] + dst[2] * (1.0f - alpha);
                    break;
                case Blend::Erase:
                    for (int c = 0; c < 4; ++c) {
                        // Colour and alpha shrink together to stay premultiplied; of the paint,
                        // only its alpha matters.
                        dst[c] *= 1.0f - alpha;
                    }
                    break;
            }
        }
    }
}

}  // namespace assetgen
