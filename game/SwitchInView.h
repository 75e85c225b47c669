#pragma once
// A set piece's switch that the player's eyes trip: the first time its object comes into the
// level camera's picture ahead of the vehicle, `margin` of the picture's width in from the right
// edge, it switches `obj` on or off (a bridge lowered, a gate dropped, a crate wall blown), so
// the piece does its thing where the player sees it. Later frames change nothing.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class SwitchInView : public engine::Component {
  public:
    static constexpr engine::FieldRange kMargins{0, 0.9};

    engine::Weak<engine::Object> obj;
    bool activate = true;
    float margin = 0.15f;

    static void Describe(engine::TypeBuilder<SwitchInView>& t) {
        t.Field("obj", &SwitchInView::obj);
        t.Field("activate", &SwitchInView::activate);
        t.Field("margin", &SwitchInView::margin, kMargins);
    }

    bool Triggered() const { return triggered_; }

  protected:
    void Update() override;

  private:
    bool InView() const;

    bool triggered_ = false;
};

}  // namespace game
