#pragma once
// The garage camera's turntable: a one-finger (or mouse) drag swings the turn faster either way
// and zooms in, and with no drag it turns slowly by itself and zooms back out. A 2D view
// cannot look round a flat vehicle, so the turn is handed to the showcase at `vehicleRoot`,
// which rolls the displayed vehicle's wheels by it while the vehicle stays whole.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace menus {

class SelectionCamMovemoment : public engine::Component {
  public:
    engine::Weak<engine::Object> vehicleRoot;
    float cameraRotateSpeed = 5.f;
    float x = 0.f;  // the current turn, degrees per frame

    static void Describe(engine::TypeBuilder<SelectionCamMovemoment>& t) {
        t.Field("vehicleRoot", &SelectionCamMovemoment::vehicleRoot);
        t.Field("cameraRotateSpeed", &SelectionCamMovemoment::cameraRotateSpeed);
        t.Field("x", &SelectionCamMovemoment::x);
    }

    // How far the camera has gone round the vehicle, in degrees, 0 to 360.
    float Orbit() const { return orbit_; }

  protected:
    void Update() override;

  private:
    void Steer();

    float orbit_ = 0.f;
};

}  // namespace menus
