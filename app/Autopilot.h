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

    // A vehicle's press and release of each control.
    template <class T>
    struct Pedals {
        void (T::*gas)();
        void (T::*gasOff)();
        void (T::*brake)();
        void (T::*brakeOff)();
        void (T::*leanBack)();
        void (T::*leanBackOff)();
        void (T::*leanForward)();
        void (T::*leanForwardOff)();
    };
    // Presses on `target` what newly needs holding and releases what no longer does; `held`
    // becomes `wanted`.
    template <class T>
    static void Hold(T& target, const Pedals<T>& pedals, Controls& held, const Controls& wanted) {
        auto change = [&target](bool now, bool before, void (T::*press)(), void (T::*release)()) {
            if (now != before)
                (target.*(now ? press : release))();
        };
        change(wanted.gas, held.gas, pedals.gas, pedals.gasOff);
        change(wanted.brake, held.brake, pedals.brake, pedals.brakeOff);
        change(wanted.leanBack, held.leanBack, pedals.leanBack, pedals.leanBackOff);
        change(wanted.leanForward, held.leanForward, pedals.leanForward, pedals.leanForwardOff);
        held = wanted;
    }

    void BeginFrame(engine::Engine& engine) override;

  private:
    void Apply(game::MotorInput& input, const Controls& wanted);

    engine::Weak<game::MotorInput> input_;
    Controls held_;
};

}  // namespace app
