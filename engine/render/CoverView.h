#pragma once
// A backdrop that always covers its camera's whole view: the object's sprite is scaled, its
// proportions kept, so that it fills the view of the camera it hangs under on any screen, from
// a portrait window to 21:9, with no bar of the camera's clear colour at an edge. `margin` is
// the share it reaches beyond the view on each side (room for a camera that sways).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class CoverView : public Component {
  public:
    float margin = 0.f;

    static void Describe(TypeBuilder<CoverView>& t);

  protected:
    void LateUpdate() override;
};

}  // namespace engine
