#pragma once
// The common part of buttons and toggles: whether they react, and the look they give their
// graphic (by default the one on their own object) when normal, pressed or disabled. A pointer
// that goes down on it keeps it pressed until that pointer goes up, wherever it has moved.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/OperationBinding.h"
#include "engine/core/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
    Weak<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::shared_ptr<Sprite> pressedSprite;   // null: the graphic's own sprite
    std::shared_ptr<Sprite> disabledSprite;  // null: the graphic's own sprite

    bool IsPressed() const { return holders_ > 0; }
    // What choosing it from a keyboard or game controller does: a click, or a flip.
    virtual void Submit() = 0;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

  protected:
    template <class T>
    static void DescribeSelectable(TypeBuilder<T>& t) {
        t.Field("interactable", &Selectable::interactable);
        t.Field("targetGraphic", &Selectable::targetGraphic);
        t.Field("normalColor", &Selectable::normalColor);
        t.Field("pressedColor", &Selectable::pressedColor);
        t.Field("disabledColor", &Selectable::disabledColor);
        t.Field("pressedSprite", &Selectable::pressedSprite);
        t.Field("disabledSprite", &Selectable::disabledSprite);
    }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    int holders_ = 0;  // pointers down on it and not yet up
};

}  // namespace engine
