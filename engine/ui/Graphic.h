#pragma once
// A UI element that draws: the base of images and texts. Graphics draw in hierarchy order
// (a child over its parent, a later sibling over an earlier one) and are what pointers hit.
#include <SDL2/SDL_rect.h>

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace engine {

class FontLibrary;
class Renderer;

// What a graphic draws with: the renderer, the fonts and the output pixels per canvas unit.
struct UiDrawContext {
    Renderer& renderer;
    FontLibrary& fonts;
    float scale = 1.f;
};

class Graphic : public Component {
  public:
    Color color = Color::White();
    // False: pointers pass through this graphic to whatever lies under it.
    bool raycastTarget = true;

    // The look a button or toggle gives its graphic: a tint over `color`, and for images a
    // sprite shown instead of their own (null: their own).
    void SetLook(Color tint, std::shared_ptr<Sprite> sprite);
    Color DrawnColor() const { return color * lookTint_; }
    const std::shared_ptr<Sprite>& LookSprite() const { return lookSprite_; }

    // Draws into `rect`, in output pixels (origin top-left, y down).
    virtual void Draw(UiDrawContext& context, const SDL_FRect& rect) = 0;

  protected:
    // Whatever changes under a canvas, the UI lays out anew.
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    static void DescribeGraphic(TypeBuilder<T>& t) {
        t.Field("color", &Graphic::color);
        t.Field("raycastTarget", &Graphic::raycastTarget);
    }

  private:
    Color lookTint_ = Color::White();
    std::shared_ptr<Sprite> lookSprite_;
};

}  // namespace engine
