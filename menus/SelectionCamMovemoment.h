#pragma once
// The garage camera's turntable: a one-finger (or mouse) drag swings the camera around the
// displayed vehicle and zooms in, and with no drag it turns slowly by itself and zooms back
// out. The camera orbits about the vertical axis through `vehicleRoot`; a 2D view cannot yaw,
// so the orbit shows as the vehicle pictures under `vehicleRoot` narrowing to their edge and
// turning their back (mirrored) as the camera goes round.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"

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
    void Start() override;
    void Update() override;

  private:
    void Steer();
    void ShowOrbit();

    float orbit_ = 0.f;
    engine::Vec2 rootScale_{1.f, 1.f};
};

}  // namespace menus
