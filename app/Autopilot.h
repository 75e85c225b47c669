#pragma once
// The --autopilot driver: plays the running level as a player would, watching the vehicle's
// speed, tilt and spin and holding the same gas, brake and lean controls the on-screen buttons
// and arrow keys work. It never moves a body or edits physics.
#include "engine/core/System.h"
#include "engine/core/Weak.h"

namespace game {
class MotorInput;
}  // namespace game

namespace app {

class Autopilot final : public engine::System {
  public:
    // What the driver sees of the vehicle in play.
    struct View {
        float tilt = 0.f;   // degrees, counter-clockwise (nose up) positive, within -180..180
        float spin = 0.f;   // degrees per second, counter-clockwise positive
        float speed = 0.f;  // metres per second toward the finish (+x)
        bool onGround = false;
    };
    struct Controls {
        bool gas = false;
        bool brake = false;
        bool leanBack = false;
        bool leanForward = false;
        bool operator==(const Controls&) const = default;
    };

    // How a driver rides: how far ahead it reads the spin (seconds), the speeds it keeps
    // (m/s), and the tilts (degrees) it corrects on the ground and levels out in the air.
    struct Style {
        float lookAhead;
        float cruiseSpeed;
        float brakeSpeed;
        float groundNoseUp;
        float groundNoseDown;
        float flipRisk;
        float airLevel;
    };
    // Tuned on the mode-0 courses with all four vehicles.
    static constexpr Style kVehicleStyle = {0.4f, 12.f, 16.f, 25.f, -30.f, 45.f, 8.f};

    // The controls to hold for what the driver sees.
    static Controls Decide(const View& view, const Style& style = kVehicleStyle);

    void BeginFrame(engine::Engine& engine) override;

  private:
    // Presses what newly needs holding and releases what no longer does.
    void Apply(game::MotorInput& input, const Controls& wanted);

    engine::Weak<game::MotorInput> input_;
    Controls held_;
};

}  // namespace app
