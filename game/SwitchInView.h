#pragma once
// A set piece's switch that the player's eyes trip: the first time its object comes into the
// level camera's picture ahead of the vehicle, `margin` of the picture's width in from the right
// edge, it switches `obj` on or off (a bridge lowered, a gate dropped, a crate wall blown), so
// the piece does its thing where the player sees it. Later steps change nothing.
//
// What it switches is part of the run, so it is decided in the physics step and against the
// 16:9 picture the levels are laid out for, whatever the window's shape: the same controls trip
// it at the same step in a phone's wider window, headless or in a browser, and a replay or a
// ghost plays the same everywhere. A wider picture shows the piece a little before it trips.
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
    void FixedUpdate() override;

  private:
    bool InView() const;

    bool triggered_ = false;
};

}  // namespace game
