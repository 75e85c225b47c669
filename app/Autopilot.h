#pragma once
// The --autopilot driver: plays the running level as a player would, watching the vehicle's
// speed, tilt and spin and the road ahead, and holding the same gas, brake and lean controls the
// on-screen buttons and arrow keys work. It never moves a body or edits physics.
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Weak.h"

namespace game {
class MotorInput;
}  // namespace game

namespace app {

class Autopilot final : public engine::System {
  public:
    // How to take a stretch of road.
    enum class Pace {
        Cruise,   // steady speed
        Charge,   // fast and no braking: the run-up to a loop
        Loop,     // round the loop: gas, hands off the leaning
        Careful,  // slowly, wheels down: over the crest under saw blades
    };
    struct Stretch {
        float from = 0.f;
        float to = 0.f;
        Pace pace = Pace::Cruise;
    };
    // What the driver sees of the vehicle in play.
    struct View {
        float tilt = 0.f;   // degrees, counter-clockwise (nose up) positive, within -180..180
        float spin = 0.f;   // degrees per second, counter-clockwise positive
        float speed = 0.f;  // metres per second toward the finish (+x)
        bool onGround = false;
        Pace pace = Pace::Cruise;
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
    // Faster on the open road and braking later: how a good player takes the same courses,
    // measured for the levels' gold times.
    static constexpr Style kBoldStyle = {0.4f, 17.f, 21.f, 25.f, -30.f, 45.f, 8.f};

    explicit Autopilot(const Style& style = kVehicleStyle) : style_(style) {}

    // The controls to hold for what the driver sees.
    static Controls Decide(const View& view, const Style& style = kVehicleStyle);
    // The stretches of the level in play that call for something other than cruising, as a
    // player learns them by looking: loops and their run-ups, saw blades over the road.
    static std::vector<Stretch> ReadRoad(engine::Engine& engine);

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
    // The input bridge is looked up once a scene.
    void SceneLoaded(engine::Engine&) override { lookUp_ = true; }

  private:
    void Apply(game::MotorInput& input, const Controls& wanted);
    Pace PaceAt(float x) const;

    Style style_;
    bool lookUp_ = true;
    engine::Weak<game::MotorInput> input_;
    Controls held_;
    std::vector<Stretch> road_;
    int roadRead_ = -1;  // the parts built when the road was last read
};

}  // namespace app
