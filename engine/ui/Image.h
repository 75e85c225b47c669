#pragma once
// A sprite or a plain colour filling its rectangle. A fill method shows only part of it: the
// fill amount, kept within 0..1, is the share shown (gauges, progress bars, radial timers).
// A sprite with nine-slice insets stretches its middle and keeps its corners; filled along a
// line it draws as a shorter box with the same corners, so a gauge keeps its rounded ends.
// With `cover` a picture fills its rectangle with its proportions kept, what does not fit cut
// off evenly at both sides (a screen's backdrop, on any screen shape).
#include <memory>
#include <optional>

#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;  // null: a plain rectangle of `color`
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool cover = false;

    static void Describe(TypeBuilder<Image>& t);

    float FillAmount() const;
    void SetFillAmount(float amount);

    void Draw(UiDrawContext& context, const SDL_FRect& rect) override;

  private:
    static SDL_Rect CoverPart(const SDL_Rect& source, const SDL_FRect& rect);
    // The part of `rect` a horizontal or vertical fill shows; empty when nothing shows.
    std::optional<SDL_FRect> FilledPart(const SDL_FRect& rect) const;
    void DrawSliced(UiDrawContext& context, const Sprite& shown, const SDL_FRect& rect);
    void DrawFilled(UiDrawContext& context, const Sprite* shown, const SDL_FRect& rect);

    float fillAmount_ = 1.f;
};

}  // namespace engine
