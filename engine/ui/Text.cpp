/*
 * Renders a string to a white texture when the string, pixel size, weight or wrap width differ
 * from the last attempt, then draws that texture on every call with the current tint. Draw
 * compares a key of those values with the stored one, rebuilds if needed, places the texture by
 * alignment and lays the outline under it. The texture and its key persist between frames.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& t) {
    DescribeGraphic(t);
    t.Field("text", &Text::text);
    t.Field("fontSize", &Text::fontSize);
    t.Field("bold", &Text::bold);
    t.Field("outlineWidth", &Text::outlineWidth);
    t.Field("outlineColor", &Text::outlineColor);
    t.Enum("alignment", &Text::alignment,
           {{"UpperLeft", TextAlignment::UpperLeft},
            {"UpperCenter", TextAlignment::UpperCenter},
            {"UpperRight", TextAlignment::UpperRight},
            {"MiddleLeft", TextAlignment::MiddleLeft},
            {"MiddleCenter", TextAlignment::MiddleCenter},
            {"MiddleRight", TextAlignment::MiddleRight},
            {"LowerLeft", TextAlignment::LowerLeft},
            {"LowerCenter", TextAlignment::LowerCenter},
            {"LowerRight", TextAlignment::LowerRight}});
}

void Text::Draw(UiDrawContext& context, const SDL_FRect& rect) {
    if (text.empty())
        return;
    // The key holds output pixels: a fontSize of 14 at scale 1.5 gives 21. The wrap width is kept
    // at 1 or more because SDL_ttf takes 0 as "break at newlines only".
    const Rendered wanted{text, static_cast<int>(std::lround(fontSize * context.scale)), bold,
                          std::max(1, static_cast<int>(std::lround(rect.w)))};
    if (wanted != rendered_) {
        // Stored before rendering is tried, so a failure is logged once and not tried again each
        // frame until the key changes.
        rendered_ = wanted;
        texture_.reset();
        TTF_Font* font = context.fonts.Get(wanted.pixels, bold);
        if (!font)
            return;
        const int column = static_cast<int>(alignment) % 3;
        TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                    : TTF_WRAPPED_ALIGN_RIGHT);
        // Drawn white and tinted when drawn, so a colour change needs no new texture.
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wanted.wrap);
        if (!surface) {
            Log::ErrorLine("ui: cannot draw text '", text, "' of ", GetObject().Path(), ": ",
                           TTF_GetError());
            return;
        }
        std::string why;
        texture_ = context.renderer.CreateTexture(surface, &why);
        // The surface is released here whether or not a texture came of it.
        SDL_FreeSurface(surface);
        if (!texture_)
            Log::ErrorLine("ui: no texture for text of ", GetObject().Path(), ": ", why);
    }
    // Still null after an earlier failure with the same key.
    if (!texture_)
        return;
    const float w = static_cast<float>(texture_->Width());
    const float h = static_cast<float>(texture_->Height());
    // The enum runs in rows of three: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    // Half the free space times the column: an 80 pixel texture in a 200 pixel rectangle moves by
    // 0, 60 or 120.
    const SDL_FRect dest{rect.x + (rect.w - w) * 0.5f * static_cast<float>(column),
                         rect.y + (rect.h - h) * 0.5f * static_cast<float>(row), w, h};
    DrawOutline(context, dest);
    context.renderer.DrawTexture(*texture_, nullptr, dest, DrawnColor());
}

// The letters drawn in the outline colour at twelve points of a circle around their place, so
// the text drawn over them sits inside a ring of that colour.
void Text::DrawOutline(UiDrawContext& context, const SDL_FRect& dest) {
    const float radius = outlineWidth * context.scale;
    if (radius <= 0.f)
        return;
    constexpr int kPoints = 12;
    // Takes on the text's alpha, so the outline fades with the letters.
    const Color ring = outlineColor * Color{1.f, 1.f, 1.f, DrawnColor().a};
    for (int k = 0; k < kPoints; ++k) {
        const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(k) / kPoints;
        SDL_FRect shifted = dest;
        shifted.x += radius * std::cos(angle);
        shifted.y += radius * std::sin(angle);
        context.renderer.DrawTexture(*texture_, nullptr, shifted, ring);
    }
}

}  // namespace engine
