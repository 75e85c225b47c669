/*
 * Draws a sprite or flat colour in one of several ways, chosen in Draw from the fill method, the
 * sprite's insets and `cover`. Straight fills of a sliced sprite shrink the rectangle first and
 * then slice it; other fills become triangles cut from the unit square. Everything is computed
 * from the current fields on each draw, so changing one needs no further call.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

void Image::Describe(TypeBuilder<Image>& t) {
    DescribeGraphic(t);
    t.Field("sprite", &Image::sprite);
    t.Enum("fillMethod", &Image::fillMethod,
           {{"None", FillMethod::None},
            {"Horizontal", FillMethod::Horizontal},
            {"Vertical", FillMethod::Vertical},
            {"Radial", FillMethod::Radial}});
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillClockwise", &Image::fillClockwise);
    t.Field("cover", &Image::cover);
    t.Field("fillAmount", &Image::fillAmount_);
}

// Scene data writes the field directly, so reads clamp as well as writes.
float Image::FillAmount() const {
    return std::clamp(fillAmount_, 0.f, 1.f);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::Draw(UiDrawContext& context, const SDL_FRect& rect) {
    // A look's sprite wins over the image's own; with neither, `shown` is null and the image is a
    // flat colour.
    const Sprite* shown = LookSprite() ? LookSprite().get() : sprite.get();
    const bool sliced = shown && shown->Slice() != std::array<int, 4>{};
    // The order of these tests matters: a radial fill of a sliced sprite falls through to the
    // triangles and is drawn unsliced, and `cover` counts only without a fill or insets.
    if (sliced && (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical)) {
        // A sliced bar keeps its end caps: the shown part is a shorter bar, not a cut-off one.
        if (const auto part = FilledPart(rect))
            DrawSliced(context, *shown, *part);
    } else if (fillMethod != FillMethod::None) {
        DrawFilled(context, shown, rect);
    } else if (!shown) {
        context.renderer.FillRect(rect, DrawnColor());
    } else if (sliced) {
        DrawSliced(context, *shown, rect);
    } else if (cover) {
        const SDL_Rect part = CoverPart(shown->Rect(), rect);
        context.renderer.DrawTexture(*shown->GetTexture(), &part, rect, DrawnColor());
    } else {
        context.renderer.DrawTexture(*shown->GetTexture(), &shown->Rect(), rect, DrawnColor());
    }
}

// The middle of `source` with the proportions of `rect`.
SDL_Rect Image::CoverPart(const SDL_Rect& source, const SDL_FRect& rect) {
    // An empty side would mean dividing by zero below, so the whole source is used.
    if (rect.w <= 0.f || rect.h <= 0.f || source.w <= 0 || source.h <= 0)
        return source;
    const float wanted = rect.w / rect.h;
    const float have = static_cast<float>(source.w) / static_cast<float>(source.h);
    SDL_Rect part = source;
    // Only the side that is too long gets cut. A 200x100 source in a square has 2 against a wanted
    // 1, so it keeps 100 columns starting at 50. At least one pixel remains, however extreme the
    // shape.
    if (have > wanted)
        part.w = std::max(1, static_cast<int>(static_cast<float>(source.h) * wanted));
    else
        part.h = std::max(1, static_cast<int>(static_cast<float>(source.w) / wanted));
    part.x += (source.w - part.w) / 2;
    part.y += (source.h - part.h) / 2;
    return part;
}

std::optional<SDL_FRect> Image::FilledPart(const SDL_FRect& rect) const {
    const float amount = FillAmount();
    if (amount <= 0.f)
        return std::nullopt;
    SDL_FRect part = rect;
    // Origin 1 fills from the right or the top edge, any other from the left or the bottom;
    // output pixels have y down.
    const bool fromFarEnd = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        part.w = rect.w * amount;
        if (fromFarEnd)
            part.x = rect.x + rect.w - part.w;
    } else {
        // With a height of 100 and an amount of 0.25 the part is 25 high; filling from the bottom
        // moves its top down by 75.
        part.h = rect.h * amount;
        if (!fromFarEnd)
            part.y = rect.y + rect.h - part.h;
    }
    return part;
}

void Image::DrawSliced(UiDrawContext& context, const Sprite& shown, const SDL_FRect& rect) {
    const auto& [left, top, right, bottom] = shown.Slice();
    const SDL_Rect& src = shown.Rect();
    // Borders keep their size in canvas units, shrinking only when the rectangle is too small
    // for both of a pair.
    const float fitX = std::min(1.f, rect.w / std::max(1.f, (left + right) * context.scale));
    const float fitY = std::min(1.f, rect.h / std::max(1.f, (top + bottom) * context.scale));
    // Insets of 20 and 20 at scale 2 want 80 pixels; in a width of 60 the fit is 0.75, so each cap
    // takes 30 and the middle vanishes.
    const float sx[4] = {0.f, left * context.scale * fitX, rect.w - right * context.scale * fitX,
                         rect.w};
    const float sy[4] = {0.f, top * context.scale * fitY, rect.h - bottom * context.scale * fitY,
                         rect.h};
    // Source cuts stay in unscaled sprite pixels; only the destination cuts above are scaled and
    // fitted.
    const int ux[4] = {0, left, src.w - right, src.w};
    const int uy[4] = {0, top, src.h - bottom, src.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect part{src.x + ux[col], src.y + uy[row], ux[col + 1] - ux[col],
                                uy[row + 1] - uy[row]};
            const SDL_FRect dest{rect.x + sx[col], rect.y + sy[row], sx[col + 1] - sx[col],
                                 sy[row + 1] - sy[row]};
            // Cells without area, from a zero inset or a squeezed middle, are skipped.
            if (part.w > 0 && part.h > 0 && dest.w > 0.f && dest.h > 0.f)
                context.renderer.DrawTexture(*shown.GetTexture(), &part, dest, DrawnColor());
        }
    }
}

void Image::DrawFilled(UiDrawContext& context, const Sprite* shown, const SDL_FRect& rect) {
    // The corners come as a plain triangle list in the unit square, so one set serves both
    // position and texture coordinates.
    const auto corners = FillTriangles({fillMethod, fillOrigin, fillClockwise, FillAmount()});
    if (corners.empty())
        return;
    const Texture* texture = shown ? shown->GetTexture().get() : nullptr;
    SDL_FRect uv{0.f, 0.f, 1.f, 1.f};
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        const SDL_Rect& r = shown->Rect();
        const float tw = static_cast<float>(texture->Width());
        const float th = static_cast<float>(texture->Height());
        // Maps the unit square onto the sprite's share of its texture: a 64x64 sprite at x 64 in a
        // 256x128 texture gives u from 0.25 to 0.5 and v from 0 to 0.5.
        uv = {r.x / tw, r.y / th, r.w / tw, r.h / th};
    }
    const SDL_Color tint = ToSdlColor(DrawnColor());
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(corners.size());
    for (const Vec2 c : corners) {
        // The unit square has y up; output pixels and textures have y down.
        vertices.push_back({{rect.x + c.x * rect.w, rect.y + (1.f - c.y) * rect.h},
                            tint,
                            {uv.x + c.x * uv.w, uv.y + (1.f - c.y) * uv.h}});
    }
    context.renderer.DrawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()));
}

}  // namespace engine
