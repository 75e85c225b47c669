#pragma once
// A line or paragraph of text in DejaVu Sans, placed in its rectangle by `alignment`. Lines
// break at newlines and where they would pass the rectangle's width. The text may be changed
// at any time; it is drawn anew only when it, its size or the rectangle's width change.
// An outline (a ring of `outlineColor` around every letter) keeps it readable over any
// background.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;  // canvas units
    bool bold = false;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float outlineWidth = 0.f;  // canvas units; 0 draws none
    Color outlineColor = Color::Black();

    Text() { color = Color::Black(); }
    static void Describe(TypeBuilder<Text>& t);

    void Draw(UiDrawContext& context, const SDL_FRect& rect) override;

  private:
    void DrawOutline(UiDrawContext& context, const SDL_FRect& dest);

    struct Rendered {
        std::string text;
        int pixels = 0;
        bool bold = false;
        int wrap = 0;
        bool operator==(const Rendered&) const = default;
    };

    Rendered rendered_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
